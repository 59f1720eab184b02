/*
 * Checks the texts and flags shown for a timesheet: its totals, its clock calculator, its rows and
 * the note on who holds it. Totals and row readings are handed over ready-made, so those tests
 * cover the wording and the choice of what to show, not the adding up. The clock tests start from
 * typed text and so cover the parsing too. Thresholds are tested from two sides: RulesOf drops one
 * that does not read, while ShownFor reports it in a note and withholds the figures that depend on
 * it.
 */
#include "shown/sum_shown.h"
#include "shown/timesheet_shown.h"
#include "timesheet/sheet_texts.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace hourvane {

// Each duration is followed by the same amount in decimal hours, in the order of the figures in
// the copied lines.
void PrintTo(const TotalsShown &shown, std::ostream *out) {
    *out << '"' << shown.worked << "\" \"" << shown.workedHours << "\" \"" << shown.regular
         << "\" \"" << shown.regularHours << "\" \"" << shown.overtime << "\" \""
         << shown.overtimeHours << "\" \"" << shown.days << "\" \"" << shown.rows << "\", note \""
         << shown.note << "\", lines \"" << shown.lines << '"';
}

void PrintTo(const ClockShown &shown, std::ostream *out) {
    *out << '"' << shown.reached << "\" \"" << shown.days << "\" \"" << shown.span << "\", note \""
         << shown.note << '"';
}

void PrintTo(const RowShown &shown, std::ostream *out) {
    *out << '"' << shown.worked << "\" \"" << shown.nextDay << "\" \"" << shown.reason << '"'
         << (shown.notCounted ? ", not counted" : "");
}

