#pragma once

#include "timesheet/sheet_cells.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"
#include "timesheet/sheet_tally.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hourvane {

// A threshold field as read: empty means none; a text that is no duration
// has its reason, and then no regular or overtime figure is shown, since
// either would be a number the user did not ask for.
struct ThresholdShown {
    std::optional<std::int64_t> microseconds{};
    std::string problem{}; // "daily: number without a unit: ..."

    friend bool operator==(const ThresholdShown &, const ThresholdShown &) = default;
};

// `name` begins the problem: "daily", "weekly".
ThresholdShown ReadThreshold(std::string_view name, std::string_view text);

// The rules the settings under the table give, thresholds that do not read
// counting as none (the totals then show no regular or overtime).
SheetRules RulesOf(const SheetSettings &settings);

// Whose sheet the window shows. The kept sheet belongs to one running copy
// of the program at a time; another shows it as last saved, read-only.
enum class SheetUse {
    Kept,               // the sheet kept for next time, which this copy holds
    OpenElsewhere,      // the kept sheet, while another copy holds it
    StillOpenElsewhere, // the same, once taking it over found it still held
};

// The note above the table of a sheet another copy holds.
inline constexpr std::string_view kSheetOpenElsewhere =
    "This sheet is open in the Timesheet of another copy of Hourvane v2, which saves it. It is "
    "shown here as last saved, and cannot be changed.";
inline constexpr std::string_view kSheetStillOpenElsewhere =
    "The other copy of Hourvane v2 still has this sheet open: close its Timesheet, or that "
    "copy, then take the sheet over.";

// The totals fields under the table, and the note beside them that says why
// a figure is missing.
struct TotalsShown {
    std::string worked{};
    std::string workedHours{};
    std::string regular{};
    std::string regularHours{};
    std::string overtime{};
    std::string overtimeHours{};
    std::string days{};
    std::string rows{};
    // Why the sheet has no regular or overtime figures under rules that
    // read (kWeeklyNeedsDates), shown in their place: Regular and Overtime
    // say it, their hours are empty, and it is their tooltip and
    // description, since the field may be narrower than the sentence.
    std::string refusal{};
    // kTotalsTooLarge or the thresholds' problems.
    std::string note{};
    // The totals as lines, as the command line prints them; under a
    // refusal its message alone, as the command line has no totals then;
    // empty when nothing is shown.
    std::string lines{};

    friend bool operator==(const TotalsShown &, const TotalsShown &) = default;
};

inline constexpr std::string_view kTotalsTooLarge = "The total is too large to show";

// The totals of a sheet, with the problems of its threshold fields.
TotalsShown ShownTotals(const SheetTotals &totals, const ThresholdShown &daily,
                        const ThresholdShown &weekly);

// The clock strip as typed: a time, add or subtract, a duration; and a time
// to another.
struct ClockInputs {
    std::string time{};
    bool subtract = false;
    std::string duration{};
    std::string from{};
    std::string to{};

    friend bool operator==(const ClockInputs &, const ClockInputs &) = default;
};

// What the clock strip shows: the time reached and its day offset, the span
// between the two times, and why a field typed into does not read. A field
// left empty is not yet typed: its row shows no result, and no problem.
struct ClockShown {
    std::string reached{}; // "06:15:00"
    std::string days{};    // "+1"
    std::string span{};    // "7:45:00"
    std::string note{};    // "time: hour past 23"

    friend bool operator==(const ClockShown &, const ClockShown &) = default;
};

ClockShown ShownClock(const ClockInputs &inputs);

// What the computed cells of a row show, and what a screen reader hears of
// it.
struct RowShown {
    std::string worked{};  // h:mm:ss after rounding, or kNotCountedMark
    std::string nextDay{}; // "+1 day" for a row that crosses midnight
    std::string reason{};  // why it is not counted: its tooltip
    bool notCounted = false;

    friend bool operator==(const RowShown &, const RowShown &) = default;
};

inline constexpr std::string_view kNextDayMark = "+1 day";

RowShown ShownRow(const RowReading &reading, Rounding rounding);

// What a screen reader hears of the row numbered `row` from 0: "Row 3:
// worked 8:00:00", "Row 3: worked 7:45:00, +1 day", "Row 4: not counted, "
// and the reason, "Row 5: note", "Row 6: blank".
std::string RowDescription(std::size_t row, const RowReading &reading, Rounding rounding);

// Everything the Timesheet window shows that the program writes besides
// its table's cells.
struct TimesheetShown {
    // The rounding and the thresholds, as the program puts them back (the
    // kept ones as the window opens) and as typed since.
    SheetSettings settings{};
    TotalsShown totals{};
    std::string dailyProblem{};
    std::string weeklyProblem{};
    ClockShown clock{};
    SheetUse use = SheetUse::Kept;
    std::string sheetNote{}; // above the table; empty while the sheet is kept here
    bool readOnly = false;
    // Take Over stands beside the note.
    bool canTakeOver = false;
    bool canCopyTotals = false;
    bool canExport = false; // some row is counted

    friend bool operator==(const TimesheetShown &, const TimesheetShown &) = default;
};

// What the window shows for the sheet's totals under its settings, with
// those settings, the clock strip as typed, in the sheet of that use.
TimesheetShown ShownFor(const SheetTotals &totals, const SheetSettings &settings,
                        const ClockInputs &clock, SheetUse use);

} // namespace hourvane
