#pragma once

#include <cstdint>

namespace hourvane {

// A time of hours, minutes and seconds as one number of seconds: the hours
// and minutes in seconds, then the seconds, added left to right, each step
// one double operation. Every tool that totals a time set calls this, so all
// of them give the same double for the same set.
constexpr double TotalSeconds(double hours, double minutes, double seconds) {
    return (hours * 3600.0 + minutes * 60.0) + seconds;
}

// The same rule for whole hours and minutes, exactly in integers, as the
// calculator's "+" totals its sums. Any 32-bit hours and minutes fit: the
// magnitude is at most 2^31 * 3600 + 2^31 * 60, below 2^43.
constexpr std::int64_t WholeSeconds(std::int32_t hours, std::int32_t minutes) {
    return std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60;
}

} // namespace hourvane
