#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hourvane {

// The proleptic Gregorian calendar as the Date Analysis Engine uses it: the
// Gregorian leap-year rule holds for every year, also before 1583.

// The months by position, 0 for January to 11 for December, exactly as the
// Month list shows them.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The weekday names by number, 0 for Sunday to 6 for Saturday.
inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Whether the year is a leap year: a year divisible by 100 only when it is
// divisible by 400, any other year when it is divisible by 4. The tests of
// divisibility are whole-number tests of the real quotients.
bool IsLeapYear(std::int16_t year);

// The number of days of the month of that name in that year: 30 for "April",
// "June", "September" and "November", 28 or 29 for "February", and 31 for any
// other text. The names are compared exactly, case included.
std::int16_t DaysInMonth(std::string_view monthName, std::int16_t year);

// The weekday number, 0 for Sunday to 6 for Saturday, of a date given by its
// year, month position (0 to 11) and day of the month. It counts from the
// weekdays on which the months of 1999 began, one day for each year between
// the date and 1999 and one more for each leap day between them, counted in
// closed form. Defined for every existing date of every 16-bit year.
std::int16_t WeekdayOf(std::int16_t year, int monthPosition, std::int16_t day);

} // namespace hourvane
