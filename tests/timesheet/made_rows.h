#pragma once

#include "date/civil_date.h"
#include "row_printers.h"
#include "sum/sum_limits.h"
#include "timesheet/sheet_row.h"
#include "timesheet/time_of_day.h"

#include <cstdint>
#include <optional>

namespace hourvane {

// Counted rows made here rather than read from text, so that the tests of
// the rules, totals and texts hold whatever the row reader does.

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

} // namespace hourvane
