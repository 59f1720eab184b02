#pragma once

#include "time/split_seconds.h"

namespace hourvane {

// The calculator's "+" and "x" and the Fraction Converter show at most 999
// hours; a result above that is refused with "In Excess Of 999 Hours".
inline constexpr double kMostHours = 999.0;

constexpr bool ExceedsHourLimit(const TimeParts &shown) { return shown.hours > kMostHours; }

} // namespace hourvane
