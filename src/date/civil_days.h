#pragma once

#include "date/calendar.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace hourvane {

// Dates as serial numbers of days, the ground of the date calculations, in
// the proleptic Gregorian calendar of the Date Analysis Engine. Modelled on
// Howard Hinnant's days_from_civil and civil_from_days, but built on the
// calendar's own rules (IsLeapYear, LeapYearsThrough, DaysInMonth), so that
// no month's length and no leap rule is written a second time.

// A date's fields as numbers. Nothing here checks that the date exists: each
// function below states the dates it is valid for, and Date (civil_date.h)
// is the type for a date known to exist.
struct YearMonthDay {
    std::int16_t year = 1;
    int month = kJanuary;
    std::int16_t day = 1;

    // Chronological, as the fields are compared year first.
    friend constexpr auto operator<=>(const YearMonthDay &, const YearMonthDay &) = default;
};

// The days from 1 January of year 1 to a date: 0 for that day itself.
using SerialDay = std::int32_t;

// The years the date calculations serve.
inline constexpr std::int16_t kFirstServedYear = 1;
inline constexpr std::int16_t kLastServedYear = 3000;
// The arithmetic below holds one year further: an inclusive count ends on
// the day after its end date, which for 31 December 3000 lies in 3001.
inline constexpr std::int16_t kLastCountedYear = kLastServedYear + 1;

namespace civil_days_detail {

// A common year and a leap year, whose months stand for those of every year.
inline constexpr std::int16_t kCommonYear = 1;
inline constexpr std::int16_t kLeapYear = 4;
static_assert(!IsLeapYear(kCommonYear) && IsLeapYear(kLeapYear));

// The days of a year before the first of each month, at the month's number
// less one (January at 0), and after December the year's length.
using MonthStarts = std::array<int, kDecember - kJanuary + 2>;

constexpr std::size_t StartOf(int month) {
    return static_cast<std::size_t>(month - kJanuary);
}

constexpr MonthStarts MonthStartsOf(std::int16_t year) {
    MonthStarts starts{};
    for (int month = kJanuary; month <= kDecember; ++month) {
        starts[StartOf(month + 1)] = starts[StartOf(month)] + DaysInMonth(month, year); // [31, 366]
    }
    return starts;
}

// [0] for a common year, [1] for a leap year.
inline constexpr std::array<MonthStarts, 2> kMonthStarts{MonthStartsOf(kCommonYear),
                                                         MonthStartsOf(kLeapYear)};

} // namespace civil_days_detail

// The days of `year` before the first of `month`, 1 to 12; month 13 gives
// the year's length. Valid for every 16-bit year.
constexpr int DaysBeforeMonth(int month, std::int16_t year) {
    const auto &starts = civil_days_detail::kMonthStarts.at(IsLeapYear(year) ? 1 : 0);
    return starts.at(civil_days_detail::StartOf(month)); // [0, 366]
}

// 365 or 366.
constexpr int DaysInYear(std::int16_t year) {
    return DaysBeforeMonth(kDecember + 1, year);
}

inline constexpr int kDaysOfCommonYear = DaysInYear(civil_days_detail::kCommonYear);

// The days before 1 January of `year`, 1 to kLastCountedYear + 1.
constexpr SerialDay DaysBeforeYear(int year) {
    const int yearsBefore = year - kFirstServedYear;                        // [0, 3001]
    return yearsBefore * kDaysOfCommonYear + LeapYearsThrough(yearsBefore); // [0, 1096092]
}

