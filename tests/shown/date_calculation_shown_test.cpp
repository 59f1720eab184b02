/*
 * Checks the texts a date calculation shows for what was typed: the span between two dates, the
 * date a period leads to, facts about the From date and the notes beside the fields. The table
 * rows pass through ShownFor, and the complete state it returns is compared with one built from
 * the row, inputs included. A second table checks how a date field is rewritten when it is left.
 * Every call gets the same fixed day as today, so words such as "yesterday" give the same answer
 * whenever the tests run.
 */
#include "shown/date_calculation_shown.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace hourvane {

// The typed texts are quoted because blanks count in these tests: a weeks part of " 01 " would
// otherwise look like "01". The period's direction comes out as one sign before all four parts,
// since it holds for the period as a whole.
void PrintTo(const DateCalculationInputs &inputs, std::ostream *out) {
    *out << "from \"" << inputs.from << "\" to \"" << inputs.to << "\""
         << (inputs.countEndDate ? ", end date counted, " : ", ");
    const TypedPeriod &p = inputs.period;
    *out << (p.direction == Direction::Earlier ? '-' : '+') << '"' << p.years << "\"y \""
         << p.months << "\"m \"" << p.weeks << "\"w \"" << p.days << "\"d";
}

// Outside the unnamed namespace so that GoogleTest's argument-dependent lookup can find it. The
// results are quoted and split by bars, which keeps an empty text visible and in its place when a
// calculation gives nothing.
void PrintTo(const DateCalculationShown &shown, std::ostream *out) {
    PrintTo(shown.inputs, out);
    *out << "; from note \"" << shown.fromNote << "\"; to note \"" << shown.toNote
         << "\"; between \"" << shown.between.difference << "\" | \"" << shown.between.totalDays
         << "\" | \"" << shown.between.weeksAndDays << "\" | \"" << shown.between.workingDays
         << "\"; period \"" << shown.period.date << "\" | \"" << shown.period.weekday << "\" | \""
         << shown.period.note << "\"; about from \"" << shown.aboutFrom << '"';
}

