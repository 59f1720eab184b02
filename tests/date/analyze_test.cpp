/*
 * Runs Analyze on tables of dates and compares the whole outcome, either a refusal or an analysis.
 * Each row holds the input as texts; RequestOf turns the day and month into list positions, and
 * Analyze returns a variant that the tests open with get_if. One suite expects refusals and
 * compares message, title, clearing and resets. The other expects the weekday, the light, the
 * calendar grid and its two labels. The grid is flattened to one line of text, so that a row can
 * state all its cells in a single string.
 */
#include "date/analyze.h"
#include "date/calendar.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace hourvane {
namespace {

// A run of Analyze as the window would make it: the chosen day and month by
// their texts, the typed year, the range and the check box.
struct Input {
    std::string_view day;
    std::string_view month;
    // Kept as text, because odd input such as "", "abc" or "1E400" is part of what is tested.
    std::string_view year;
    // The lowest year accepted: 1582 passes with 1582 here and is refused with 1583.
    int range = 1583;
    // When false, the grid and both labels must come back empty, while the weekday and light are
    // still given.
    bool calendar = true;
};

// Finds the index of a list item by its text, so that rows can name days and months instead of
// positions. A text that is not in the list fails the test with its name.
std::size_t PositionOf(std::string_view item, auto const &list) {
    const auto found = std::find(list.begin(), list.end(), item);
    EXPECT_NE(found, list.end()) << "no list item \"" << item << "\"";
    return static_cast<std::size_t>(found - list.begin());
}

DateRequest RequestOf(const Input &input) {
    return {PositionOf(input.day, kDayItems), PositionOf(input.month, kMonthNames), input.year,
            input.range, input.calendar};
}

// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// row; without it the row would show as raw bytes.
void PrintTo(const Input &input, std::ostream *out) {
    *out << input.day << " " << input.month << " \"" << input.year << "\" range " << input.range
         << (input.calendar ? "" : " without calendar");
}

// The grid's 37 cells, comma-separated, as one line of text.
std::string GridLine(const DateAnalysis &analysis) {
    std::string line;
    for (std::size_t i = 0; i < analysis.display.size(); ++i) {
        // An empty cell adds nothing between its commas, so two blank cells before the 1st read as
        // ",,1".
        line += (i == 0 ? "" : ",") + analysis.display[i];
    }
    return line;
}

// Every refused date empties the weekday, the grid and the lights; what it
// resets besides is the row's own.
RefusedDate Refused(std::string_view message, std::string_view title, DateReset reset) {
    return {{.message = message, .title = title, .clears = true}, reset};
}

// Only the year is reset; the chosen day and month stay.
const RefusedDate kRange =
    Refused("You May Only Enter A Year Within The Specified Range", "Reminder", {.year = true});
// Unlike the other refusals here, this one resets day, month and year together.
const RefusedDate kLeap = Refused("Sorry, That Is Not A Leap Year", "Correction",
                                  {.day = true, .month = true, .year = true});
// Meant for 30 and 31 February in leap and common years alike; 29 February in a common year draws
// the leap year message instead.
const RefusedDate kFebruary =
    Refused("Sorry, But February Has At Most 29 Days", "Reminder", {.day = true});
const RefusedDate kThirty =
    Refused("Sorry, But That Month Has Only 30 Days", "Reminder", {.day = true});

struct RefusalRow {
    Input input;
    RefusedDate refused;
};

// Prints the input alone, which is enough to tell the rows apart.
void PrintTo(const RefusalRow &row, std::ostream *out) {
    PrintTo(row.input, out);
}

class AnalyzeRefuses : public testing::TestWithParam<RefusalRow> {};

TEST_P(AnalyzeRefuses, WithTheMessageAndCleanUpOfTheCheck) {
    const DateOutcome outcome = Analyze(RequestOf(GetParam().input));
    const auto *refused = std::get_if<RefusedDate>(&outcome);
    // Must stop the test here, because the next check dereferences the pointer.
    ASSERT_NE(refused, nullptr) << testing::PrintToString(GetParam().input) << " was analysed";
    // Compares the whole refusal, so the right message with a wrong title or reset still fails.
    EXPECT_EQ(*refused, GetParam().refused) << testing::PrintToString(GetParam().input)
                                            << " drew \"" << refused->refusal.message << "\"";
}

// The years 1582 and 3001 lie one step outside the default span of 1583 to 3000. A lower range of
// 1 still refuses 0 and negative years, and text that is no number is refused like a year out of
// range. Raising the range to 2001 shuts out 2000, which is otherwise accepted.
INSTANTIATE_TEST_SUITE_P(
    Years, AnalyzeRefuses,
    testing::Values(
        RefusalRow{{"1", "January", ""}, kRange}, // reads as 0
        RefusalRow{{"1", "January", "1582"}, kRange}, RefusalRow{{"1", "January", "3001"}, kRange},
        RefusalRow{{"1", "January", "1582", 1583}, kRange},
        RefusalRow{{"1", "January", "0", 1}, kRange}, RefusalRow{{"1", "January", "-0", 1}, kRange},
        RefusalRow{{"1", "January", "-5", 1}, kRange},
        RefusalRow{{"1", "January", "abc", 1}, kRange},
        RefusalRow{{"1", "January", "2000", 2001}, kRange},
        // Beyond a 16-bit integer, and beyond a double.
        RefusalRow{{"1", "January", "9E99"}, kRange}, RefusalRow{{"1", "January", "1E400"}, kRange},
        RefusalRow{{"1", "January", "&H7FFFFFFFF"}, kRange},
        RefusalRow{{"1", "January", std::string_view("99999999999999999999")}, kRange},
        // The year is checked before the day.
        RefusalRow{{"31", "April", "1500"}, kRange},
        RefusalRow{{"29", "February", "1900", 1901}, kRange}));

// The years 1900 and 2100 divide by 100 but not by 400, so they are common years, while 1999 and 1
// do not divide by 4. The 30-day rows cover April, June, September and November, two of them in
// the first and last years of the default span.
INSTANTIATE_TEST_SUITE_P(Days, AnalyzeRefuses,
                         testing::Values(RefusalRow{{"29", "February", "1900"}, kLeap},
                                         RefusalRow{{"29", "February", "1999"}, kLeap},
                                         RefusalRow{{"29", "February", "2100"}, kLeap},
                                         RefusalRow{{"29", "February", "1", 1}, kLeap},
                                         RefusalRow{{"30", "February", "2000"}, kFebruary},
                                         RefusalRow{{"31", "February", "2000"}, kFebruary},
                                         RefusalRow{{"30", "February", "1999"}, kFebruary},
                                         RefusalRow{{"31", "April", "2000"}, kThirty},
                                         RefusalRow{{"31", "June", "2000"}, kThirty},
                                         RefusalRow{{"31", "September", "1583"}, kThirty},
                                         RefusalRow{{"31", "November", "3000"}, kThirty}));

struct AnalysisRow {
    Input input;
    std::string_view weekday;
    // Factual from 1583 on and Theoretical before it, whatever the range: 1600 with a range of 1
    // is still Factual.
    Light light;
    std::string_view grid; // the 37 cells, comma-separated
    std::string_view monthLabel;
    // The year as typed, so "0999" keeps its zero.
    std::string_view yearLabel;
};

void PrintTo(const AnalysisRow &row, std::ostream *out) {
    PrintTo(row.input, out);
}

class AnalyzeAccepts : public testing::TestWithParam<AnalysisRow> {};

TEST_P(AnalyzeAccepts, WithWeekdayLightAndCalendar) {
    const AnalysisRow &row = GetParam();
    const std::string input = testing::PrintToString(row.input);
    const DateOutcome outcome = Analyze(RequestOf(row.input));
    const auto *analysis = std::get_if<DateAnalysis>(&outcome);
    // The std::get runs only when the assertion fails, that is when no analysis is held; on a held
    // analysis it would throw.
    ASSERT_NE(analysis, nullptr) << input << " drew \""
                                 << std::get<RefusedDate>(outcome).refusal.message << "\"";
    // These checks do not stop at the first mismatch, so one run shows each part of the row that
    // is wrong.
    EXPECT_EQ(analysis->weekday, row.weekday) << input;
    EXPECT_EQ(analysis->light, row.light) << input;
    EXPECT_EQ(GridLine(*analysis), row.grid) << input;
    EXPECT_EQ(analysis->monthLabel, row.monthLabel) << input;
    EXPECT_EQ(analysis->yearLabel, row.yearLabel) << input;
}

// 37 empty cells have 36 commas between them.
constexpr std::string_view kEmptyGrid = ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,";
// The first cell is a Sunday. The month begins on a Tuesday, so two blanks come first, then 29
// days, then six blanks: 37 cells.
constexpr std::string_view kFebruary2000 =
    ",,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,,,,,,";
// Six blanks and 31 days fill the 37 cells exactly, so no comma follows the 31.
constexpr std::string_view kStartsOnSaturday =
    ",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31";

// February 1600 shares the grid of February 2000, because 400 Gregorian years are 146097 days,
// exactly 20871 weeks. The light changes between 15 October 1582, still Theoretical, and 1 January
// 1583. The year "99.5" counts as 100: its 1 January is a Friday, where 99 would give a Thursday,
// yet the label keeps "99.5". Rows with different days of one month, such as 1 and 29 February
// 2000, expect the same grid but their own weekday.
INSTANTIATE_TEST_SUITE_P(
    Dates, AnalyzeAccepts,
    testing::Values(
        AnalysisRow{{"29", "February", "2000"},
                    "Tuesday",
                    Light::Factual,
                    kFebruary2000,
                    "February",
                    "2000"},
        AnalysisRow{{"1", "February", "2000"},
                    "Tuesday",
                    Light::Factual,
                    kFebruary2000,
                    "February",
                    "2000"},
        AnalysisRow{{"29", "February", "1600", 1},
                    "Tuesday",
                    Light::Factual,
                    kFebruary2000,
                    "February",
                    "1600"},
        AnalysisRow{{"1", "January", "1583"},
                    "Saturday",
                    Light::Factual,
                    ",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,31",
                    "January",
                    "1583"},
        AnalysisRow{{"1", "January", "1999"},
                    "Friday",
                    Light::Factual,
                    ",,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,31,",
                    "January",
                    "1999"},
        AnalysisRow{{"1", "January", "2000"},
                    "Saturday",
                    Light::Factual,
                    ",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,31",
                    "January",
                    "2000"},
        AnalysisRow{{"31", "December", "3000"},
                    "Wednesday",
                    Light::Factual,
                    ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
                    "28,29,30,31,,,,,",
                    "December",
                    "3000"},
        AnalysisRow{{"1", "January", "1", 1},
                    "Monday",
                    Light::Theoretical,
                    ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
                    "28,29,30,31,,,,,",
                    "January",
                    "1"},
        AnalysisRow{{"15", "October", "1582", 1582},
                    "Friday",
                    Light::Theoretical,
                    ",,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,31,",
                    "October",
                    "1582"},
        // The year's text is shown as typed; its number is rounded half to even.
        AnalysisRow{{"1", "January", "0999", 1},
                    "Tuesday",
                    Light::Theoretical,
                    ",,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
                    "28,29,30,31,,,,",
                    "January",
                    "0999"},
        AnalysisRow{{"1", "January", "99.5", 1},
                    "Friday",
                    Light::Theoretical,
                    ",,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,31,",
                    "January",
                    "99.5"},
        AnalysisRow{{"31", "March", "2000"},
                    "Friday",
                    Light::Factual,
                    ",,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
                    "28,29,30,31,,,",
                    "March",
                    "2000"},
        AnalysisRow{{"30", "April", "2000"},
                    "Sunday",
                    Light::Factual,
                    ",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                    "27,28,29,30,",
                    "April",
                    "2000"},
        // A 31-day month beginning on a Saturday reaches the last cell.
        AnalysisRow{
            {"1", "May", "2021"}, "Saturday", Light::Factual, kStartsOnSaturday, "May", "2021"},
        AnalysisRow{{"31", "August", "2020"},
                    "Monday",
                    Light::Factual,
                    kStartsOnSaturday,
                    "August",
                    "2020"},
        // A common February beginning on a Sunday fills exactly four rows.
        AnalysisRow{{"28", "February", "2015"},
                    "Saturday",
                    Light::Factual,
                    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
                    ",,,,,,,,",
                    "February",
                    "2015"},
        // Without the calendar only the weekday and the light are given.
        AnalysisRow{
            {"29", "February", "2000", 1583, false}, "Tuesday", Light::Factual, kEmptyGrid, "", ""},
        AnalysisRow{{"1", "January", "1000", 1, false},
                    "Wednesday",
                    Light::Theoretical,
                    kEmptyGrid,
                    "",
                    ""}));

// Plain digits, with no padding for 1 and no thousands separator for 2999.
TEST(MinimumText, IsTheDigitsOfTheRangeValue) {
    EXPECT_EQ(MinimumText(1583), "1583");
    EXPECT_EQ(MinimumText(1), "1");
    EXPECT_EQ(MinimumText(2999), "2999");
}

} // namespace
} // namespace hourvane