namespace {

// Durations are counted in microseconds. An hour is 3,600,000,000 of them, more than 32 bits can
// hold, hence the 64-bit type.
constexpr std::int64_t kMinute = 60'000'000;
constexpr std::int64_t kHour = 60 * kMinute;

// Totals and settings are set independently, so a row can pair figures with a threshold that does
// not read.
struct TotalsRow {
    const char *name;
    // Taken as already computed. The regular 9 hours given beside the unreadable daily threshold
    // "8" must not appear, since they were reached without the rule the user typed.
    SheetTotals totals;
    SheetSettings settings;
    // Hours have two decimals, so 38 h 15 min is "38.25" and 45 min is "0.75". Figures that cannot
    // be given are left empty, and their lines are missing from the copied text too.
    TotalsShown shown;
};

void PrintTo(const TotalsRow &row, std::ostream *out) {
    *out << row.name;
}

class TimesheetTotalsTest : public testing::TestWithParam<TotalsRow> {};

// Problems are shown in an order of precedence. Missing dates put their refusal in place of
// regular and overtime, but when a threshold does not read, the note on the threshold is shown
// instead. A total that is too large leaves every figure empty, even the counts of days and rows.
TEST_P(TimesheetTotalsTest, ShowsTheTotalsAndWhyAFigureIsMissing) {
    const TotalsRow &row = GetParam();
    const TimesheetShown shown = ShownFor(row.totals, row.settings, {}, SheetUse::Kept);
    EXPECT_EQ(shown.totals, row.shown) << row.name;
    // Copying is offered exactly when there is text to copy. A refusal is such text, so only the
    // total that is too large turns copying off.
    EXPECT_EQ(shown.canCopyTotals, !row.shown.lines.empty()) << row.name;
    // The settings are shown as given, also those that do not read.
    EXPECT_EQ(shown.settings, row.settings) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Totals, TimesheetTotalsTest,
    testing::Values(
        TotalsRow{"an empty sheet",
                  {},
                  {},
                  {.worked = "0:00:00",
                   .workedHours = "0.00",
                   .regular = "0:00:00",
                   .regularHours = "0.00",
                   .overtime = "0:00:00",
                   .overtimeHours = "0.00",
                   .days = "0",
                   .rows = "0",
                   .lines = "worked 0:00:00\nhours 0.00\nregular 0:00:00\nregular_hours 0.00\n"
                            "overtime 0:00:00\novertime_hours 0.00\ndays 0\nrows 0\n"}},
        TotalsRow{"a week with overtime",
                  {.worked = 38 * kHour + 15 * kMinute,
                   .regular = 37 * kHour + 30 * kMinute,
                   .overtime = 45 * kMinute,
                   .days = 5,
                   .rows = 6},
                  {.rounding = {}, .daily = "8h", .weekly = ""},
                  {.worked = "38:15:00",
                   .workedHours = "38.25",
                   .regular = "37:30:00",
                   .regularHours = "37.50",
                   .overtime = "0:45:00",
                   .overtimeHours = "0.75",
                   .days = "5",
                   .rows = "6",
                   .lines = "worked 38:15:00\nhours 38.25\nregular 37:30:00\nregular_hours 37.50\n"
                            "overtime 0:45:00\novertime_hours 0.75\ndays 5\nrows 6\n"}},
        TotalsRow{"a weekly threshold with a row without a date",
                  {.worked = 8 * kHour,
                   .regular = 0,
                   .overtime = 0,
                   .days = 1,
                   .rows = 1,
                   .weeklyNeedsDates = true},
                  {.rounding = {}, .daily = "", .weekly = "40h"},
                  {.worked = "8:00:00",
                   .workedHours = "8.00",
                   .regular = "Weekly overtime needs a date on every row",
                   .overtime = "Weekly overtime needs a date on every row",
                   .days = "1",
                   .rows = "1",
                   .refusal = "Weekly overtime needs a date on every row",
                   .lines = "Weekly overtime needs a date on every row\n"}},
        TotalsRow{"a daily threshold that is no duration",
                  {.worked = 9 * kHour, .regular = 9 * kHour, .overtime = 0, .days = 1, .rows = 1},
                  {.rounding = {}, .daily = "8", .weekly = ""},
                  {.worked = "9:00:00",
                   .workedHours = "9.00",
                   .days = "1",
                   .rows = "1",
                   .note = "daily: plain number: write 30m, 1h or 0:30",
                   .lines = "worked 9:00:00\nhours 9.00\ndays 1\nrows 1\n"}},
        TotalsRow{"both thresholds no duration, and dates missing",
                  {.worked = kHour, .days = 1, .rows = 1, .weeklyNeedsDates = true},
                  {.rounding = {}, .daily = "+1h", .weekly = "40"},
                  {.worked = "1:00:00",
                   .workedHours = "1.00",
                   .days = "1",
                   .rows = "1",
                   .note = "daily: sign: write the duration alone, as 30m; weekly: plain number: "
                           "write 30m, 1h or "
                           "0:30",
                   .lines = "worked 1:00:00\nhours 1.00\ndays 1\nrows 1\n"}},
        TotalsRow{"a total too large",
                  {.worked = 0, .days = 2, .rows = 2, .tooLarge = true},
                  {},
                  {.note = std::string(kTotalsTooLarge)}}));

// Dropping a bad threshold lets the sheet still be computed; the note from ShownFor is what tells
// the user about it.
TEST(TimesheetRulesTest, ThresholdsThatDoNotReadCountAsNone) {
    const SheetSettings settings{.rounding = {.stepMinutes = 15, .mode = RoundingMode::Up},
                                 .daily = " 8h ",
                                 .weekly = "forty"};
    const SheetRules rules = RulesOf(settings);
    EXPECT_EQ(rules.rounding, settings.rounding);
    // The spaces around "8h" are ignored.
    EXPECT_EQ(rules.overtime.daily, std::optional<std::int64_t>(8 * kHour));
    EXPECT_EQ(rules.overtime.weekly, std::nullopt);
    // Default settings have to give default rules, without a threshold.
    EXPECT_EQ(RulesOf({}), SheetRules{});
}

// The inputs of two separate calculations, time plus or minus duration and the span between two
// times, with everything shown for them.
struct ClockRow {
    ClockInputs inputs;
    ClockShown shown;
};

// Prints the sign between time and duration, so that the same texts added and subtracted can be
// told apart.
void PrintTo(const ClockRow &row, std::ostream *out) {
    *out << '"' << row.inputs.time << (row.inputs.subtract ? "\" - \"" : "\" + \"")
         << row.inputs.duration << "\", \"" << row.inputs.from << "\" to \"" << row.inputs.to
         << '"';
}

class TimesheetClockTest : public testing::TestWithParam<ClockRow> {};

// The two calculations do not hold each other up: 23:00 plus 2h still gives 01:00:00 on the next
// day while "24:00" as a start is refused in the note. A calculation with one field empty shows no
// result, but what is typed in the other field is still checked, and several problems are joined
// with "; ".
TEST_P(TimesheetClockTest, ShowsTheTimeReachedAndTheSpan) {
    const ClockRow &row = GetParam();
    EXPECT_EQ(ShownClock(row.inputs), row.shown) << testing::PrintToString(row);
}

// Results wrap at midnight and the days say how far: 22:30 plus 7h 45m is 30:15, shown as 06:15:00
// and "+1", and 0:30 minus 45m is 23:45:00 and "-1". A span whose end is earlier runs into the
// next day, so 22:30 to 06:15 is 7:45:00, but equal times give zero and not 24 hours.
INSTANTIATE_TEST_SUITE_P(
    Clock, TimesheetClockTest,
    testing::Values(
        ClockRow{{}, {}},
        ClockRow{{.time = "22:30", .subtract = false, .duration = "7h 45m"},
                 {.reached = "06:15:00", .days = "+1"}},
        ClockRow{{.time = "0:30", .subtract = true, .duration = "45m"},
                 {.reached = "23:45:00", .days = "-1"}},
        ClockRow{{.time = "9am", .subtract = false, .duration = "0:30"},
                 {.reached = "09:30:00", .days = "0"}},
        ClockRow{{.from = "22:30", .to = "06:15"}, {.span = "7:45:00"}},
        ClockRow{{.from = "9:00", .to = "9:00"}, {.span = "0:00:00"}},
        ClockRow{{.time = "25:00", .subtract = false, .duration = "1h"},
                 {.note = "time: hour past 23"}},
        ClockRow{{.time = "9:00", .subtract = false, .duration = "30"},
                 {.note = "duration: plain number: write 30m, 1h or 0:30"}},
        ClockRow{{.time = "", .subtract = false, .duration = "1h", .from = "9:00", .to = "13pm"},
                 {.note = "to: 12-hour clock goes to 12"}},
        ClockRow{{.time = "", .subtract = false, .duration = "", .from = "9:00", .to = ""}, {}},
        ClockRow{{.time = "7", .subtract = true, .duration = "+1h", .from = "", .to = ""},
                 {.note = "time: no am or pm: write 9am or 9:00; duration: sign: write the "
                          "duration alone, as 30m"}},
        ClockRow{
            {.time = "23:00", .subtract = false, .duration = "2h", .from = "24:00", .to = "1:00"},
            {.reached = "01:00:00",
             .days = "+1",
             .note = "from: 24:00 ends the day: write 0:00"}}));

struct RowRow {
    const char *name;
    // Holds a blank line, a row that was read, or a refusal with its field and reason.
    RowReading reading;
    // Applied when the row is shown; the worked time in the reading is not yet rounded.
    Rounding rounding;
    RowShown shown;
    std::string description;
};

void PrintTo(const RowRow &row, std::ostream *out) {
    *out << row.name;
}

class TimesheetRowTest : public testing::TestWithParam<RowRow> {};

// Cells and description are made from the same reading and rounding, so both have to show the same
// rounded time.
TEST_P(TimesheetRowTest, ShowsTheComputedCellsAndTheDescription) {
    const RowRow &row = GetParam();
    EXPECT_EQ(ShownRow(row.reading, row.rounding), row.shown) << row.name;
    // The row index counts from 0, so 2 is described as "Row 3".
    EXPECT_EQ(RowDescription(2, row.reading, row.rounding), row.description) << row.name;
}

// In the night row the times and the break give 7:15:00, but the worked time has one second more.
// Rounded up to 15 minutes that is 7:30:00, whereas 7:15:00 would have stayed as it is, so the row
// also proves that the stored worked time is used and not computed again.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimesheetRowTest,
    testing::Values(RowRow{"blank", BlankLine{}, {}, {}, "Row 3: blank"},
                    RowRow{"a note alone", BlankLine{.note = true}, {}, {}, "Row 3: note"},
                    RowRow{"a day row",
                           SheetRow{.date = std::nullopt,
                                    .in = {9 * 3600},
                                    .out = {17 * 3600 + 1800},
                                    .breakMicroseconds = std::nullopt,
                                    .worked = 8 * kHour + 30 * kMinute},
                           {},
                           {.worked = "8:30:00"},
                           "Row 3: worked 8:30:00"},
                    RowRow{"a night row, rounded up",
                           SheetRow{.date = std::nullopt,
                                    .in = {22 * 3600 + 1800},
                                    .out = {6 * 3600 + 900},
                                    .breakMicroseconds = 30 * kMinute,
                                    .worked = 7 * kHour + 15 * kMinute + 1'000'000,
                                    .nextDay = true},
                           {.stepMinutes = 15, .mode = RoundingMode::Up},
                           {.worked = "7:30:00", .nextDay = "+1 day"},
                           "Row 3: worked 7:30:00, +1 day"},
                    RowRow{"not counted",
                           RowRefusal{.field = RowField::Row,
                                      .reason = "in and out are the same time"},
                           {},
                           {.worked = kNotCountedMark,
                            .reason = "in and out are the same time",
                            .notCounted = true},
                           "Row 3: not counted, in and out are the same time"}));

