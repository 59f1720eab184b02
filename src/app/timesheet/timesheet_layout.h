#pragma once

#include "app/common/tool_faces.h"
#include "app/widgets/controls.h"

#include <array>
#include <cstddef>

namespace hourvane::timesheet_layout {

// The Timesheet window. Like the Time Sum it may be resized, since sheets
// are long, so Qt's layouts place its controls and the rows give none; the
// faces, sizes and control styles are the main window's.

inline constexpr const char *kCaption = "Timesheet";
// The client area as the window opens, and the least it may be made.
inline constexpr Place kStartClient{0, 0, 10500, 9000};
inline constexpr Place kLeastClient{0, 0, 9000, 7650};

inline constexpr Place kByLayout{};

using tool_faces::kButtonFont;
using tool_faces::kFieldStyle;
using tool_faces::kLabelFont;
inline constexpr int kControlHeight = 375;
// The table's cells, in the sans face of the main window.
inline constexpr FontSpec kTableFont{Face::Sans, 9.75};
// Fields typed into below the table, which hold times and durations.
inline constexpr TextBoxStyle kInputStyle{{Face::Sans, 9.75}, Qt::AlignLeft | Qt::AlignVCenter};
// The clock strip's results, in a row of its fields: the label face, so
// that a time with its fraction fits beside them.
inline constexpr TextBoxStyle kClockResultStyle{kLabelFont, Qt::AlignCenter};
// The widest the time reached and its days get (a step below 10^9 hours
// passes at most 41,666,666 days), which their fields show whole.
inline constexpr const char *kWidestReached = "23:59:59.999999";
inline constexpr const char *kWidestReachedDays = "-41666666";

// Above the table while another copy of the program holds the sheet.
inline constexpr LabelSpec kSheetNote{
    .name = "SheetNote", .caption = "", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kSheetNoteName = "Whose sheet this is";
inline constexpr ButtonSpec kTakeOver{.name = "TakeOver",
                                      .caption = "Ta&ke Over",
                                      .place = kByLayout,
                                      .font = kButtonFont,
                                      .tooltip = "Take The Sheet Over Once The Other Copy Has "
                                                 "Closed It"};

inline constexpr LabelSpec kSheetCaption{
    .name = "SheetCaption", .caption = "S&heet", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kSheetName = "Sheet";
inline constexpr const char *kSheetTooltip =
    "Tab Moves Through The Cells, Enter Adds A Row, Delete Removes An Empty One";
inline constexpr const char *kSheetAccessibleName = "Sheet";

// The table's columns, in order: those typed, then those computed.
enum Column : int {
    kDateColumn,
    kInColumn,
    kOutColumn,
    kBreakColumn,
    kNoteColumn,
    kWorkedColumn,
    kNextDayColumn,
    kColumnCount
};
inline constexpr int kTypedColumns = kNoteColumn + 1;
// The widest a row's worked time gets, which its column shows whole, and
// the room beside a cell's text.
inline constexpr const char *kWidestWorked = "23:59:59.999999";
inline constexpr int kCellPaddingTwips = 180;

struct ColumnSpec {
    const char *heading;
    // What a screen reader calls a cell of the column, and its tooltip.
    const char *accessibleName;
    const char *tooltip;
    // The width it opens with, in twips; the note takes what is left.
    int width;
};
inline constexpr std::array<ColumnSpec, kColumnCount> kColumns{{
    {"Date", "Date", "The Day The Row Began, As YYYY-MM-DD; Optional", 1500},
    {"In", "In", "The Time Work Began: 9:00, 9am, 0930", 1050},
    {"Out", "Out", "The Time Work Ended: 17:30, 5:30pm, 24:00", 1050},
    {"Break", "Break", "The Break, Optional: 30m, 0:30, 1h 15m", 1050},
    {"Note", "Note", "Anything; Kept With The Row", 2100},
    {"Worked", "Worked", "The Time Worked, After The Break And Any Rounding", 1200},
    {"+1 day", "Ends the next day", "The Row Crosses Midnight", 900},
}};

// The rounding and the thresholds, in a row under the table.
inline constexpr LabelSpec kStepCaption{
    .name = "RoundingStepCaption", .caption = "&Round to:", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kStepName = "RoundingStep";
inline constexpr const char *kStepTooltip = "Round Each Row's Worked Time To This Step";
inline constexpr const char *kStepAccessibleName = "Round to";
// "off", then kRoundingSteps in their order.
inline constexpr const char *kStepOff = "off";

inline constexpr LabelSpec kModeCaption{
    .name = "RoundingModeCaption", .caption = "&Mode:", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kModeName = "RoundingMode";
inline constexpr const char *kModeTooltip = "Which Way A Row Is Rounded";
inline constexpr const char *kModeAccessibleName = "Rounding mode";
// In the order of RoundingMode.
inline constexpr std::array<const char *, 3> kModeItems{"nearest", "up", "down"};

inline constexpr LabelSpec kDailyCaption{
    .name = "DailyCaption", .caption = "&Daily over:", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kDaily{.name = "Daily",
                                    .place = kByLayout,
                                    .maxLength = 40,
                                    .tooltip = "Overtime Above This Much A Day: 8h, 8:00; Empty "
                                               "For None",
                                    .accessibleName = "Daily overtime threshold"};
inline constexpr LabelSpec kWeeklyCaption{
    .name = "WeeklyCaption", .caption = "&Weekly over:", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kWeekly{.name = "Weekly",
                                     .place = kByLayout,
                                     .maxLength = 40,
                                     .tooltip = "Overtime Above This Much An ISO Week: 40h; Empty "
                                                "For None",
                                     .accessibleName = "Weekly overtime threshold"};

// The totals, each a caption and a read-only field, two to a row: the
// figure, then the same in hours.
struct ResultRow {
    LabelSpec caption;
    TextBoxSpec field;
    int row;
    int column;
};

enum Result : std::size_t {
    kWorked,
    kWorkedHours,
    kRegular,
    kRegularHours,
    kOvertime,
    kOvertimeHours,
    kDays,
    kRowsCounted,
    kResultCount
};

inline constexpr const char *kResultTooltip = "Results Can Be Copied, Not Edited";
inline constexpr std::array<ResultRow, kResultCount> kResults{{
    {{.name = "WorkedCaption", .caption = "Worked", .place = kByLayout, .font = kLabelFont},
     {.name = "Worked",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Worked"},
     0,
     0},
    {{.name = "WorkedHoursCaption",
      .caption = "Worked in hours",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "WorkedHours",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Worked in hours"},
     0,
     1},
    {{.name = "RegularCaption", .caption = "Regular", .place = kByLayout, .font = kLabelFont},
     {.name = "Regular",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Regular"},
     1,
     0},
    {{.name = "RegularHoursCaption",
      .caption = "Regular in hours",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "RegularHours",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Regular in hours"},
     1,
     1},
    {{.name = "OvertimeCaption", .caption = "Overtime", .place = kByLayout, .font = kLabelFont},
     {.name = "Overtime",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Overtime"},
     2,
     0},
    {{.name = "OvertimeHoursCaption",
      .caption = "Overtime in hours",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "OvertimeHours",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Overtime in hours"},
     2,
     1},
    {{.name = "DaysCaption", .caption = "Days", .place = kByLayout, .font = kLabelFont},
     {.name = "Days",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Days"},
     3,
     0},
    {{.name = "RowsCountedCaption",
      .caption = "Rows counted",
      .place = kByLayout,
      .font = kLabelFont},
     {.name = "RowsCounted",
      .place = kByLayout,
      .locked = true,
      .tooltip = kResultTooltip,
      .accessibleName = "Rows counted"},
     3,
     1},
}};

// Why a figure is missing: a threshold that does not read, or the weekly
// threshold without a date on every row.
inline constexpr LabelSpec kTotalsNote{
    .name = "TotalsNote", .caption = "", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kTotalsNoteName = "Note on the totals";

// The clock strip: a time and a step, the time reached and its day offset;
// a time to a time, the span between.
inline constexpr LabelSpec kClockTimeCaption{
    .name = "ClockTimeCaption", .caption = "&Time:", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kClockTime{.name = "ClockTime",
                                        .place = kByLayout,
                                        .maxLength = 20,
                                        .tooltip = "A Time Of Day: 22:30, 10:30pm",
                                        .accessibleName = "Clock time"};
inline constexpr ChoiceSpec kClockAdd{.name = "ClockAdd",
                                      .caption = "pl&us",
                                      .place = kByLayout,
                                      .font = kButtonFont,
                                      .tooltip = "Add The Duration To The Time",
                                      .accessibleName = "Plus"};
inline constexpr ChoiceSpec kClockSubtract{.name = "ClockSubtract",
                                           .caption = "mi&nus",
                                           .place = kByLayout,
                                           .font = kButtonFont,
                                           .tooltip = "Subtract The Duration From The Time",
                                           .accessibleName = "Minus"};
inline constexpr TextBoxSpec kClockStep{.name = "ClockStep",
                                        .place = kByLayout,
                                        .maxLength = 40,
                                        .tooltip = "A Duration: 7h 45m, 7:45",
                                        .accessibleName = "Duration added or subtracted"};
inline constexpr LabelSpec kReachedCaption{
    .name = "ReachedCaption", .caption = "gives", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kReached{.name = "Reached",
                                      .place = kByLayout,
                                      .locked = true,
                                      .tooltip = kResultTooltip,
                                      .accessibleName = "Time reached"};
inline constexpr LabelSpec kReachedDaysCaption{
    .name = "ReachedDaysCaption", .caption = "days", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kReachedDays{.name = "ReachedDays",
                                          .place = kByLayout,
                                          .locked = true,
                                          .tooltip = "The Days Passed: +1 Is The Next Day",
                                          .accessibleName = "Day offset of the time reached"};
inline constexpr LabelSpec kSpanFromCaption{
    .name = "SpanFromCaption", .caption = "&From:", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kSpanFrom{.name = "SpanFrom",
                                       .place = kByLayout,
                                       .maxLength = 20,
                                       .tooltip = "A Time Of Day: 22:30",
                                       .accessibleName = "Span from"};
inline constexpr LabelSpec kSpanToCaption{
    .name = "SpanToCaption", .caption = "T&o:", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kSpanTo{.name = "SpanTo",
                                     .place = kByLayout,
                                     .maxLength = 20,
                                     .tooltip = "A Time Of Day, Crossing Midnight When Earlier",
                                     .accessibleName = "Span to"};
inline constexpr LabelSpec kSpanCaption{
    .name = "SpanCaption", .caption = "is", .place = kByLayout, .font = kLabelFont};
inline constexpr TextBoxSpec kSpan{.name = "Span",
                                   .place = kByLayout,
                                   .locked = true,
                                   .tooltip = kResultTooltip,
                                   .accessibleName = "Duration between"};
inline constexpr LabelSpec kClockNote{
    .name = "ClockNote", .caption = "", .place = kByLayout, .font = kLabelFont};
inline constexpr const char *kClockNoteName = "Note on the clock times";

// The buttons along the bottom, in tab order.
enum Action : std::size_t {
    kCopyTotals,
    kExportCsv,
    kOpenSheet,
    kSaveSheet,
    kClearSheet,
    kActionCount
};
inline constexpr std::array<ButtonSpec, kActionCount> kActions{{
    {.name = "CopyTotals",
     .caption = "&Copy Totals",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Copy The Totals As Lines: worked 38:15:00"},
    {.name = "ExportCsv",
     .caption = "&Export CSV...",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Save The Counted Rows For A Spreadsheet"},
    {.name = "OpenSheet",
     .caption = "O&pen...",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Open A Text File Of Rows"},
    {.name = "SaveSheet",
     .caption = "Save &As...",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Save The Sheet As A Text File Of Rows"},
    {.name = "ClearSheet",
     .caption = "C&lear",
     .place = kByLayout,
     .font = kButtonFont,
     .tooltip = "Clear The Sheet; Ctrl+Z In The Sheet Brings It Back"},
}};

} // namespace hourvane::timesheet_layout
