#include "timesheet/clock_arithmetic.h"

namespace hourvane {

TimeCheck ReadClockTime(std::string_view text) {
    return ReadTimeOfDay(text);
}

ClockReading AddToClock(TimeOfDay, std::int64_t) {
    return {};
}

std::int64_t SpanBetween(TimeOfDay, TimeOfDay) {
    return 0;
}

std::string ShowTimeOfDay(std::int64_t) {
    return {};
}

std::string ShowDayOffset(std::int64_t) {
    return {};
}

} // namespace hourvane
