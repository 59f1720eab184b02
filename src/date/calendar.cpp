#include "date/calendar.h"

#include <cstdlib>

namespace hourvane {
namespace {

constexpr std::int16_t kReferenceYear = 1999;

// The weekday of the first day of each month of 1999, January first: 1
// January 1999 was a Friday, and each month begins as many weekdays on from
// the one before as that one has days.
constexpr std::array<int, 12> kFirstWeekdayOf1999 = [] {
    std::array<int, 12> first{5};
    for (std::size_t i = 1; i < first.size(); ++i) {
        const int before = MonthOfItem(i - 1);
        first[i] = (first[i - 1] + DaysInMonth(before, kReferenceYear)) % kDaysOfWeek; // [0, 6]
    }
    return first;
}();

// The leap days (29 February) between the date in `year` and the same month
// and day in 1999. Defined as a walk over every year from the date's year to
// 1999, both ends included, counting each leap year; the date's own leap day
// counts only when it lies between the two dates: before the date (from
// March on) going forward to it from 1999, after the date (January and
// February) going back. 1999 itself is a common year.
//
// The walk's count in closed form: for a year from 1999 on, the leap years
// from 1999 to the year before the date's, and for an earlier year those
// after the date's year up to 1999; then the date's own leap day by the rule
// above. The test of every date from year 1 to 3000 against the standard
// library's calendar holds it to the walk's results.
int LeapDaysBetween(int year, int month) {
    const bool beforeMarch = month == kJanuary || month == kFebruary;
    const bool forward = year >= kReferenceYear;
    const int otherYears = forward
                               ? LeapYearsThrough(year - 1) - LeapYearsThrough(kReferenceYear - 1)
                               : LeapYearsThrough(kReferenceYear) - LeapYearsThrough(year);
    const bool ownLeapDayCounts = forward ? !beforeMarch : beforeMarch;
    return otherYears + (ownLeapDayCounts && IsLeapYear(static_cast<std::int16_t>(year)) ? 1 : 0);
}

} // namespace

std::int16_t WeekdayOf(std::int16_t year, int month, std::int16_t day) {
    // Counted in int, which holds every step for any 16-bit year and day; the
    // ranges are those of the dates from year 1 to 3000.
    const int firstOfMonth1999 =
        kFirstWeekdayOf1999.at(static_cast<std::size_t>(month - kJanuary));    // [0, 6]
    const int daysAfterFirst = std::abs(day - 1);                              // [0, 30]
    const int sameDay1999 = (firstOfMonth1999 + daysAfterFirst) % kDaysOfWeek; // [0, 6]
    const int yearsApart = std::abs(year - kReferenceYear);                    // [0, 1998]
    const int leapDays = LeapDaysBetween(year, month);                         // [0, 484]
    // One weekday on for each year apart, and one more for each leap day.
    const int shift = (yearsApart + leapDays) % kDaysOfWeek; // [0, 6]
    const int weekday = year >= kReferenceYear
                            ? (sameDay1999 + shift) % kDaysOfWeek
                            : (sameDay1999 - shift + kDaysOfWeek) % kDaysOfWeek; // [0, 6]
    return static_cast<std::int16_t>(weekday);
}

} // namespace hourvane
