#pragma once

#include <cstdint>
#include <limits>

namespace hourvane {

// The Time Sum counts in whole microseconds.
inline constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
inline constexpr std::int64_t kMicrosecondsPerMinute = 60 * kMicrosecondsPerSecond;
inline constexpr std::int64_t kMicrosecondsPerHour = 60 * kMicrosecondsPerMinute;

// An entry or a total is too large once its magnitude reaches 10^9 hours.
inline constexpr std::int64_t kSumLimitSeconds = 1'000'000'000LL * 3600;
inline constexpr std::int64_t kSumLimitMicroseconds = kSumLimitSeconds * kMicrosecondsPerSecond;

// Twice the limit still fits, so one value below it may be added to another
// before the check.
static_assert(kSumLimitMicroseconds < std::numeric_limits<std::int64_t>::max() / 2);

constexpr bool IsWithinSumLimit(std::int64_t microseconds) {
    return -kSumLimitMicroseconds < microseconds && microseconds < kSumLimitMicroseconds;
}

} // namespace hourvane
