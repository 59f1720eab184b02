// The calendar rules against the C++ standard library's own proleptic
// Gregorian calendar, which shares no code with them, for every year and
// every existing date the engine serves.

#include "date/calendar.h"
#include "date/civil_days.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>

namespace hourvane {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;
using std::chrono::year_month_day_last;

constexpr int kFirstYear = 1;
constexpr int kLastYear = kLastServedYear;

unsigned DaysIn(int y, int m) {
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<unsigned>(last.day());
}

TEST(IsLeapYearAgainstChrono, AgreesForEveryYear) {
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        ASSERT_EQ(IsLeapYear(static_cast<std::int16_t>(y)), year{y}.is_leap()) << "year " << y;
    }
}

TEST(DaysInMonthAgainstChrono, AgreesForEveryMonthOfEveryYear) {
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        for (int m = kJanuary; m <= kDecember; ++m) {
            const auto expected = static_cast<std::int16_t>(DaysIn(y, m));
            ASSERT_EQ(DaysInMonth(m, static_cast<std::int16_t>(y)), expected)
                << MonthName(m) << " " << y;
        }
    }
}

// One test per century keeps each run short and a failure easy to place.
class WeekdayOfAgainstChrono : public testing::TestWithParam<int> {};

TEST_P(WeekdayOfAgainstChrono, AgreesForEveryDateOfTheCentury) {
    const int firstYear = std::max(kFirstYear, GetParam());
    const int lastYear = std::min(kLastYear, GetParam() + 99);
    for (int y = firstYear; y <= lastYear; ++y) {
        for (int m = kJanuary; m <= kDecember; ++m) {
            for (unsigned d = 1; d <= DaysIn(y, m); ++d) {
                const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{d}};
                const auto expected =
                    static_cast<std::int16_t>(weekday{sys_days{date}}.c_encoding());
                ASSERT_EQ(WeekdayOf(static_cast<std::int16_t>(y), m, static_cast<std::int16_t>(d)),
                          expected)
                    << d << " " << MonthName(m) << " " << y;
            }
        }
    }
}

// Centuries starting at 0 (years 1 to 99), 100, ... 2900, then 3000 alone.
INSTANTIATE_TEST_SUITE_P(Centuries, WeekdayOfAgainstChrono, testing::Range(0, kLastYear + 1, 100),
                         [](const testing::TestParamInfo<int> &info) {
                             return "From" + std::to_string(std::max(kFirstYear, info.param));
                         });

// Beyond the years the engine serves, every year std::chrono holds (all the
// 16-bit years but -32768): the first and last day of the year and the days
// around the leap day, where the count of leap days between the date and 1999
// changes.
TEST(WeekdayOfAgainstChrono, AgreesAroundTheLeapDayOfEverySixteenBitYear) {
    struct Day {
        int month;
        unsigned day;
    };
    constexpr Day kDays[] = {{1, 1}, {2, 28}, {2, 29}, {3, 1}, {12, 31}};
    for (int y = static_cast<int>(year::min()); y <= static_cast<int>(year::max()); ++y) {
        for (const Day &d : kDays) {
            const year_month_day date{year{y}, month{static_cast<unsigned>(d.month)}, day{d.day}};
            if (!date.ok()) {
                continue; // 29 February of a common year
            }
            const auto expected = static_cast<std::int16_t>(weekday{sys_days{date}}.c_encoding());
            ASSERT_EQ(
                WeekdayOf(static_cast<std::int16_t>(y), d.month, static_cast<std::int16_t>(d.day)),
                expected)
                << d.day << " " << MonthName(d.month) << " " << y;
        }
    }
}

} // namespace
} // namespace hourvane
