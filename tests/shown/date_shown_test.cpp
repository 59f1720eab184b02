/*
 * Checks how the state shown in a date window moves from one step to the next. The step functions
 * take a DateShown and return the next one, so a test compares a whole returned state with a whole
 * expected one, and a field that changes by mistake fails it. Analysed() supplies the earlier
 * state for the steps after the start. The parameterised tests pass their inputs through
 * RequestOf, Analyze and AfterAnalysis in that order, so they depend on the real analysis and not
 * on a canned outcome.
 */
#include "shown/date_shown.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace hourvane {

// GoogleTest finds these overloads by argument-dependent lookup, so they stand in hourvane beside
// the printed types and not in the unnamed namespace below. The items are printed as zero-based
// indexes: "day item 28" is the 29th.
void PrintTo(const DateInputs &inputs, std::ostream *out) {
    *out << "day item " << inputs.dayItem << ", month item " << inputs.monthItem << ", year \""
         << inputs.year << "\", range " << inputs.lowestYear
         << (inputs.calendar ? ", calendar" : ", no calendar");
}

// The light is tested for presence before it is dereferenced, since a state without a result has
// none.
void PrintTo(const DateShown &shown, std::ostream *out) {
    PrintTo(shown.inputs, out);
    *out << ", minimum \"" << shown.minimum << "\", weekday \"" << shown.result.weekday << "\", "
         << (!shown.result.light                     ? "no light"
             : *shown.result.light == Light::Factual ? "factual light"
                                                     : "theoretical light")
         << ", heading \"" << shown.result.calendar.month << ' ' << shown.result.calendar.year
         << "\", grid ";
    // A blank cell prints as nothing between two commas, the form Cells() reads, so a printed grid
    // can be compared with the text of a row.
    for (std::size_t i = 0; i < kGridCells; ++i) {
        *out << (i == 0 ? "" : ",") << shown.result.calendar.cells.at(i);
    }
}

