/*
 * Moves a date by a period in two steps, months then days, and refuses a result outside the served
 * dates instead of clamping it. The parts are checked before any arithmetic, since the
 * static_asserts rule out overflow only for parts up to kLargestPeriodPart.
 */
#include "date/date_shift.h"

#include "shared/messages.h"

#include <limits>
#include <optional>

namespace hourvane {
namespace {

constexpr int kMonthsOfYear = 12;

// The largest period, in months or in days, taken from or added to any
// served date stays within an int.
static_assert(kLargestPeriodPart * (kMonthsOfYear + 1) <=
              std::numeric_limits<int>::max() - MonthCount(kLastDate.fields()));
static_assert(kLargestPeriodPart * (kDaysOfWeek + 1) <=
              std::numeric_limits<int>::max() - kLastServedDay);

constexpr bool IsPeriodPart(int count) {
    return count >= 0 && count <= kLargestPeriodPart;
}

} // namespace

ShiftOutcome Shift(Date from, const Period &period) {
    if (!IsPeriodPart(period.years) || !IsPeriodPart(period.months) ||
        !IsPeriodPart(period.weeks) || !IsPeriodPart(period.days)) {
        return Refusal{.message = kPeriodPartFrom0To99999};
    }
    const int sign = period.direction == Direction::Earlier ? -1 : 1;
    const Refusal outside{.message = sign < 0 ? kBeforeTheFirstDate : kAfterTheLastDate};

    const int months = sign * (period.years * kMonthsOfYear + period.months); // [-1299987, 1299987]
    const int monthReached = MonthCount(from.fields()) + months;              // [-1299975, 1336011]
    // Checked before AddMonths, which needs a month in its valid years. No reachable date is lost:
    // the weeks and days share the months' sign, so they could not bring the date back.
    if (monthReached < MonthCount(kFirstDate.fields()) ||
        monthReached > MonthCount(kLastDate.fields())) {
        return outside;
    }
    const YearMonthDay stepped = AddMonths(from.fields(), months);

    const int days = sign * (period.weeks * kDaysOfWeek + period.days); // [-799992, 799992]
    const std::optional<Date> reached = Date::OfSerialDay(SerialDayOf(stepped) + days);
    if (!reached) {
        return outside;
    }
    // Compares the day after the first step: 31 January plus one month and three days still
    // reports the move.
    return ShiftedDate{*reached, stepped.day != from.day()};
}

} // namespace hourvane
