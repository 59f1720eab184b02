#include "date/calendar.h"

#include "numeric/rounding.h"

#include <cstdlib>

namespace hourvane {
namespace {

constexpr std::int16_t kReferenceYear = 1999;

// The weekday of the first day of each month of 1999, a common year.
constexpr std::array<int, 12> kFirstWeekdayOf1999{5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3};

constexpr int kJanuary = 0;
constexpr int kFebruary = 1;

// n / d rounded down, for d > 0: C++ division truncates towards zero.
constexpr int FloorDivide(int n, int d) {
    const int quotient = n / d;
    return n % d != 0 && n < 0 ? quotient - 1 : quotient;
}

// The Gregorian leap years from year 1 to `year`: every fourth year, less
// every hundredth, plus every four hundredth. Rounded down, the count goes on
// below year 1 (year 0 is a leap year, and the count is negative there), so
// that LeapYearsThrough(b) - LeapYearsThrough(a) is the number of leap years
// after year a up to year b for any a <= b.
constexpr int LeapYearsThrough(int year) {
    return FloorDivide(year, 4) - FloorDivide(year, 100) + FloorDivide(year, 400);
}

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
int LeapDaysBetween(int year, int monthPosition) {
    const bool beforeMarch = monthPosition == kJanuary || monthPosition == kFebruary;
    const bool forward = year >= kReferenceYear;
    const int otherYears = forward
                               ? LeapYearsThrough(year - 1) - LeapYearsThrough(kReferenceYear - 1)
                               : LeapYearsThrough(kReferenceYear) - LeapYearsThrough(year);
    const bool ownLeapDayCounts = forward ? !beforeMarch : beforeMarch;
    return otherYears + (ownLeapDayCounts && IsLeapYear(static_cast<std::int16_t>(year)) ? 1 : 0);
}

} // namespace

bool IsLeapYear(std::int16_t year) {
    const double y = year;
    return IsWhole(y / 100.0) ? IsWhole(y / 400.0) : IsWhole(y / 4.0);
}

std::int16_t DaysInMonth(std::string_view monthName, std::int16_t year) {
    if (monthName == "February") {
        return IsLeapYear(year) ? 29 : 28;
    }
    if (monthName == "April" || monthName == "June" || monthName == "September" ||
        monthName == "November") {
        return 30;
    }
    return 31;
}

std::int16_t WeekdayOf(std::int16_t year, int monthPosition, std::int16_t day) {
    // Counted in int, which holds every step for any 16-bit year and day; the
    // ranges are those of the dates from year 1 to 3000.
    const auto month = static_cast<std::size_t>(monthPosition);
    const int firstOfMonth1999 = kFirstWeekdayOf1999.at(month);      // [0, 6]
    const int daysAfterFirst = std::abs(day - 1);                    // [0, 30]
    const int sameDay1999 = (firstOfMonth1999 + daysAfterFirst) % 7; // [0, 6]
    const int yearsApart = std::abs(year - kReferenceYear);          // [0, 1998]
    const int leapDays = LeapDaysBetween(year, monthPosition);       // [0, 484]
    // One weekday on for each year apart, and one more for each leap day.
    const int shift = (yearsApart + leapDays) % 7; // [0, 6]
    const int weekday = year >= kReferenceYear ? (sameDay1999 + shift) % 7
                                               : (sameDay1999 - shift + 7) % 7; // [0, 6]
    return static_cast<std::int16_t>(weekday);
}

} // namespace hourvane
