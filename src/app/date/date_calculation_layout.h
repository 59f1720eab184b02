#pragma once

#include "app/date/date_layout.h"
#include "app/widgets/controls.h"

#include <array>
#include <cstddef>

namespace hourvane::date_calculation_layout {

// The Date Calculation window, in twips, in the faces of the Date Analysis
// Engine beside it. Its content does not grow, so it keeps one size as that
// window does; the notes beside the dates have their room whether they say
// anything or not. Frame1 holds the two dates and how far apart they are,
// Frame2 a period added to or taken from the From date, Frame3 the From
// date's facts.

inline constexpr const char *kCaption = "Date Calculation";
inline constexpr Place kClientArea{0, 0, 8775, 6675};

using date_layout::kBoldFont;
using date_layout::kCaptionFont;
using date_layout::kPlainFont;
using date_layout::kResultStyle;

// A date field or a spin box: a place, a tooltip and a spoken name.
struct InputSpec {
    const char *name;
    Place place;
    const char *tooltip;
    const char *accessibleName;
};

inline constexpr Place kFrame1Place{120, 120, 8535, 3480};
inline constexpr const char *kFrame1Caption = "Between two dates";

inline constexpr const char *kDateTooltip = "A Date As YYYY-MM-DD; F4 Opens A Calendar";
inline constexpr LabelSpec kFromCaption{
    .name = "FromCaption", .caption = "&From", .place = {240, 375, 615, 255}, .font = kCaptionFont};
inline constexpr InputSpec kFromDate{.name = "FromDate",
                                     .place = {900, 330, 1575, 345},
                                     .tooltip = kDateTooltip,
                                     .accessibleName = "From date"};
inline constexpr LabelSpec kToCaption{
    .name = "ToCaption", .caption = "&To", .place = {240, 795, 435, 255}, .font = kCaptionFont};
inline constexpr InputSpec kToDate{.name = "ToDate",
                                   .place = {900, 750, 1575, 345},
                                   .tooltip = kDateTooltip,
                                   .accessibleName = "To date"};
// Why a date's text is no date, on its row, beside the field.
inline constexpr TextBoxSpec kFromNote{.name = "FromNote",
                                       .place = {2640, 360, 5655, 285},
                                       .locked = true,
                                       .accessibleName = "Note on the From date"};
inline constexpr TextBoxSpec kToNote{.name = "ToNote",
                                     .place = {2640, 780, 5655, 285},
                                     .locked = true,
                                     .accessibleName = "Note on the To date"};
inline constexpr ChoiceSpec kCountEndDate{.name = "CountEndDate",
                                          .caption = "Count the &end date",
                                          .place = {240, 1215, 2400, 255},
                                          .font = kBoldFont,
                                          .tooltip = "Count The Later Date As A Whole Day"};

// A result: its caption, and its field, read-only and selectable.
struct ResultSpec {
    LabelSpec caption;
    TextBoxSpec field;
};

// Frame1's results, in the order Tab reaches them.
enum BetweenResult : std::size_t {
    kDifference,
    kTotalDays,
    kWeeksAndDays,
    kWorkingDays,
    kBetweenResultCount
};

// A row of Frame1: the caption also names the field for a screen reader.
constexpr ResultSpec BetweenRow(const char *name, const char *captionName, const char *caption,
                                int top) {
    return {.caption = {.name = captionName,
                        .caption = caption,
                        .place = {240, top + 30, 3300, 255},
                        .font = kCaptionFont},
            .field = {.name = name,
                      .place = {3600, top, 4695, 285},
                      .locked = true,
                      .accessibleName = caption}};
}

inline constexpr std::array<ResultSpec, kBetweenResultCount> kBetweenResults{{
    BetweenRow("Difference", "DifferenceCaption", "Difference", 1680),
    BetweenRow("TotalDays", "TotalDaysCaption", "Total days", 2100),
    BetweenRow("WeeksAndDays", "WeeksAndDaysCaption", "Weeks and days", 2520),
    BetweenRow("WorkingDays", "WorkingDaysCaption", "Working days (Monday to Friday)", 2940),
}};

inline constexpr Place kFrame2Place{120, 3720, 8535, 1980};
inline constexpr const char *kFrame2Caption = "Add or subtract a period";

// The parts of the period, in the order of Period's fields and of Tab.
enum PeriodPart : std::size_t { kYears, kMonths, kWeeks, kDays, kPeriodPartCount };
inline constexpr const char *kPartTooltip = "A Whole Number From 0 To 99,999";
inline constexpr std::array<LabelSpec, kPeriodPartCount> kPartCaptions{{
    {.name = "YearsCaption",
     .caption = "&Years",
     .place = {240, 300, 1200, 255},
     .font = kCaptionFont},
    {.name = "MonthsCaption",
     .caption = "&Months",
     .place = {1560, 300, 1200, 255},
     .font = kCaptionFont},
    {.name = "WeeksCaption",
     .caption = "&Weeks",
     .place = {2880, 300, 1200, 255},
     .font = kCaptionFont},
    {.name = "DaysCaption",
     .caption = "&Days",
     .place = {4200, 300, 1200, 255},
     .font = kCaptionFont},
}};
inline constexpr std::array<InputSpec, kPeriodPartCount> kParts{{
    {.name = "Years",
     .place = {240, 600, 1200, 345},
     .tooltip = kPartTooltip,
     .accessibleName = "Years"},
    {.name = "Months",
     .place = {1560, 600, 1200, 345},
     .tooltip = kPartTooltip,
     .accessibleName = "Months"},
    {.name = "Weeks",
     .place = {2880, 600, 1200, 345},
     .tooltip = kPartTooltip,
     .accessibleName = "Weeks"},
    {.name = "Days",
     .place = {4200, 600, 1200, 345},
     .tooltip = kPartTooltip,
     .accessibleName = "Days"},
}};

// Whether the period is added to the From date or taken from it.
inline constexpr ChoiceSpec kAdd{.name = "Add",
                                 .caption = "&Add",
                                 .place = {5640, 390, 1500, 255},
                                 .font = kBoldFont,
                                 .tooltip = "A Date After The From Date"};
inline constexpr ChoiceSpec kSubtract{.name = "Subtract",
                                      .caption = "&Subtract",
                                      .place = {5640, 690, 1500, 255},
                                      .font = kBoldFont,
                                      .tooltip = "A Date Before The From Date"};

// Frame2's results, in the order Tab reaches them.
enum PeriodResult : std::size_t { kResultDate, kResultWeekday, kPeriodNote, kPeriodResultCount };
// The captions of the date and its weekday, in the order of PeriodResult.
inline constexpr std::array<LabelSpec, kPeriodNote> kPeriodCaptions{{
    {.name = "ResultDateCaption",
     .caption = "Date",
     .place = {240, 1170, 900, 255},
     .font = kCaptionFont},
    {.name = "ResultWeekdayCaption",
     .caption = "Weekday",
     .place = {3000, 1170, 1140, 255},
     .font = kCaptionFont},
}};
inline constexpr std::array<TextBoxSpec, kPeriodResultCount> kPeriodResults{{
    {.name = "ResultDate",
     .place = {1200, 1140, 1575, 285},
     .locked = true,
     .accessibleName = "Result date"},
    {.name = "ResultWeekday",
     .place = {4200, 1140, 1575, 285},
     .locked = true,
     .accessibleName = "Weekday of the result date"},
    // The month's-end note, or why there is no result date.
    {.name = "PeriodNote",
     .place = {240, 1530, 8055, 285},
     .locked = true,
     .accessibleName = "Note on the result date"},
}};

inline constexpr Place kFrame3Place{120, 5820, 8535, 735};
inline constexpr const char *kFrame3Caption = "About the From date";
inline constexpr TextBoxSpec kAboutFrom{.name = "AboutFrom",
                                        .place = {240, 330, 8055, 285},
                                        .locked = true,
                                        .accessibleName = "About the From date"};

} // namespace hourvane::date_calculation_layout
