#pragma once

#include "app/widgets/controls.h"
#include "date/analyze.h"

#include <array>
#include <cstddef>

namespace hourvane::date_layout {

// The Date Analysis Engine window as designed: its client area and every
// control, in twips. Frame1 holds the date, the range of years, the result
// and the buttons; the calendar grid stands right of it on the window.

inline constexpr Place kClientArea{0, 0, 8775, 3975};

inline constexpr FontSpec kPlainFont{Face::Sans, 8.25};
inline constexpr FontSpec kBoldFont{Face::Sans, 8.25, true};
inline constexpr FontSpec kCaptionFont{Face::Serif, 9.75, true, true};
inline constexpr FontSpec kRangeEndFont{Face::Serif, 9.75, true};
inline constexpr FontSpec kLightFont{Face::Serif, 9, true, true};
inline constexpr FontSpec kWeekdayFont{Face::Serif, 8.25, true};

inline constexpr Place kFramePlace{120, 120, 4935, 3735};
inline constexpr const char *kFrameCaption = "Date Analysis Engine";

// Drop-down lists that offer a choice from their items only.
struct ListSpec {
    const char *name;
    Place place;
    const char *tooltip;
    const char *accessibleName;
};

inline constexpr ListSpec kDayList{.name = "Day",
                                   .place = {240, 840, 1215, 315},
                                   .tooltip = "Any Value Between 1 & 31",
                                   .accessibleName = "Day"};
inline constexpr ListSpec kMonthList{.name = "Month",
                                     .place = {240, 1680, 1215, 315},
                                     .tooltip = "Months January To December",
                                     .accessibleName = "Month"};

// Inside Frame1: the year typed, the lowest year allowed and the results.
// Year is in the window's plain face, the others in bold.
inline constexpr TextBoxStyle kYearStyle{kPlainFont};
inline constexpr TextBoxStyle kResultStyle{kBoldFont};
inline constexpr TextBoxSpec kYear{.name = "Year",
                                   .place = {240, 2520, 975, 285},
                                   .maxLength = 4,
                                   .tooltip = "A 4 Digit Integer Value",
                                   .accessibleName = "Year"};
inline constexpr TextBoxSpec kLowestYear{.name = "Minimum",
                                         .place = {1680, 352, 550, 285},
                                         .locked = true,
                                         .tooltip = "Only Theoretical Analysis Before 1583",
                                         .accessibleName = "Lowest year"};

// The results in Frame1, one row each, in the order Tab reaches them after
// Range.
enum FrameResult : std::size_t { kWeekday, kFrameResultCount };
inline constexpr auto kFrameResults = std::to_array<TextBoxSpec>({
    {.name = "Output",
     .place = {3480, 1680, 1095, 285},
     .locked = true,
     .tooltip = "The Analysis Result",
     .accessibleName = "Day of the week"},
});
static_assert(kFrameResults.size() == kFrameResultCount, "one row for each result in Frame1");

// The captions of the Day, Month and Year fields, which label them for a
// screen reader.
inline constexpr LabelSpec kDayCaption{
    .name = "Label2", .caption = "Day", .place = {285, 480, 615, 255}, .font = kCaptionFont};
inline constexpr LabelSpec kMonthCaption{
    .name = "Label3", .caption = "Month", .place = {240, 1320, 615, 255}, .font = kCaptionFont};
inline constexpr LabelSpec kYearCaption{
    .name = "Label4", .caption = "Year", .place = {285, 2160, 615, 255}, .font = kCaptionFont};

// The other labels of Frame1.
inline constexpr std::array<LabelSpec, 8> kFrameLabels{{
    {.name = "AD1", .caption = "AD", .place = {2280, 375, 375, 255}, .font = kCaptionFont},
    // Wider than the 255 twips of the design, which clip the "O" of this face.
    {.name = "To", .caption = "TO", .place = {2880, 380, 300, 255}, .font = kRangeEndFont},
    {.name = "ThreeThousand",
     .caption = "3000 ",
     .place = {3480, 375, 495, 255},
     .font = kRangeEndFont},
    {.name = "AD2", .caption = "AD", .place = {3960, 375, 375, 255}, .font = kCaptionFont},
    {.name = "RangeLabel", .caption = "Range", .place = {3960, 750, 735, 255}, .font = kBoldFont},
    {.name = "Label1",
     .caption = "Day Of The Week",
     .place = {3280, 1320, 1455, 255},
     .font = kCaptionFont},
    {.name = "Theory",
     .caption = "Theoretical",
     .place = {3820, 2880, 855, 255},
     .font = kLightFont,
     .tooltip = "Results Are Theoretical"},
    {.name = "Fact",
     .caption = "Factual",
     .place = {3820, 3240, 855, 255},
     .font = kLightFont,
     .tooltip = "Results Are Factual"},
}};

// Range, the lowest year allowed.
inline constexpr Place kRangePlace{1920, 720, 1935, 255};
inline constexpr int kRangeLowest = kLowestAllowedYearLeast;
inline constexpr int kRangeHighest = kLowestAllowedYearMost;
inline constexpr int kRangeSmallChange = 1;
inline constexpr int kRangeLargeChange = 50;

inline constexpr ButtonSpec kAnalyze{.name = "Analyze",
                                     .caption = "Analyze",
                                     .place = {1920, 1560, 1095, 495},
                                     .font = kPlainFont,
                                     .tooltip = "Find The Day Of Date"};
inline constexpr ButtonSpec kReset{.name = "Reset",
                                   .caption = "Reset",
                                   .place = {1680, 3120, 735, 375},
                                   .font = kPlainFont,
                                   .tooltip = "Reset All Values To Default"};
inline constexpr ButtonSpec kClear{.name = "Clear",
                                   .caption = "Clear",
                                   .place = {2520, 3120, 735, 375},
                                   .font = kPlainFont,
                                   .tooltip = "Clear The Values"};

inline constexpr ChoiceSpec kCalendarCheckBox{.name = "DisplayCalendar",
                                              .caption = "Display Calendar",
                                              .place = {1680, 2520, 1815, 255},
                                              .font = kBoldFont};

// The two lights, Light1 theoretical and Light2 factual.
inline constexpr Place kTheoreticalLight{3600, 2920, 135, 135};
inline constexpr Place kFactualLight{3600, 3290, 135, 135};

// The calendar area, right of the frame.
inline constexpr TextBoxStyle kHeadingStyle{kCaptionFont};
inline constexpr TextBoxSpec kCalendarMonth{.name = "MonthLabel",
                                            .place = {6000, 240, 1035, 330},
                                            .locked = true,
                                            .accessibleName = "Calendar month"};
inline constexpr TextBoxSpec kCalendarYear{.name = "YearLabel",
                                           .place = {7080, 240, 615, 330},
                                           .locked = true,
                                           .accessibleName = "Calendar year"};

inline constexpr std::array<LabelSpec, 7> kWeekdayHeadings{{
    {.name = "Label5", .caption = "SU", .place = {5320, 720, 360, 255}, .font = kWeekdayFont},
    {.name = "Label6", .caption = "MO", .place = {5770, 720, 375, 255}, .font = kWeekdayFont},
    {.name = "Label7", .caption = "TU", .place = {6290, 720, 255, 255}, .font = kWeekdayFont},
    {.name = "Label8", .caption = "WE", .place = {6750, 720, 375, 255}, .font = kWeekdayFont},
    {.name = "Label9", .caption = "TH", .place = {7245, 720, 255, 255}, .font = kWeekdayFont},
    {.name = "Label10", .caption = "FR", .place = {7725, 720, 255, 255}, .font = kWeekdayFont},
    {.name = "Label11", .caption = "SA", .place = {8200, 720, 255, 255}, .font = kWeekdayFont},
}};

// Display(i), the cells of the grid: column i mod 7 (Sunday first), row
// i div 7.
inline constexpr int kGridLeft = 5280;
inline constexpr int kGridTop = 1080;
inline constexpr int kGridPitch = 480;
inline constexpr int kCellWidth = 320;
inline constexpr int kCellHeight = 285;

constexpr Place CellPlace(int index) {
    return {kGridLeft + kGridPitch * (index % 7), kGridTop + kGridPitch * (index / 7), kCellWidth,
            kCellHeight};
}

} // namespace hourvane::date_layout
