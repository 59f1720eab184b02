/*
 * Checks the leap-year, month-length and weekday rules against fixed tables of known answers. A
 * table row carries the inputs together with the expected result, and one parameterised test body
 * runs once per row, so a new case needs only a new row. The rows share no state and can run in
 * any order. DaysInMonth takes the month as a name, while WeekdayOf takes it as a position counted
 * from 0.
 */
#include "date/calendar.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace hourvane {
namespace {

struct LeapRow {
    std::int16_t year;
    bool leap;
};

// gtest finds this overload through the namespace of LeapRow, so the two must stay together;
// without it a failing parameter would be shown as raw bytes.
void PrintTo(const LeapRow &row, std::ostream *out) {
    *out << row.year;
}

class IsLeapYearTest : public testing::TestWithParam<LeapRow> {};

TEST_P(IsLeapYearTest, FollowsTheGregorianRule) {
    EXPECT_EQ(IsLeapYear(GetParam().year), GetParam().leap) << "year " << GetParam().year;
}

// Years divisible by 100 are leap only when 400 divides them too: 1900 and 2100 are common, 1600
// and 2400 leap. The rule also reaches back before 1582, which is why year 4 counts as leap.
INSTANTIATE_TEST_SUITE_P(Years, IsLeapYearTest,
                         testing::Values(LeapRow{4, true}, LeapRow{1600, true}, LeapRow{1996, true},
                                         LeapRow{2000, true}, LeapRow{2004, true},
                                         LeapRow{2400, true}, LeapRow{1, false},
                                         LeapRow{1582, false}, LeapRow{1700, false},
                                         LeapRow{1900, false}, LeapRow{1999, false},
                                         LeapRow{2100, false}, LeapRow{3000, false}));

struct DaysInMonthRow {
    // A view that owns nothing; the rows point it at string literals, which live as long as the
    // program.
    std::string_view month;
    std::int16_t year;
    std::int16_t days;
};

// The quotes make the empty name and the trailing space of "February " visible in a failure.
void PrintTo(const DaysInMonthRow &row, std::ostream *out) {
    *out << '"' << row.month << "\" " << row.year;
}

class DaysInMonthTest : public testing::TestWithParam<DaysInMonthRow> {};

TEST_P(DaysInMonthTest, GivesTheLengthOfTheMonth) {
    const DaysInMonthRow &row = GetParam();
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.days)
        << "\"" << row.month << "\" of " << row.year;
}

INSTANTIATE_TEST_SUITE_P(
    Months, DaysInMonthTest,
    testing::Values(DaysInMonthRow{"February", 2000, 29}, DaysInMonthRow{"February", 1900, 28},
                    DaysInMonthRow{"February", 2100, 28}, DaysInMonthRow{"February", 1999, 28},
                    DaysInMonthRow{"February", 4, 29}, DaysInMonthRow{"April", 2000, 30},
                    DaysInMonthRow{"June", 1, 30}, DaysInMonthRow{"September", 1583, 30},
                    DaysInMonthRow{"November", 3000, 30}, DaysInMonthRow{"January", 1999, 31},
                    DaysInMonthRow{"December", 2000, 31},
                    // Names are compared exactly: anything else counts as 31 days.
                    DaysInMonthRow{"february", 2000, 31}, DaysInMonthRow{"april", 2000, 31},
                    DaysInMonthRow{"", 2000, 31}, DaysInMonthRow{"February ", 2000, 31}));

struct WeekdayRow {
    std::int16_t year;
    int month; // position, 0 for January
    std::int16_t day;
    std::string_view weekday;
};

void PrintTo(const WeekdayRow &row, std::ostream *out) {
    *out << row.day << ' ' << kMonthNames.at(static_cast<std::size_t>(row.month)) << ' '
         << row.year;
}

class WeekdayOfTest : public testing::TestWithParam<WeekdayRow> {};

TEST_P(WeekdayOfTest, NamesTheDayOfTheWeek) {
    const WeekdayRow &row = GetParam();
    const std::int16_t weekday = WeekdayOf(row.year, row.month, row.day);
    // The range is asserted, not merely expected, because the value becomes an index below: a
    // negative one would turn into a huge std::size_t and make at() throw. Sunday is 0, so 1
    // January 1999, a Friday, must give 5.
    ASSERT_GE(weekday, 0);
    ASSERT_LE(weekday, 6);
    EXPECT_EQ(kWeekdayNames.at(static_cast<std::size_t>(weekday)), row.weekday)
        << row.day << " " << kMonthNames.at(static_cast<std::size_t>(row.month)) << " " << row.year;
}

// Around the reference year 1999, the leap days on either side of it, the
// century rule, the Gregorian reform and both ends of the years served.
INSTANTIATE_TEST_SUITE_P(
    Dates, WeekdayOfTest,
    testing::Values(WeekdayRow{1999, 0, 1, "Friday"}, WeekdayRow{1999, 11, 31, "Friday"},
                    WeekdayRow{1998, 11, 31, "Thursday"}, WeekdayRow{2000, 0, 1, "Saturday"},
                    WeekdayRow{2000, 1, 29, "Tuesday"}, WeekdayRow{2000, 2, 1, "Wednesday"},
                    WeekdayRow{2024, 0, 1, "Monday"}, WeekdayRow{2024, 1, 29, "Thursday"},
                    WeekdayRow{2024, 2, 1, "Friday"}, WeekdayRow{1996, 1, 29, "Thursday"},
                    WeekdayRow{1996, 2, 1, "Friday"}, WeekdayRow{2100, 1, 28, "Sunday"},
                    WeekdayRow{2100, 2, 1, "Monday"}, WeekdayRow{2400, 1, 29, "Tuesday"},
                    WeekdayRow{1582, 9, 4, "Monday"}, WeekdayRow{1582, 9, 15, "Friday"},
                    WeekdayRow{1583, 0, 1, "Saturday"}, WeekdayRow{1, 0, 1, "Monday"},
                    WeekdayRow{4, 1, 29, "Sunday"}, WeekdayRow{3000, 11, 31, "Wednesday"}));

} // namespace
} // namespace hourvane
