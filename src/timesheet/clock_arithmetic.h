#pragma once

#include "timesheet/time_of_day.h"

#include <cstdint>
#include <string>

namespace hourvane {

// A time of day for clock arithmetic: ReadTimeOfDay's forms but "24:00",
// which only ends a timesheet's row (refused with its shape read).
TimeCheck ReadClockTime(std::string_view text);

// A time of day reached by clock arithmetic: the microseconds from
// midnight, and the whole days passed on the way, by floor (-1 for a time
// on the day before).
struct ClockReading {
    std::int64_t microsecondsOfDay = 0; // [0, 24 h)
    std::int64_t days = 0;

    friend bool operator==(const ClockReading &, const ClockReading &) = default;
};

// A time of day plus a signed duration in microseconds, below 10^9 hours
// in magnitude ("22:30" + 7 h 45 min is 06:15 a day on; "0:30" - 1 h is
// 23:30 a day before).
ClockReading AddToClock(TimeOfDay time, std::int64_t microseconds);

// The forward span from one time of day to another, in microseconds:
// crossing midnight when `to` is earlier, 0 when they are equal.
std::int64_t SpanBetween(TimeOfDay from, TimeOfDay to);

// A time of day as "HH:MM:SS", then a period and the microseconds without
// trailing zeros when the seconds are not whole: "09:05:00", "23:59:59.5".
// Microseconds from 0 to 24 h, which is "24:00:00", the end of the day.
std::string ShowTimeOfDay(std::int64_t microsecondsOfDay);

// A day offset: "0", "+1", "-1", "+2".
std::string ShowDayOffset(std::int64_t days);

} // namespace hourvane
