/*
 * Checks Shift against hand-written rows and against a second calculation built on std::chrono.
 * One table pairs dates and periods with the date reached, the other pairs them with the refusal
 * due. ChronoShift then works out the outcome from chrono's month and day arithmetic, and the last
 * test compares it with Shift for 200,000 random dates and periods. Outcomes are compared as whole
 * ShiftOutcome values, so a date where a refusal is due fails, and so does the reverse.
 */
#include "date/date_shift.h"
#include "date_support.h"
#include "shared/printers.h"

#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

constexpr Direction kLater = Direction::Later;
constexpr Direction kEarlier = Direction::Earlier;

struct ShiftRow {
    std::string_view from;
    Period period;
    std::string_view to;
    // True when the month step landed in a month too short for the day. It stays true when days
    // follow: 31 January 2024 plus a month and a day stops at 29 February, then reaches 1 March.
    bool moved;
};

void PrintTo(const ShiftRow &row, std::ostream *out) {
    *out << row.from << ' ';
    // Found through the namespace of Period, because the PrintTo overloads declared in this
    // unnamed namespace hide the outer ones from ordinary lookup.
    PrintTo(row.period, out);
}

class ShiftTest : public testing::TestWithParam<ShiftRow> {};

// The order shows in the row for 31 May 2024 less 3 months and a day: months first gives 29
// February, then 28 February, while the day first would give 30 May and end on 29 February.
TEST_P(ShiftTest, MovesByYearsAndMonthsFirstThenWeeksAndDays) {
    const ShiftRow &row = GetParam();
    const ShiftOutcome outcome = Shift(DateOf(row.from), row.period);
    EXPECT_EQ(outcome, ShiftOutcome(ShiftedDate{DateOf(row.to), row.moved}))
        << testing::PrintToString(row);
}

// 31 January plus a month in leap and common years and 29 February plus a
// year, the day kept or moved whatever follows, years and months taken
// together, both directions, and the ends of the served range.
INSTANTIATE_TEST_SUITE_P(
    Periods, ShiftTest,
    testing::Values(
        ShiftRow{"2024-01-31", {.months = 1}, "2024-02-29", true},
        ShiftRow{"2023-01-31", {.months = 1}, "2023-02-28", true},
        ShiftRow{"1900-01-29", {.months = 1}, "1900-02-28", true},
        ShiftRow{"2000-01-29", {.months = 1}, "2000-02-29", false},
        ShiftRow{"2024-01-30", {.months = 1}, "2024-02-29", true},
        ShiftRow{"2024-01-29", {.months = 1}, "2024-02-29", false},
        ShiftRow{"2024-01-31", {.months = 2}, "2024-03-31", false},
        ShiftRow{"2000-01-31", {.months = 12}, "2001-01-31", false},
        ShiftRow{"2024-02-29", {.years = 1}, "2025-02-28", true},
        ShiftRow{"2024-02-29", {.years = 4}, "2028-02-29", false},
        ShiftRow{"2024-02-29", {.direction = kEarlier, .years = 1}, "2023-02-28", true},
        ShiftRow{"2024-01-31", {.months = 1, .days = 1}, "2024-03-01", true},
        ShiftRow{"2024-01-31", {.years = 1, .months = 1}, "2025-02-28", true},
        ShiftRow{"2024-03-31", {.direction = kEarlier, .months = 1}, "2024-02-29", true},
        ShiftRow{"2024-05-31", {.direction = kEarlier, .months = 3, .days = 1}, "2024-02-28", true},
        ShiftRow{"2024-01-31", {.weeks = 5}, "2024-03-06", false},
        ShiftRow{"2024-01-01", {.days = 90}, "2024-03-31", false},
        ShiftRow{"2024-01-01", {.weeks = 1}, "2024-01-08", false},
        ShiftRow{"2024-12-31", {.days = 1}, "2025-01-01", false},
        ShiftRow{"2024-03-01", {.direction = kEarlier, .days = 1}, "2024-02-29", false},
        ShiftRow{"2024-01-20", {}, "2024-01-20", false},
        ShiftRow{"2024-01-20", {.direction = kEarlier}, "2024-01-20", false},
        ShiftRow{"0001-01-01", {.years = 2999, .months = 11, .days = 30}, "3000-12-31", false},
        ShiftRow{"3000-12-31",
                 {.direction = kEarlier, .years = 2999, .months = 11, .days = 30},
                 "0001-01-01",
                 false},
        ShiftRow{"0001-01-01", {.weeks = 99'999, .days = 99'999}, "2191-04-22", false}));

struct RefusedShiftRow {
    std::string_view from;
    Period period;
    std::string_view refusal;
};

void PrintTo(const RefusedShiftRow &row, std::ostream *out) {
    *out << row.from << ' ';
    PrintTo(row.period, out);
}

class ShiftRefuses : public testing::TestWithParam<RefusedShiftRow> {};

TEST_P(ShiftRefuses, WithWhatIsWrong) {
    const RefusedShiftRow &row = GetParam();
    // Title and clears are written out here, so the expected refusal does not lean on the defaults
    // of Refusal.
    const Refusal expected{.message = row.refusal, .title = "Reminder", .clears = false};
    EXPECT_EQ(Shift(DateOf(row.from), row.period), ShiftOutcome(expected))
        << testing::PrintToString(row);
}