// The Gregorian calendar repeats itself every 400 years, of 146,097 days.
inline constexpr int kYearsOfCycle = 400;
inline constexpr SerialDay kDaysOfCycle = DaysBeforeYear(kFirstServedYear + kYearsOfCycle);
static_assert(kDaysOfCycle == 146'097);

// The day of the year, 1 to 366, of an existing date of any 16-bit year.
constexpr int DayOfYear(YearMonthDay date) {
    return DaysBeforeMonth(date.month, date.year) + date.day; // [1, 366]
}

// The serial day of an existing date of the years 1 to kLastCountedYear.
constexpr SerialDay SerialDayOf(YearMonthDay date) {
    const int daysBefore = DayOfYear(date) - 1;    // [0, 365]
    return DaysBeforeYear(date.year) + daysBefore; // [0, 1096091]
}

// The serial days of the first and last date served, and the last day the
// arithmetic holds for.
inline constexpr SerialDay kFirstServedDay = 0;
inline constexpr SerialDay kLastServedDay = SerialDayOf({kLastServedYear, kDecember, 31});
inline constexpr SerialDay kLastCountedDay = SerialDayOf({kLastCountedYear, kDecember, 31});
static_assert(kLastServedDay + 1 == 1'095'727); // the days of the years 1 to 3000

namespace civil_days_detail {

// The month YearMonthDayOf first guesses for a day of the year (0 first).
constexpr int GuessedMonth(int dayOfYear) {
    return dayOfYear / kLongestMonth + kJanuary;
}

// For both kinds of year, the guess for the first and the last day of each
// month is that month or the one before (the guess only grows with the day).
constexpr bool MonthGuessesHold() {
    for (const MonthStarts &starts : kMonthStarts) {
        for (int month = kJanuary; month <= kDecember; ++month) {
            for (const int dayOfYear : {starts[StartOf(month)], starts[StartOf(month + 1)] - 1}) {
                const int guess = GuessedMonth(dayOfYear);
                if (guess != month && guess != month - 1) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(MonthGuessesHold());

} // namespace civil_days_detail

// The date of a serial day from kFirstServedDay to kLastCountedDay.
//
// The year is first estimated at the average year of the 400-year cycle.
// The days before a year y differ from (y - 1) times that average by the
// roundings of the leap-year count, which lie in (-2, 1) days; so the
// estimate is the year or one of its neighbours, and one step mends it.
// Within the year, the days before a month fall short of 31 days for each
// month before it by at most 7, so a 31-day estimate is the month or the one
// before (checked for every month above).
constexpr YearMonthDay YearMonthDayOf(SerialDay day) {
    static_assert(kLastCountedDay <= std::numeric_limits<SerialDay>::max() / kYearsOfCycle);
    int year = day * kYearsOfCycle / kDaysOfCycle + kFirstServedYear; // [1, 3002], within one
    if (day < DaysBeforeYear(year)) {
        --year;
    } else if (day >= DaysBeforeYear(year + 1)) {
        ++year;
    }
    const auto y = static_cast<std::int16_t>(year);         // [1, 3001]
    const int dayOfYear = day - DaysBeforeYear(year);       // [0, 365]
    int month = civil_days_detail::GuessedMonth(dayOfYear); // [1, 12], the month or the one before
    if (dayOfYear >= DaysBeforeMonth(month + 1, y)) {
        ++month;
    }
    const int dayOfMonth = dayOfYear - DaysBeforeMonth(month, y) + 1; // [1, 31]
    return {y, month, static_cast<std::int16_t>(dayOfMonth)};
}

// 1 January of year 1, serial day 0, was a Monday.
inline constexpr int kFirstServedDayWeekday = 1;

// The weekday number, 0 for Sunday to 6 for Saturday (as kWeekdayNames), of
// a serial day from kFirstServedDay to kLastCountedDay. The date
// calculations' one weekday rule; the Date Analysis Engine keeps its own
// (calendar.h), which a test holds to this one on every date.
constexpr int DayOfWeek(SerialDay day) {
    return (day + kFirstServedDayWeekday) % kDaysOfWeek; // [0, 6]
}
static_assert(DayOfWeek(SerialDayOf({2000, kJanuary, 1})) == 6); // a Saturday

// Months counted from year 1: January of year 1 is 12, so that the year is
// the count divided by 12 and the month its remainder plus one.
constexpr int MonthCount(YearMonthDay date) {
    return date.year * 12 + date.month - kJanuary; // [12, 36023]
}

// `months` (of either sign) after an existing date: the same day of the
// month, or the month's last day when it is shorter (31 January plus one
// month is 28 or 29 February). Valid when the month reached lies in the years
// 1 to kLastCountedYear.
constexpr YearMonthDay AddMonths(YearMonthDay date, int months) {
    const int count = MonthCount(date) + months;             // [12, 36023]
    const auto year = static_cast<std::int16_t>(count / 12); // [1, 3001]
    const int month = count % 12 + kJanuary;                 // [1, 12]
    const std::int16_t length = DaysInMonth(month, year);    // [28, 31]
    return {year, month, date.day < length ? date.day : length};
}

} // namespace hourvane
