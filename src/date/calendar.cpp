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

bool IsLeap(int year) {
    return LeapYearCheck(static_cast<std::int16_t>(year)) == 1;
}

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
    return otherYears + (ownLeapDayCounts && IsLeap(year) ? 1 : 0);
}

} // namespace

std::int16_t LeapYearCheck(std::int16_t testYear) {
    const double year = testYear;
    const bool leap = IsWhole(year / 100.0) ? IsWhole(year / 400.0) : IsWhole(year / 4.0);
    return leap ? 1 : 0;
}

std::int16_t Limits(std::string_view tempMonth, std::int16_t testYear) {
    std::int16_t days = 31;
    if (tempMonth == "April" || tempMonth == "June" || tempMonth == "September" ||
        tempMonth == "November") {
        days = 30;
    }
    if (tempMonth == "February") {
        days = LeapYearCheck(testYear) == 1 ? 29 : 28;
    }
    return days;
}

std::int16_t WeekdayOf(std::int16_t year, int monthPosition, std::int16_t day) {
    // Counted in int, which holds every step for any 16-bit year and day.
    const int b = kFirstWeekdayOf1999.at(static_cast<std::size_t>(monthPosition));
    const int c = std::abs(day - 1);
    const int a = std::abs(year - kReferenceYear);
    const int k = LeapDaysBetween(year, monthPosition);
    const int e = (b + c) % 7; // the weekday of the same day in 1999
    const int f = (a + k) % 7; // one day a year, one more for each leap day
    const int weekday = year >= kReferenceYear ? (e + f) % 7 : (e - f + 7) % 7;
    return static_cast<std::int16_t>(weekday);
}

} // namespace hourvane
