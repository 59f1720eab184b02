#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace hourvane {

// The proleptic Gregorian calendar as the Date Analysis Engine uses it: the
// Gregorian leap-year rule holds for every year, also before 1583.
//
// Months are numbered 1 for January to 12 for December throughout the core.
// The Month list holds them at positions 0 to 11: where the list is read,
// MonthOfItem turns the position into the month's number, and a month's name
// (MonthName) is used only where a text is read or shown.

inline constexpr int kJanuary = 1;
inline constexpr int kFebruary = 2;
inline constexpr int kDecember = 12;

// The month names by list position, 0 for January to 11 for December,
// exactly as the Month list shows them.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr int kDaysOfWeek = 7;

// The weekday names by number, 0 for Sunday to 6 for Saturday.
inline constexpr std::array<std::string_view, kDaysOfWeek> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// No month has more days than this; the Day list and the calendar grid are
// sized by it.
inline constexpr std::int16_t kLongestMonth = 31;

// The month at a position of the Month list. A position outside the list is a
// programming error (std::out_of_range).
constexpr int MonthOfItem(std::size_t position) {
    if (position >= kMonthNames.size()) {
        throw std::out_of_range("no such Month item");
    }
    return static_cast<int>(position) + kJanuary;
}

// The name the Month list shows for a month, 1 to 12. Another number is a
// programming error (std::out_of_range).
constexpr std::string_view MonthName(int month) {
    return kMonthNames.at(static_cast<std::size_t>(month - kJanuary));
}

// Whether the year is a leap year: a year divisible by 100 only when it is
// divisible by 400, any other year when it is divisible by 4. Valid for every
// 16-bit year; years from 0 down follow the same rule (year 0 is 1 BC, a leap
// year).
//
// The rule is stated as whole-number tests of the real quotients year / 100,
// year / 400 and year / 4. For a 16-bit year each such quotient is whole
// exactly when the remainder is 0: a quotient that is not whole lies at least
// 1/400 from the nearest whole number, while the rounding of a quotient below
// 2^13 is at most 2^-40. So the test is made on the remainders, which a
// constant expression can evaluate.
constexpr bool IsLeapYear(std::int16_t year) {
    return year % 100 == 0 ? year % 400 == 0 : year % 4 == 0;
}

// n / d rounded down, for d > 0: C++ division truncates towards zero.
constexpr int FloorDivide(int n, int d) {
    const int quotient = n / d;
    return n % d != 0 && n < 0 ? quotient - 1 : quotient;
}

// The Gregorian leap years from year 1 to `year`, the leap-year rule counted
// in closed form: every fourth year, less every hundredth, plus every four
// hundredth. Rounded down, the count goes on below year 1 (year 0 is a leap
// year, and the count is negative there), so that LeapYearsThrough(b) -
// LeapYearsThrough(a) is the number of leap years after year a up to year b
// for any a <= b. Valid for every 16-bit year.
constexpr int LeapYearsThrough(int year) {
    return FloorDivide(year, 4) - FloorDivide(year, 100) + FloorDivide(year, 400);
}

// The number of days of a month, 1 to 12, in a year: 28 or 29 for February,
// by the leap-year rule, and 30 or 31 for the others. Valid for every month
// number and every 16-bit year; another month number is a programming error
// (std::out_of_range).
constexpr std::int16_t DaysInMonth(int month, std::int16_t year) {
    // The months of a common year, January first.
    constexpr std::array<std::int16_t, 12> kCommonYear{31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
    static_assert(std::ranges::max(kCommonYear) == kLongestMonth);
    if (month == kFebruary && IsLeapYear(year)) {
        return 29;
    }
    return kCommonYear.at(static_cast<std::size_t>(month - kJanuary));
}

// The weekday number, 0 for Sunday to 6 for Saturday, of a date given by its
// year, month (1 to 12) and day of the month. It counts from the weekdays on
// which the months of 1999 began, one day for each year between the date and
// 1999 and one more for each leap day between them, counted in closed form.
// Valid for every existing date of every 16-bit year; a month number outside
// 1 to 12 is a programming error (std::out_of_range).
std::int16_t WeekdayOf(std::int16_t year, int month, std::int16_t day);

} // namespace hourvane