namespace {

// The grid's 37 cells from a row's line of them, comma-separated.
std::array<std::string, kGridCells> Cells(std::string_view line) {
    std::array<std::string, kGridCells> cells;
    std::size_t cell = 0;
    for (const char c : line) {
        // A comma only moves on to the next cell: ",,1,2" leaves cells 0 and 1 empty and puts "1"
        // in cell 2.
        if (c == ',') {
            ++cell;
        } else {
            // Appending builds the two-digit days; at() throws if a character falls past the last
            // cell.
            cells.at(cell) += c;
        }
    }
    // 37 cells need 36 commas. Without this check a line that is too short would pass as one whose
    // last cells are blank.
    EXPECT_EQ(cell + 1, kGridCells) << line;
    return cells;
}

// Month items count from 0, as day items do.
constexpr std::size_t kFebruary = 1;
constexpr std::size_t kMarch = 2;
constexpr std::size_t kApril = 3;

TEST(DateAtStartTest, IsTheFirstDayOfTheFirstMonthFromTheFirstGregorianYear) {
    const DateShown start{
        .inputs = {.dayItem = 0, .monthItem = 0, .year = "", .lowestYear = 1583, .calendar = true},
        .minimum = "1583",
        .result = {}};
    EXPECT_EQ(DateAtStart(), start);
}

// An analysis after which the other steps run: 29 February 2000 from 1600.
DateShown Analysed() {
    // February 2000 began on a Tuesday, so two blanks come before "1"; with 29 days and six blanks
    // after them that makes 37 cells.
    return {.inputs = {.dayItem = 28, .monthItem = kFebruary, .year = "2000", .lowestYear = 1600},
            .minimum = "1600",
            .result = {.weekday = "Tuesday",
                       .light = Light::Factual,
                       .calendar = {Cells(",,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"
                                          "21,22,23,24,25,26,27,28,29,,,,,,"),
                                    "February", "2000"}}};
}

TEST(AfterRangeMoveTest, ShowsTheLowestYearInMinimumAndKeepsTheResult) {
    // At 2999 the year "2000" lies below the range, yet it is expected to stay: moving the range
    // does not check the year already typed.
    for (const auto &[lowestYear, minimum] :
         {std::pair{1, "1"}, std::pair{1633, "1633"}, std::pair{2999, "2999"}}) {
        DateShown moved = Analysed();
        moved.inputs.lowestYear = lowestYear;
        moved.minimum = minimum;
        EXPECT_EQ(AfterRangeMove(Analysed(), lowestYear), moved) << "Range at " << lowestYear;
    }
}

TEST(BeforeAnalysisTest, ErasesTheGridAndItsHeadingsAlone) {
    DateShown erased = Analysed();
    // Weekday and light stay in the expected state; only the calendar part goes back to its empty
    // default.
    erased.result.calendar = {};
    EXPECT_EQ(BeforeAnalysis(Analysed()), erased);
}

TEST(DateAfterClearTest, EmptiesTheYearAndTheResultAndKeepsTheChoices) {
    // Minimum belongs to the range and not to the result, so it stays "1600" here.
    const DateShown cleared{
        .inputs = {.dayItem = 28, .monthItem = kFebruary, .year = "", .lowestYear = 1600},
        .minimum = "1600",
        .result = {}};
    EXPECT_EQ(AfterClear(Analysed()), cleared);
}

// Analyze: the inputs before it, and what the window shows once the core
// has analysed them.
struct AnalysisRow {
    DateInputs inputs;
    DateShown after;
};

// Only the inputs are printed, because a failed comparison already prints both DateShown values in
// full.
void PrintTo(const AnalysisRow &row, std::ostream *out) {
    PrintTo(row.inputs, out);
}

class AfterAnalysisTest : public testing::TestWithParam<AnalysisRow> {};

// Each analysis follows the same earlier one, whose result has to go.
TEST_P(AfterAnalysisTest, LeavesWhatTheOutcomeSays) {
    const AnalysisRow &row = GetParam();
    DateShown now = Analysed();
    now.inputs = row.inputs;
    // Analysed() carries "1600", so the minimum has to be set again to agree with the range of the
    // row; AfterAnalysis is expected to hand it on unchanged.
    now.minimum = MinimumText(row.inputs.lowestYear);
    EXPECT_EQ(AfterAnalysis(now, Analyze(RequestOf(now.inputs))), row.after)
        << testing::PrintToString(row);
}

// The inputs stay as the user left them beside the weekday, its light and,
// when asked for, the month's grid.
INSTANTIATE_TEST_SUITE_P(
    Analyses, AfterAnalysisTest,
    testing::Values(
        AnalysisRow{{.dayItem = 0, .monthItem = 4, .year = "2021"},
                    {.inputs = {.dayItem = 0, .monthItem = 4, .year = "2021"},
                     .minimum = "1583",
                     .result = {.weekday = "Saturday",
                                .light = Light::Factual,
                                .calendar = {Cells(",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,"
                                                   "17,18,19,20,21,22,23,24,25,26,27,28,29,30,31"),
                                             "May", "2021"}}}},
        AnalysisRow{
            {.dayItem = 14, .monthItem = 9, .year = "1582", .lowestYear = 1582, .calendar = false},
            {.inputs = {.dayItem = 14,
                        .monthItem = 9,
                        .year = "1582",
                        .lowestYear = 1582,
                        .calendar = false},
             .minimum = "1582",
             .result = {.weekday = "Friday", .light = Light::Theoretical}}}));

// A refusal leaves no result, and the inputs as it corrects them: the year
// emptied when out of range, Day back to "1" when the month has no such
// day, and all three when the day is 29 February of a common year. The
// range, its Minimum and the check box stay.
INSTANTIATE_TEST_SUITE_P(
    Refusals, AfterAnalysisTest,
    testing::Values(
        AnalysisRow{{.dayItem = 4, .monthItem = kMarch, .year = "1582"},
                    {.inputs = {.dayItem = 4, .monthItem = kMarch, .year = ""},
                     .minimum = "1583",
                     .result = {}}},
        AnalysisRow{
            {.dayItem = 0, .monthItem = 0, .year = "", .lowestYear = 1, .calendar = false},
            {.inputs =
                 {.dayItem = 0, .monthItem = 0, .year = "", .lowestYear = 1, .calendar = false},
             .minimum = "1",
             .result = {}}},
        AnalysisRow{{.dayItem = 28, .monthItem = kFebruary, .year = "1900", .lowestYear = 1600},
                    {.inputs = {.dayItem = 0, .monthItem = 0, .year = "", .lowestYear = 1600},
                     .minimum = "1600",
                     .result = {}}},
        AnalysisRow{{.dayItem = 29, .monthItem = kFebruary, .year = "2000"},
                    {.inputs = {.dayItem = 0, .monthItem = kFebruary, .year = "2000"},
                     .minimum = "1583",
                     .result = {}}},
        AnalysisRow{{.dayItem = 30, .monthItem = kApril, .year = "2000"},
                    {.inputs = {.dayItem = 0, .monthItem = kApril, .year = "2000"},
                     .minimum = "1583",
                     .result = {}}}));

} // namespace
} // namespace hourvane