// kAfter and kBefore also serve ChronoShift, so its refusals must match the wording of Shift to
// the letter.
constexpr std::string_view kAfter = "Sorry, But That Would Be After 31 December 3000";
constexpr std::string_view kBefore = "Sorry, But That Would Be Before 1 January 1";
constexpr std::string_view kPart = "Sorry, But Each Part Of A Period Must Be From 0 To 99,999";

// The result or the years-and-months step one day or month beyond either
// end, the largest periods, and parts of a period beyond their bounds, which
// are refused before the dates are looked at.
INSTANTIATE_TEST_SUITE_P(
    Periods, ShiftRefuses,
    testing::Values(RefusedShiftRow{"3000-12-31", {.days = 1}, kAfter},
                    RefusedShiftRow{"3000-12-01", {.months = 1}, kAfter},
                    RefusedShiftRow{"2999-12-31", {.years = 1, .days = 1}, kAfter},
                    RefusedShiftRow{"0001-01-01", {.years = 99'999}, kAfter},
                    RefusedShiftRow{"0001-01-01", {.direction = kEarlier, .days = 1}, kBefore},
                    RefusedShiftRow{"0001-01-31", {.direction = kEarlier, .months = 1}, kBefore},
                    RefusedShiftRow{"2000-01-01",
                                    {.direction = kEarlier, .weeks = 99'999, .days = 99'999},
                                    kBefore},
                    RefusedShiftRow{"3000-12-31",
                                    {.direction = kEarlier,
                                     .years = 99'999,
                                     .months = 99'999,
                                     .weeks = 99'999,
                                     .days = 99'999},
                                    kBefore},
                    RefusedShiftRow{"2024-01-01", {.years = 100'000}, kPart},
                    RefusedShiftRow{"2024-01-01", {.months = -1}, kPart},
                    RefusedShiftRow{"2024-01-01", {.weeks = INT_MIN}, kPart},
                    RefusedShiftRow{"3000-12-31", {.days = INT_MAX}, kPart}));

// The shift as the standard library makes it: its months added to the date,
// the day moved to the month's end where the month is shorter, then its days.
ShiftOutcome ChronoShift(Date from, const Period &period) {
    using namespace std::chrono;
    const int sign = period.direction == kEarlier ? -1 : 1;
    const year_month_day date = ChronoDate(from.fields());
    // Years and months become one step, so the day is cut at most once. With parts of 99,999 this
    // is 1,299,987 months, well within an int.
    const int monthsMoved = sign * (period.years * 12 + period.months);
    // The parts are not negative here, so the direction alone tells which end can be passed. Only
    // the message is set; the other members keep their defaults.
    const Refusal outside{.message = sign < 0 ? kBefore : kAfter};
    // The year reached, first, as a whole number: beyond the 16-bit years
    // std::chrono::year would not hold it.
    const int yearReached =
        static_cast<int>(date.year()) +
        FloorDivide(static_cast<int>(static_cast<unsigned>(date.month())) - 1 + monthsMoved, 12);
    // The division has to round down: January of year 1 less one month gives -1 / 12, which must
    // count as -1 to reach year 0, where truncation would stay in year 1. Returning before the
    // days are added loses nothing, as they move the same way.
    if (yearReached < 1 || yearReached > 3000) {
        return outside;
    }
    const year_month_day same = date + months{monthsMoved};
    // Adding months keeps the day number, so 31 January 2024 plus one gives 31 February, which is
    // not ok() and becomes 29 February. This must come before the conversion to sys_days, which
    // needs a real date to give the right month end.
    const year_month_day stepped = same.ok() ? same : same.year() / same.month() / last;
    // Weeks and days of 99,999 each add up to 799,992 days, about 2,190 years, so even from year
    // 3000 the year still fits the 16 bits FieldsOf narrows it to.
    const sys_days reached = sys_days{stepped} + days{sign * (period.weeks * 7 + period.days)};
    const std::optional<Date> to = Date::Of(FieldsOf(year_month_day{reached}));
    if (!to) {
        return outside;
    }
    // The flag comes from the month step alone, whatever the days did afterwards.
    return ShiftedDate{*to, !same.ok()};
}

// Mostly periods of a few units each, now and then up to the largest.
int PeriodPart(std::mt19937 &random) {
    std::uniform_int_distribution<int> few(0, 40);
    std::uniform_int_distribution<int> any(0, kLargestPeriodPart);
    // About one draw in sixteen takes the wide range, which includes both 0 and the largest part.
    return random() % 16 == 0 ? any(random) : few(random);
}

TEST(ShiftAgainstChrono, AgreesForRandomDatesAndPeriods) {
    // The fixed seed makes a failing pair come up again on a rerun with the same standard library.
    std::mt19937 random(20240131);
    std::uniform_int_distribution<SerialDay> anyDay(kFirstServedDay, kLastServedDay);
    for (int i = 0; i < 200'000; ++i) {
        // Both bounds of the distribution are included and served, which is what lets the result
        // be dereferenced unchecked.
        const Date from = *Date::OfSerialDay(anyDay(random));
        Period period{.direction = random() % 2 == 0 ? kLater : kEarlier};
        // The quarter makes the usual years 0 to 10 instead of 0 to 40, so fewer shifts leave the
        // served range on the year step.
        period.years = PeriodPart(random) / 4;
        period.months = PeriodPart(random);
        period.weeks = PeriodPart(random);
        period.days = PeriodPart(random);
        const ShiftOutcome expected = ChronoShift(from, period);
        ASSERT_EQ(Shift(from, period), expected)
            << IsoDateText(from) << ' ' << testing::PrintToString(period);
    }
}

} // namespace
} // namespace hourvane