namespace {

// The day the rows take for today.
constexpr Date kToday = *Date::Of({2024, 1, 31});

// 2024 has 366 days, so 366 less 31 leaves 335. 1 January 2024 is a Monday and opens week 1; week
// 5 therefore starts on 29 January and the 31st is its third day.
constexpr const char *kAbout31January2024 =
    "Wednesday, day 31 of the year, ISO week 2024-W05-3, 335 days left, leap year";
// An ISO week belongs to the year that holds its Thursday. This Wednesday is followed by Thursday,
// 1 January 3001, so the week is already the first of 3001. The year 3000 divides by 100 but not
// by 400 and is no leap year, hence day 365 with 0 days left.
constexpr const char *kAbout31December3000 =
    "Wednesday, day 365 of the year, ISO week 3001-W01-3, 0 days left, not a leap year";
// Expected when the day doesn't exist in the month reached: 31 January 2024 and one month give 29
// February.
constexpr const char *kMoved = "Moved to the last day of a shorter month";
// Expected when a period leads past the last day the calculation allows, as one day added to
// 3000-12-31 does.
constexpr const char *kAfterTheLast = "Sorry, But That Would Be After 31 December 3000";
constexpr const char *kAbout1January2024 =
    "Monday, day 1 of the year, ISO week 2024-W01-1, 365 days left, leap year";

// At the start both dates are today, so the span is 0 in all four forms. The period has no parts,
// and adding nothing gives today back as a date with its weekday, not an empty result.
TEST(DateCalculationAtStartTest, ShowsEveryResultOfTodayToToday) {
    const DateCalculationShown start{
        .inputs = {.from = "2024-01-31", .to = "2024-01-31", .countEndDate = false, .period = {}},
        .between = {"0 days", "0", "0 days", "0"},
        .period = {"2024-01-31", "Wednesday", ""},
        .aboutFrom = kAbout31January2024};
    EXPECT_EQ(DateCalculationAtStart(kToday), start);
}

// The rows are filled by position, so the order of the members matters. The notes come last and
// have defaults, which lets a row without messages leave them out.
struct InputsRow {
    const char *what;
    // Serves as the input and as part of the expected state, so ShownFor has to hand the typed
    // texts back unchanged, a wrong "2024-02-30" and a blank part included.
    DateCalculationInputs inputs;
    // Left as {} when From or To is no date, because the span needs both; all its texts are then
    // expected empty.
    BetweenShown between;
    // Depends on From and the period, never on To: with To as "2024-02-30" the row still expects
    // 2024-02-29. A bad part is noted even when From is no date, but a refusal needs a date to
    // count from, so "2024-13-01" with 99999 days leaves the note empty.
    PeriodShown period;
    // Follows from From alone, so it stays filled when To or the period is wrong and is empty when
    // From is no date.
    const char *aboutFrom;
    // Beside the From and the To date.
    const char *fromNote = "";
    // A row with a message for To alone must still pass "" for the From note before it, or the
    // message would land beside the wrong field.
    const char *toNote = "";
};

void PrintTo(const InputsRow &row, std::ostream *out) {
    *out << row.what << ": ";
    PrintTo(row.inputs, out);
}

class DateCalculationShownForTest : public testing::TestWithParam<InputsRow> {};

// One test serves all the tables below, since each row carries a complete set of inputs and
// expected texts; a new case needs a row and no new code.
TEST_P(DateCalculationShownForTest, ShowsWhatTheDatesAndPeriodGive) {
    const InputsRow &row = GetParam();
    const DateCalculationShown expected{.inputs = row.inputs,
                                        .fromNote = row.fromNote,
                                        .toNote = row.toNote,
                                        .between = row.between,
                                        .period = row.period,
                                        .aboutFrom = row.aboutFrom};
    // Today is passed in, not read from the clock. From 1 January to "today" is thus always 30
    // days, and "Tomorrow" is 1 February 2024.
    EXPECT_EQ(ShownFor(row.inputs, kToday), expected) << testing::PrintToString(row);
}

// With the end date counted, 1 to 31 January is 31 days: 4 weeks and 3 days, with 4 times 5 plus
// 3, so 23 working days. With To before From, the total days and working days turn negative, -359
// and -257, while the two worded forms carry no sign. A period of 2 weeks and 3 days is 17 days,
// taking 25 December back to the 8th. Blank parts count as 0 and leading zeros are ignored, so "
// 01 " weeks and "002" days add 9 days.
INSTANTIATE_TEST_SUITE_P(
    Results, DateCalculationShownForTest,
    testing::Values(
        InputsRow{"the end date counted, no period",
                  {.from = "2024-01-01", .to = "2024-01-31", .countEndDate = true},
                  {"1 month", "31", "4 weeks, 3 days", "23"},
                  {"2024-01-01", "Monday", ""},
                  "Monday, day 1 of the year, ISO week 2024-W01-1, 365 days left, leap year"},
        InputsRow{"the To date first, a period taken away",
                  {.from = "2024-12-25",
                   .to = "2024-01-01",
                   .period = {.direction = Direction::Earlier, .weeks = "2", .days = "3"}},
                  {"11 months, 24 days", "-359", "51 weeks, 2 days", "-257"},
                  {"2024-12-08", "Sunday", ""},
                  "Wednesday, day 360 of the year, ISO week 2024-W52-3, 6 days left, leap year"},
        InputsRow{"the largest part",
                  {.from = "2024-01-01", .to = "2024-01-01", .period = {.days = "99999"}},
                  {"0 days", "0", "0 days", "0"},
                  {"2297-10-15", "Friday", ""},
                  kAbout1January2024},
        InputsRow{"parts empty, in spaces and with leading zeros",
                  {.from = "2024-01-01",
                   .to = "2024-01-01",
                   .period = {.years = "", .months = "  ", .weeks = " 01 ", .days = "002"}},
                  {"0 days", "0", "0 days", "0"},
                  {"2024-01-10", "Wednesday", ""},
                  kAbout1January2024}));

// A part of the period that is no whole number from 0 to 99,999 gives no
// date, and its caption and how to write a part stand in the note; the
// texts stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Parts, DateCalculationShownForTest,
    testing::Values(
        InputsRow{"days beyond 99,999",
                  {.from = "2024-01-01", .to = "2024-01-01", .period = {.days = "100000"}},
                  {"0 days", "0", "0 days", "0"},
                  {"", "", "Days: Each Part Of A Period Must Be From 0 To 99,999"},
                  kAbout1January2024},
        InputsRow{"a fraction of a year",
                  {.from = "2024-01-01", .to = "2024-01-01", .period = {.years = "1.5"}},
                  {"0 days", "0", "0 days", "0"},
                  {"", "", "Years: Each Part Of A Period Must Be From 0 To 99,999"},
                  kAbout1January2024},
        InputsRow{"months below 0",
                  {.from = "2024-01-01",
                   .to = "2024-01-01",
                   .period = {.direction = Direction::Earlier, .months = "-5"}},
                  {"0 days", "0", "0 days", "0"},
                  {"", "", "Months: Each Part Of A Period Must Be From 0 To 99,999"},
                  kAbout1January2024},
        InputsRow{"weeks with a letter after them",
                  {.from = "2024-01-01", .to = "2024-01-01", .period = {.weeks = "12a"}},
                  {"0 days", "0", "0 days", "0"},
                  {"", "", "Weeks: Each Part Of A Period Must Be From 0 To 99,999"},
                  kAbout1January2024},
        InputsRow{
            "the first of two parts that are none",
            {.from = "2024-01-01", .to = "2024-01-01", .period = {.months = "1 2", .days = "-1"}},
            {"0 days", "0", "0 days", "0"},
            {"", "", "Months: Each Part Of A Period Must Be From 0 To 99,999"},
            kAbout1January2024}));

