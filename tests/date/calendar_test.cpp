/*
 * Checks the leap-year rule, month lengths and weekdays against tables of known answers, and the
 * refusal of month numbers outside 1 to 12. Each table has its own row type, a PrintTo that
 * describes a row in failure messages, and a parameterised fixture whose test runs once per row.
 * The leap-year rule is also recomputed by real division over the whole 16-bit range, and a
 * month's length must be usable in a constant expression.
 */
#include "date/calendar.h"
#include "numeric/rounding.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace hourvane {
namespace {

struct LeapRow {
    std::int16_t year;
    bool leap;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LeapRow; without it a failure would show the row as raw bytes.
void PrintTo(const LeapRow &row, std::ostream *out) {
    *out << row.year;
}

class IsLeapYearTest : public testing::TestWithParam<LeapRow> {};

TEST_P(IsLeapYearTest, FollowsTheGregorianRule) {
    EXPECT_EQ(IsLeapYear(GetParam().year), GetParam().leap) << "year " << GetParam().year;
}

// Zero and negative years follow the same rule: -100 divides by 100 but not by 400, so it is
// common, while -32768, the lowest 16-bit year, divides by 4 and not by 100, so it is leap.
INSTANTIATE_TEST_SUITE_P(Years, IsLeapYearTest,
                         testing::Values(LeapRow{4, true}, LeapRow{1600, true}, LeapRow{1996, true},
                                         LeapRow{2000, true}, LeapRow{2004, true},
                                         LeapRow{2400, true}, LeapRow{1, false},
                                         LeapRow{1582, false}, LeapRow{1700, false},
                                         LeapRow{1900, false}, LeapRow{1999, false},
                                         LeapRow{2100, false}, LeapRow{3000, false},
                                         LeapRow{0, true}, LeapRow{-100, false},
                                         LeapRow{-400, true}, LeapRow{-32768, true}));

// The rule is stated as whole-number tests of real quotients; the remainders
// it is computed from must agree with them for every year it takes.
TEST(IsLeapYear, AgreesWithTheRealQuotientsForEverySixteenBitYear) {
    // The counter is an int because a std::int16_t could never pass 32767, and the loop would not
    // end.
    for (int y = -32768; y <= 32767; ++y) {
        const double year = y;
        // A year that divides by 100 is decided by 400 alone, any other by 4: 1900 gives 19 and
        // then 4.75, a common year; 2000 gives 20 and then 5, a leap year; 1996 gives 19.96 and
        // then 499, a leap year.
        const bool byQuotients =
            IsWhole(year / 100.0) ? IsWhole(year / 400.0) : IsWhole(year / 4.0);
        ASSERT_EQ(IsLeapYear(static_cast<std::int16_t>(y)), byQuotients) << "year " << y;
    }
}

struct DaysInMonthRow {
    int month;
    std::int16_t year;
    std::int16_t days;
};

void PrintTo(const DaysInMonthRow &row, std::ostream *out) {
    *out << "month " << row.month << " of " << row.year;
}

class DaysInMonthTest : public testing::TestWithParam<DaysInMonthRow> {};

TEST_P(DaysInMonthTest, GivesTheLengthOfTheMonth) {
    const DaysInMonthRow &row = GetParam();
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.days)
        << "month " << row.month << " of " << row.year;
}

INSTANTIATE_TEST_SUITE_P(Months, DaysInMonthTest,
                         testing::Values(DaysInMonthRow{2, 2000, 29}, DaysInMonthRow{2, 1900, 28},
                                         DaysInMonthRow{2, 2100, 28}, DaysInMonthRow{2, 1999, 28},
                                         DaysInMonthRow{2, 4, 29}, DaysInMonthRow{4, 2000, 30},
                                         DaysInMonthRow{6, 1, 30}, DaysInMonthRow{9, 1583, 30},
                                         DaysInMonthRow{11, 3000, 30}, DaysInMonthRow{1, 1999, 31},
                                         DaysInMonthRow{12, 2000, 31}));

// Other code sizes tables by it at compile time.
static_assert(DaysInMonth(kFebruary, 2000) == 29 && DaysInMonth(kDecember, 1) == kLongestMonth);

// Months are numbered 1 to 12; any other number is a programming error, not a
// month of 31 days or a neighbour's entry.
TEST(MonthNumbers, OutsideOneToTwelveAreRefused) {
    for (const int month : {0, 13, -1}) {
        EXPECT_THROW(DaysInMonth(month, 2000), std::out_of_range) << "month " << month;
        EXPECT_THROW(MonthName(month), std::out_of_range) << "month " << month;
        EXPECT_THROW(WeekdayOf(2000, month, 1), std::out_of_range) << "month " << month;
    }
    // Twelve is a month to the functions above but already out of range as an item.
    EXPECT_THROW(MonthOfItem(12), std::out_of_range);
}

struct WeekdayRow {
    std::int16_t year;
    int month; // 1 for January
    std::int16_t day;
    std::string_view weekday;
};

// MonthName throws for a month outside 1 to 12, so a row with such a month could not even be
// printed.
void PrintTo(const WeekdayRow &row, std::ostream *out) {
    *out << row.day << ' ' << MonthName(row.month) << ' ' << row.year;
}

class WeekdayOfTest : public testing::TestWithParam<WeekdayRow> {};

TEST_P(WeekdayOfTest, NamesTheDayOfTheWeek) {
    const WeekdayRow &row = GetParam();
    const std::int16_t weekday = WeekdayOf(row.year, row.month, row.day);
    // The range is asserted first because a negative weekday cast to std::size_t would become a
    // huge index. Sunday counts as 0, so 1 January 1999 gives 5, which names Friday.
    ASSERT_GE(weekday, 0);
    ASSERT_LE(weekday, 6);
    EXPECT_EQ(kWeekdayNames.at(static_cast<std::size_t>(weekday)), row.weekday)
        << row.day << " " << MonthName(row.month) << " " << row.year;
}

// Around the reference year 1999, the leap days on either side of it, the
// century rule, the Gregorian reform and both ends of the years served.
INSTANTIATE_TEST_SUITE_P(
    Dates, WeekdayOfTest,
    testing::Values(WeekdayRow{1999, 1, 1, "Friday"}, WeekdayRow{1999, 12, 31, "Friday"},
                    WeekdayRow{1998, 12, 31, "Thursday"}, WeekdayRow{2000, 1, 1, "Saturday"},
                    WeekdayRow{2000, 2, 29, "Tuesday"}, WeekdayRow{2000, 3, 1, "Wednesday"},
                    WeekdayRow{2024, 1, 1, "Monday"}, WeekdayRow{2024, 2, 29, "Thursday"},
                    WeekdayRow{2024, 3, 1, "Friday"}, WeekdayRow{1996, 2, 29, "Thursday"},
                    WeekdayRow{1996, 3, 1, "Friday"}, WeekdayRow{2100, 2, 28, "Sunday"},
                    WeekdayRow{2100, 3, 1, "Monday"}, WeekdayRow{2400, 2, 29, "Tuesday"},
                    WeekdayRow{1582, 10, 4, "Monday"}, WeekdayRow{1582, 10, 15, "Friday"},
                    WeekdayRow{1583, 1, 1, "Saturday"}, WeekdayRow{1, 1, 1, "Monday"},
                    WeekdayRow{4, 2, 29, "Sunday"}, WeekdayRow{3000, 12, 31, "Wednesday"}));

} // namespace
} // namespace hourvane
