#pragma once

#include "date/civil_date.h"
#include "sum/sum_limits.h"
#include "timesheet/sheet_row.h"
#include "timesheet/time_of_day.h"

#include <cstdint>
#include <optional>

namespace hourvane {

// Counted rows made here rather than read from text, so that the tests of
// the rules, totals and texts hold whatever the row reader does.

// A duration written as hours, minutes, seconds and microseconds.
constexpr std::int64_t Hms(std::int64_t hours, std::int64_t minutes, std::int64_t seconds = 0,
                           std::int64_t microseconds = 0) {
    return hours * kMicrosecondsPerHour + minutes * kMicrosecondsPerMinute +
           seconds * kMicrosecondsPerSecond + microseconds;
}

constexpr TimeOfDay At(std::int32_t hours, std::int32_t minutes, std::int32_t seconds = 0) {
    return {hours * 3600 + minutes * 60 + seconds};
}

// A date that exists.
constexpr Date On(std::int16_t year, int month, std::int16_t day) {
    return *Date::Of({year, month, day});
}

// A row as the reader gives it: the span from in to out, across midnight
// when out is earlier, less the break.
constexpr SheetRow MadeRow(std::optional<Date> date, TimeOfDay in, TimeOfDay out,
                           std::optional<std::int64_t> breakTime = std::nullopt) {
    const bool nextDay = out < in;
    const std::int64_t span =
        (out.seconds + (nextDay ? kSecondsPerDay : 0) - in.seconds) * kMicrosecondsPerSecond;
    return {.date = date,
            .in = in,
            .out = out,
            .breakMicroseconds = breakTime,
            .worked = span - breakTime.value_or(0),
            .nextDay = nextDay};
}

// A row of the given worked time from midnight, for the totals, which
// read only a row's date and worked time.
constexpr SheetRow Worked(std::optional<Date> date, std::int64_t worked) {
    const std::int64_t seconds = worked / kMicrosecondsPerSecond;
    return {.date = date,
            .in = At(0, 0),
            .out = TimeOfDay{static_cast<std::int32_t>(seconds)},
            .breakMicroseconds = std::nullopt,
            .worked = worked,
            .nextDay = false};
}

} // namespace hourvane
