#pragma once

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_shift.h"
#include "date/date_texts.h"
#include "shared/refusal.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

namespace hourvane {

// What the date calculations' tests share: how a failing row names a date and
// the outcomes, dates written as their ISO texts, and the same dates in the
// standard library's calendar, which shares no code with the core.

inline void PrintTo(const Date &date, std::ostream *out) {
    *out << IsoDateText(date);
}

inline void PrintTo(const YearMonthDay &date, std::ostream *out) {
    *out << date.year << '-' << date.month << '-' << date.day;
}

inline void PrintTo(const Difference &d, std::ostream *out) {
    *out << d.years << " y " << d.months << " m " << d.days << " d, total " << d.totalDays << ", "
         << d.weeks << " w " << d.extraDays << " d, working " << d.workingDays;
}

inline void PrintTo(const Period &p, std::ostream *out) {
    *out << (p.direction == Direction::Earlier ? '-' : '+') << p.years << "y" << p.months << "m"
         << p.weeks << "w" << p.days << "d";
}

inline void PrintTo(const ShiftedDate &shifted, std::ostream *out) {
    *out << IsoDateText(shifted.date) << (shifted.movedToMonthEnd ? ", moved" : "");
}

inline void PrintTo(const DateFacts &facts, std::ostream *out) {
    *out << facts.weekday << ", day " << facts.dayOfYear << ", " << facts.daysLeft << " left, "
         << (facts.leapYear ? "leap year, " : "common year, ") << IsoWeekText(facts.isoWeek);
}

// The date of an ISO text that a table row holds; a text that is not one
// fails the test that uses it.
inline Date DateOf(std::string_view iso) {
    const std::optional<DateCheck> read = ReadIsoDate(iso);
    if (!read || !std::holds_alternative<Date>(*read)) {
        ADD_FAILURE() << "\"" << iso << "\" is not a date of a table row";
        return kFirstDate;
    }
    return std::get<Date>(*read);
}

inline std::chrono::year_month_day ChronoDate(YearMonthDay date) {
    return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
           std::chrono::day{static_cast<unsigned>(date.day)};
}

inline std::chrono::sys_days ChronoDays(Date date) {
    return std::chrono::sys_days{ChronoDate(date.fields())};
}

inline YearMonthDay FieldsOf(const std::chrono::year_month_day &date) {
    return {static_cast<std::int16_t>(static_cast<int>(date.year())),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

// `months` after a date by the standard library's months: the same day, or
// the month's last day where the month is shorter.
inline std::chrono::year_month_day ChronoAddMonths(const std::chrono::year_month_day &date,
                                                   int months) {
    const std::chrono::year_month_day same = date + std::chrono::months{months};
    return same.ok() ? same : same.year() / same.month() / std::chrono::last;
}

// Every date of the years 1 to `lastYear` in order, handed to `check` with
// the standard library's form of it; `check` returns false to stop.
template <typename Check> void ForEveryDate(int lastYear, Check check) {
    using namespace std::chrono;
    const sys_days last{year{lastYear} / December / 31};
    for (sys_days day{year{1} / January / 1}; day <= last; day += days{1}) {
        if (!check(year_month_day{day})) {
            return;
        }
    }
}

} // namespace hourvane