// Each message stands beside what it is about: a date's beside its field,
// the period's (the first part that is none, the period's refusal, the day
// moved to a month's end) in the period's note, whatever else is wrong.
// A result stays empty without every date it follows from.
INSTANTIATE_TEST_SUITE_P(
    Notes, DateCalculationShownForTest,
    testing::Values(InputsRow{"a month on to a shorter month",
                              {.from = "2024-01-31", .to = "2024-02-29", .period = {.months = "1"}},
                              {"1 month", "29", "4 weeks, 1 day", "21"},
                              {"2024-02-29", "Thursday", kMoved},
                              kAbout31January2024},
                    InputsRow{"a period refused",
                              {.from = "3000-12-31", .to = "3000-12-31", .period = {.days = "1"}},
                              {"0 days", "0", "0 days", "0"},
                              {"", "", kAfterTheLast},
                              kAbout31December3000},
                    InputsRow{"the To date beside the day moved",
                              {.from = "2024-01-31", .to = "2024-02-30", .period = {.months = "1"}},
                              {},
                              {"2024-02-29", "Thursday", kMoved},
                              kAbout31January2024,
                              "",
                              "Sorry, But February Has At Most 29 Days"},
                    InputsRow{"the To date beside the period refused",
                              {.from = "3000-12-31", .to = "abc", .period = {.days = "1"}},
                              {},
                              {"", "", kAfterTheLast},
                              kAbout31December3000,
                              "",
                              "Type A Date As YYYY-MM-DD"},
                    InputsRow{"the From date and the To date",
                              {.from = "2024-00-01", .to = "2024-02-30", .period = {.months = "1"}},
                              {},
                              {},
                              "",
                              "Sorry, But The Month Must Be From 1 To 12",
                              "Sorry, But February Has At Most 29 Days"},
                    InputsRow{"the To date beside a part that is none",
                              {.from = "2024-01-31", .to = "2024-02-30", .period = {.days = "x"}},
                              {},
                              {"", "", "Days: Each Part Of A Period Must Be From 0 To 99,999"},
                              kAbout31January2024,
                              "",
                              "Sorry, But February Has At Most 29 Days"},
                    InputsRow{"both dates beside a part that is none",
                              {.from = "", .to = "2024-02-30", .period = {.years = "1.5"}},
                              {},
                              {"", "", "Years: Each Part Of A Period Must Be From 0 To 99,999"},
                              "",
                              "Type A Date As YYYY-MM-DD",
                              "Sorry, But February Has At Most 29 Days"},
                    InputsRow{
                        "the From date, the period it would refuse",
                        {.from = "2024-13-01", .to = "2024-01-31", .period = {.days = "99999"}},
                        {},
                        {},
                        "",
                        "Sorry, But The Month Must Be From 1 To 12"}));

