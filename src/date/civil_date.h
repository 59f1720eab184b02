#pragma once

#include "date/civil_days.h"
#include "shared/refusal.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <variant>

namespace hourvane {

// A date that exists, from 1 January of year 1 to 31 December 3000: the
// only way to make one is through a check, so every Date the calculations
// are given is one they serve. Whole days, no time of day, no time zone.
class Date {
public:
    // 1 January of year 1.
    constexpr Date() = default;

    // The date of those fields, when it exists and lies in the served years.
    static constexpr std::optional<Date> Of(YearMonthDay fields) {
        if (fields.year < kFirstServedYear || fields.year > kLastServedYear ||
            fields.month < kJanuary || fields.month > kDecember || fields.day < 1 ||
            fields.day > DaysInMonth(fields.month, fields.year)) {
            return std::nullopt;
        }
        return Date(fields);
    }

    // The date of a serial day, when it lies in the served years.
    static constexpr std::optional<Date> OfSerialDay(SerialDay day) {
        if (day < kFirstServedDay || day > kLastServedDay) {
            return std::nullopt;
        }
        return Date(YearMonthDayOf(day));
    }

    constexpr std::int16_t year() const { return fields_.year; }
    constexpr int month() const { return fields_.month; }
    constexpr std::int16_t day() const { return fields_.day; }
    constexpr const YearMonthDay &fields() const { return fields_; }
    constexpr SerialDay serialDay() const { return SerialDayOf(fields_); }

    friend constexpr auto operator<=>(const Date &, const Date &) = default;

private:
    constexpr explicit Date(YearMonthDay fields)
        : fields_(fields) {}

    YearMonthDay fields_;
};

inline constexpr Date kFirstDate{};
inline constexpr Date kLastDate = *Date::OfSerialDay(kLastServedDay);
static_assert(kFirstDate.serialDay() == kFirstServedDay &&
              kLastDate.fields() == YearMonthDay{kLastServedYear, kDecember, 31});

// The served date nearest to a day read off a clock: the day itself, or
// the first or last served date for a clock set before year 1 or after
// 3000, so that today is always a date the calculations can count with. A
// month or day that makes no date (which no clock gives) gives the first.
Date NearestServedDate(long long year, int month, int day);

// A date, or why those numbers make none.
using DateCheck = std::variant<Refusal, Date>;

// The date of a year, a month (1 to 12) and a day of the month. Checked in
// that order, each refusal saying what is wrong: a year outside 1 to 3000, a
// month outside 1 to 12, a day before the 1st, or a day the month does not
// have, with the message naming the month's length. Any numbers are taken.
DateCheck MakeDate(int year, int month, int day);

} // namespace hourvane
