#pragma once

#include "app/common/tool_faces.h"
#include "app/widgets/controls.h"

#include <array>
#include <cstddef>

namespace hourvane::sum_layout {

// The Time Sum window. Unlike the design's fixed windows it may be resized,
// since lists are long, so Qt's layouts place its controls and the rows give
// none; the faces, sizes and control styles are the main window's.

inline constexpr const char *kCaption = "Time Sum";
// The client area as the window opens, and the least it may be made.
inline constexpr Place kStartClient{0, 0, 8100, 7200};
inline constexpr Place kLeastClient{0, 0, 6900, 4800};

// The rows' place: none, the layouts give it.
inline constexpr Place kByLayout{};

using tool_faces::kButtonFont;
using tool_faces::kFieldStyle;
using tool_faces::kLabelFont;
// The height of the main window's buttons and fields: 375 twips.
inline constexpr int kControlHeight = 375;
// The lines and their readings, in the sans face of the main window.
inline constexpr FontSpec kListFont{Face::Sans, 9.75};

// Above the list while another copy of the program holds it, or while the
// list is a separate one: a note saying so, and what can be done.
inline constexpr const char *kListNoteBar = "ListNoteBar";
inline constexpr LabelSpec kListNote{
    .name = "ListNote", .caption = "", .place = kByLayout, .font = kLabelFont};
// What a screen reader calls the note while it has nothing to say; shown,
// the note is named by its text.
inline constexpr const char *kListNoteName = "Whose list this is";
inline constexpr ButtonSpec kTakeOver{.name = "TakeOver",
                                      .caption = "&Take Over",
                                      .place = kByLayout,
                                      .font = kButtonFont,
                                      .tooltip = "Take The List Over Once The Other Copy Has "
                                                 "Closed It"};
inline constexpr ButtonSpec kStartSeparate{.name = "StartSeparate",
                                           .caption = "Start A Sepa&rate List",
                                           .place = kByLayout,
                                           .font = kButtonFont,
                                           .tooltip = "Start A List Of This Window's Own, Not "
                                                      "Saved For Next Time"};

inline constexpr LabelSpec kDurationsCaption{
    .name = "DurationsCaption", .caption = "&Durations", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kDurations{.name = "Durations",
                                        .place = kByLayout,
                                        .tooltip = "One Duration A Line: 1:30, 1h 30m, 90m",
                                        .accessibleName = "Durations"};
inline constexpr const char *kReadingsName = "Readings";
// The widest reading the column beside the lines shows whole; a longer one
// is cut, and its tooltip gives it whole.
inline constexpr const char *kWidestReading = "-9999:59:59.999999";

inline constexpr LabelSpec kNotCounted{
    .name = "NotCounted", .caption = "", .place = kByLayout, .font = kLabelFont};
inline constexpr ButtonSpec kGoToNotCounted{.name = "GoToNotCounted",
                                            .caption = "&Go To First",
                                            .place = kByLayout,
                                            .font = kButtonFont,
                                            .tooltip = "Go To The First Line Not Counted",
                                            .accessibleName = "Go to the first line not counted"};

inline constexpr LabelSpec kPlainCaption{.name = "PlainNumbersCaption",
                                         .caption = "&Plain numbers:",
                                         .place = kByLayout,
                                         .font = kLabelFont};
inline constexpr const char *kPlainName = "PlainNumbers";
inline constexpr const char *kPlainTooltip = "What A Number Without A Unit Stands For";
inline constexpr const char *kPlainAccessibleName = "Plain numbers";
// In the order of PlainNumbers.
inline constexpr std::array<const char *, 4> kPlainItems = {"not counted", "hours", "minutes",
                                                            "seconds"};

// Under "Plain numbers:"; its items are the names of kColonTimesForms.
inline constexpr LabelSpec kColonCaption{.name = "ColonTimesCaption",
                                         .caption = "Colo&n times:",
                                         .place = kByLayout,
                                         .font = kLabelFont};
inline constexpr const char *kColonName = "ColonTimes";
inline constexpr const char *kColonTooltip = "What The Two Parts Of 3:45 Stand For";
inline constexpr const char *kColonAccessibleName = "Colon times";

// The results, each a caption and a read-only field, two to a row.
struct ResultRow {
    LabelSpec caption;
    TextBoxSpec field;
    int row;
    int column;
};

enum Result : std::size_t {
    kTotal,
    kInHours,
    kInMinutes,
    kInSeconds,
    kLinesCounted,
    kAverage,
    kResultCount
};

inline constexpr const char *kResultTooltip = "Results Can Be Copied, Not Edited";
inline constexpr std::array<ResultRow, kResultCount> kResults{{
    {{.name = "TotalCaption", .caption = "Total", .place = kByLayout, .font = kLabelFont},
     {.name = "Total",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Total"},
     0,
     0},
    {{.name = "TotalInHoursCaption", .caption = "Hours", .place = kByLayout, .font = kLabelFont},
     {.name = "TotalInHours",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Total in hours"},
     0,
     1},
    {{.name = "TotalInMinutesCaption",
      .caption = "Minutes",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "TotalInMinutes",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Total in minutes"},
     1,
     1},
    {{.name = "TotalInSecondsCaption",
      .caption = "Seconds",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "TotalInSeconds",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Total in seconds"},
     2,
     1},
    {{.name = "LinesCountedCaption",
      .caption = "Lines Counted",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "LinesCounted",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Lines counted"},
     2,
     0},
    {{.name = "AverageCaption", .caption = "Average", .place = kByLayout, .font = kLabelFont},
     {.name = "Average",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Average"},
     1,
     0},
}};

// The buttons along the bottom, in tab order.
enum Action : std::size_t {
    kCopyTotal,
    kSendTotal,
    kOpenList,
    kSaveList,
    kClearList,
    kActionCount
};
inline constexpr std::array<ButtonSpec, kActionCount> kActions{{
    {.name = "CopyTotal",
     .caption = "&Copy Total",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Copy The Total As h:mm:ss"},
    {.name = "SendTotal",
     .caption = "&Send To Calculator",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Put The Total Into The Calculator's First Set"},
    {.name = "OpenList",
     .caption = "&Open...",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Open A Text File Of Durations"},
    {.name = "SaveList",
     .caption = "Save &As...",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Save The List As A Text File"},
    {.name = "ClearList",
     .caption = "C&lear",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Clear The List; Undo Brings It Back"},
}};

} // namespace hourvane::sum_layout
