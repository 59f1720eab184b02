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

// The leap days (29 February) between the date in `year` and the same month
// and day in 1999, found by walking every year from the date's year to 1999.
// The date's own leap day counts only when it lies between the two dates:
// before the date (from March on) going forward to it from 1999, after the
// date (January and February) going back.
int LeapDaysBetween(int year, int monthPosition) {
    const bool beforeMarch = monthPosition == kJanuary || monthPosition == kFebruary;
    const int step = year >= kReferenceYear ? -1 : 1;
    const bool ownLeapDayCounts = year >= kReferenceYear ? !beforeMarch : beforeMarch;
    int leapDays = 0;
    for (int y = year;; y += step) {
        if (IsLeap(y) && (y != year || ownLeapDayCounts)) {
            ++leapDays;
        }
        if (y == kReferenceYear) {
            break;
        }
    }
    return leapDays;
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
