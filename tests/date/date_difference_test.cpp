#include "date/date_difference.h"
#include "date_support.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string_view>

namespace hourvane {
namespace {

constexpr EndDate kNot = EndDate::NotCounted;
constexpr EndDate kCounted = EndDate::Counted;

struct BetweenRow {
    std::string_view from;
    std::string_view to;
    EndDate end;
    // years, months, days, total days, weeks, extra days, working days
    Difference expected;
};

void PrintTo(const BetweenRow &row, std::ostream *out) {
    *out << row.from << " to " << row.to << (row.end == kCounted ? " counting the end" : "");
}

class BetweenTest : public testing::TestWithParam<BetweenRow> {};

TEST_P(BetweenTest, CountsForwardFromTheEarlierDate) {
    const BetweenRow &row = GetParam();
    EXPECT_EQ(Between(DateOf(row.from), DateOf(row.to), row.end), row.expected)
        << testing::PrintToString(row);
}

// Month ends and leap days counted forward from the earlier date, the second
// date before the first, the end date counted (also past 31 December 3000),
// the whole range, and weekends at either end of a short span.
INSTANTIATE_TEST_SUITE_P(
    Dates, BetweenTest,
    testing::Values(
        BetweenRow{"2024-01-31", "2024-02-29", kNot, {0, 1, 0, 29, 4, 1, 21}},
        BetweenRow{"2024-01-31", "2024-02-28", kNot, {0, 0, 28, 28, 4, 0, 20}},
        BetweenRow{"2024-01-31", "2024-03-01", kNot, {0, 1, 1, 30, 4, 2, 22}},
        BetweenRow{"2023-01-31", "2023-02-28", kNot, {0, 1, 0, 28, 4, 0, 20}},
        BetweenRow{"2023-01-31", "2023-03-01", kNot, {0, 1, 1, 29, 4, 1, 21}},
        BetweenRow{"2024-03-31", "2024-02-29", kNot, {0, 1, 2, -31, 4, 3, -22}},
        BetweenRow{"2024-12-25", "2024-01-01", kNot, {0, 11, 24, -359, 51, 2, -257}},
        BetweenRow{"2024-02-29", "2025-02-28", kNot, {1, 0, 0, 365, 52, 1, 261}},
        BetweenRow{"2024-02-29", "2025-03-01", kNot, {1, 0, 1, 366, 52, 2, 262}},
        BetweenRow{"2023-02-28", "2024-02-29", kNot, {1, 0, 1, 366, 52, 2, 262}},
        BetweenRow{"2024-01-01", "2024-01-31", kCounted, {0, 1, 0, 31, 4, 3, 23}},
        BetweenRow{"2024-02-01", "2024-02-29", kCounted, {0, 1, 0, 29, 4, 1, 21}},
        BetweenRow{"2024-01-20", "2024-01-20", kNot, {0, 0, 0, 0, 0, 0, 0}},
        BetweenRow{"2024-01-01", "2024-01-01", kCounted, {0, 0, 1, 1, 0, 1, 1}},
        BetweenRow{"3000-12-31", "3000-12-31", kCounted, {0, 0, 1, 1, 0, 1, 1}},
        BetweenRow{"3000-12-01", "3000-12-31", kCounted, {0, 1, 0, 31, 4, 3, 23}},
        BetweenRow{"0001-01-01", "3000-12-31", kNot, {2999, 11, 30, 1095726, 156532, 2, 782662}},
        BetweenRow{"0001-01-01", "3000-12-31", kCounted, {3000, 0, 0, 1095727, 156532, 3, 782663}},
        BetweenRow{
            "3000-12-31", "0001-01-01", kCounted, {3000, 0, 0, -1095727, 156532, 3, -782663}},
        BetweenRow{"2024-01-19", "2024-01-22", kNot, {0, 0, 3, 3, 0, 3, 1}},
        BetweenRow{"2024-01-20", "2024-01-22", kNot, {0, 0, 2, 2, 0, 2, 0}}));

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::weekday;

// The days of one weekday in [lo, hi), by the standard library's weekdays.
int ChronoCountOf(weekday wanted, sys_days lo, sys_days hi) {
    const sys_days first = lo + (wanted - weekday{lo}); // on or after lo
    return first < hi ? static_cast<int>((hi - first).count() - 1) / 7 + 1 : 0;
}

// Whether the difference of two dates is what the standard library makes of
// them: its months added to lo do not pass hi, one more month would, and the
// days are those left to hi; the total, the weeks and the working days (the
// days that are neither Saturdays nor Sundays) are its counts. A mismatch is
// a failure that names the dates.
bool AgreesWithChrono(Date a, Date b, EndDate end) {
    const Difference d = Between(a, b, end);
    const bool backwards = b < a;
    const sys_days lo = ChronoDays(backwards ? b : a);
    const sys_days hi = ChronoDays(backwards ? a : b) + days{end == kCounted ? 1 : 0};
    const int span = static_cast<int>((hi - lo).count());
    const int sign = backwards ? -1 : 1;
    const int months = d.years * 12 + d.months;
    const sys_days landed{ChronoAddMonths(std::chrono::year_month_day{lo}, months)};
    const sys_days beyond{ChronoAddMonths(std::chrono::year_month_day{lo}, months + 1)};
    const int weekend =
        ChronoCountOf(std::chrono::Saturday, lo, hi) + ChronoCountOf(std::chrono::Sunday, lo, hi);
    const bool agrees = d.years >= 0 && d.months >= 0 && d.months < 12 && landed <= hi &&
                        beyond > hi && d.days == (hi - landed).count() &&
                        d.totalDays == sign * span && d.extraDays >= 0 && d.extraDays < 7 &&
                        d.weeks * 7 + d.extraDays == span &&
                        d.workingDays == sign * (span - weekend);
    if (!agrees) {
        ADD_FAILURE() << IsoDateText(a) << " to " << IsoDateText(b)
                      << (end == kCounted ? " counting the end" : "") << " gave "
                      << testing::PrintToString(d);
    }
    return agrees;
}

// Every pair of dates of a leap year and the common year after it, either
// way round, with and without the end date: every month end, the leap day
// and every weekday at both ends.
TEST(BetweenAgainstChrono, AgreesForEveryPairOfDatesOfTwoYears) {
    const SerialDay first = DateOf("2024-01-01").serialDay();
    const SerialDay last = DateOf("2025-12-31").serialDay();
    for (SerialDay a = first; a <= last; ++a) {
        for (SerialDay b = first; b <= last; ++b) {
            for (const EndDate end : {kNot, kCounted}) {
                ASSERT_TRUE(AgreesWithChrono(*Date::OfSerialDay(a), *Date::OfSerialDay(b), end));
            }
        }
    }
}

TEST(BetweenAgainstChrono, AgreesForRandomPairsOfServedDates) {
    std::mt19937 random(20240229);
    std::uniform_int_distribution<SerialDay> anyDay(kFirstServedDay, kLastServedDay);
    for (int i = 0; i < 200'000; ++i) {
        const Date a = *Date::OfSerialDay(anyDay(random));
        const Date b = *Date::OfSerialDay(anyDay(random));
        ASSERT_TRUE(AgreesWithChrono(a, b, i % 2 == 0 ? kNot : kCounted));
    }
}

bool IsWorkingDay(sys_days day) {
    const weekday w{day};
    return w != std::chrono::Saturday && w != std::chrono::Sunday;
}

// Working days walked day by day from the first date served to every other,
// and back from the last to every other, against the constant-time count.
TEST(BetweenWorkingDays, AgreeWithAWalkOverEveryServedDate) {
    int walked = 0;
    for (SerialDay day = kFirstServedDay; day <= kLastServedDay; ++day) {
        const Date date = *Date::OfSerialDay(day);
        ASSERT_EQ(Between(kFirstDate, date).workingDays, walked) << IsoDateText(date);
        walked += IsWorkingDay(ChronoDays(date)) ? 1 : 0;
        ASSERT_EQ(Between(kFirstDate, date, kCounted).workingDays, walked) << IsoDateText(date);
    }
    walked = 0;
    const int lastIsWorking = IsWorkingDay(ChronoDays(kLastDate)) ? 1 : 0;
    for (SerialDay day = kLastServedDay; day >= kFirstServedDay; --day) {
        const Date date = *Date::OfSerialDay(day);
        walked += day < kLastServedDay && IsWorkingDay(ChronoDays(date)) ? 1 : 0;
        ASSERT_EQ(Between(kLastDate, date).workingDays, -walked) << IsoDateText(date);
        // Counting the end of a span of one date has no sign to take.
        const int sign = day < kLastServedDay ? -1 : 1;
        ASSERT_EQ(Between(kLastDate, date, kCounted).workingDays, sign * (walked + lastIsWorking))
            << IsoDateText(date);
    }
}

} // namespace
} // namespace hourvane