// The dates in the forms people type count as their dates do, the words from
// today, and a hint stands beside its field as every reason does.
INSTANTIATE_TEST_SUITE_P(
    TypedForms, DateCalculationShownForTest,
    testing::Values(
        InputsRow{"a month's name and a day from today",
                  {.from = "1 Jan 2024", .to = "today", .period = {.days = "1"}},
                  {"30 days", "30", "4 weeks, 2 days", "22"},
                  {"2024-01-02", "Tuesday", ""},
                  kAbout1January2024},
        InputsRow{"the year first with slashes, the To date tomorrow",
                  {.from = " 2024/1/31", .to = "Tomorrow"},
                  {"1 day", "1", "1 day", "1"},
                  {"2024-01-31", "Wednesday", ""},
                  kAbout31January2024},
        InputsRow{"the day and month before the year",
                  {.from = "2024-01-31", .to = "3/1/2024"},
                  {},
                  {"2024-01-31", "Wednesday", ""},
                  kAbout31January2024,
                  "",
                  "Write the year first, as 2024-03-01: 3/1/2024 is 1 March in some countries "
                  "and 3 January in others"}));

// The views point at string literals, which live as long as the program, so the rows can be copied
// freely. A row built from a temporary string would be left pointing at freed text.
struct LeavingRow {
    std::string_view typed;
    std::string_view shown;
};

// The typed text identifies the row by itself, and the quotes keep the blanks of " abc " visible.
void PrintTo(const LeavingRow &row, std::ostream *out) {
    *out << '"' << row.typed << '"';
}

class DateTextOnLeavingTest : public testing::TestWithParam<LeavingRow> {};

// A recognised date loses its blanks and its spelling: " 2024-12-25" drops the leading space and
// "yesterday" becomes 2024-01-30, the day before the fixed today. "3/1/2024" stays because the
// order of day and month is open, and "2023-02-29" because 2023 has no such day. Rewriting either
// would replace what was typed with a guess. An empty field stays empty.
TEST_P(DateTextOnLeavingTest, WritesADateAsYyyyMmDdAndLeavesTheRest) {
    const LeavingRow &row = GetParam();
    EXPECT_EQ(DateTextOnLeaving(row.typed, kToday), row.shown) << testing::PrintToString(row);
}

// A text that is no date stays as typed, blanks and all, for the user to
// mend.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextOnLeavingTest,
    testing::Values(LeavingRow{"2024-01-31", "2024-01-31"}, LeavingRow{" 2024-12-25", "2024-12-25"},
                    LeavingRow{"1 Mar 2024", "2024-03-01"},
                    LeavingRow{"March 1, 2024", "2024-03-01"}, LeavingRow{"2024/3/1", "2024-03-01"},
                    LeavingRow{"yesterday", "2024-01-30"}, LeavingRow{"3/1/2024", "3/1/2024"},
                    LeavingRow{"2023-02-29", "2023-02-29"}, LeavingRow{" abc ", " abc "},
                    LeavingRow{"", ""}));

} // namespace
} // namespace hourvane