TEST(TimesheetUseTest, ASheetHeldElsewhereIsReadOnlyWithItsNote) {
    const TimesheetShown kept = ShownFor({}, {}, {}, SheetUse::Kept);
    EXPECT_FALSE(kept.readOnly);
    EXPECT_EQ(kept.sheetNote, "");
    // Nothing has been entered, so there is nothing to export, although the sheet can be edited.
    EXPECT_FALSE(kept.canExport);
    const TimesheetShown elsewhere =
        ShownFor({.worked = kHour, .days = 1, .rows = 1}, {}, {}, SheetUse::OpenElsewhere);
    EXPECT_TRUE(elsewhere.readOnly);
    EXPECT_EQ(elsewhere.sheetNote, kSheetOpenElsewhere);
    // Export needs a row and not the right to edit: one counted row is enough on a sheet that is
    // read-only.
    EXPECT_TRUE(elsewhere.canExport);
    EXPECT_TRUE(elsewhere.canTakeOver);
    EXPECT_FALSE(kept.canTakeOver);
    // The state after a take-over that did not succeed: the sheet stays read-only and taking over
    // is still offered, with a note that says what to close first.
    const TimesheetShown stillHeld = ShownFor({}, {}, {}, SheetUse::StillOpenElsewhere);
    EXPECT_TRUE(stillHeld.readOnly);
    EXPECT_TRUE(stillHeld.canTakeOver);
    EXPECT_EQ(stillHeld.sheetNote,
              "The other copy of Hourvane v2 still has this sheet open: close its Timesheet, or "
              "that copy, then take the sheet over.");
}

} // namespace
} // namespace hourvane
