#pragma once

#include "shared/time_texts.h"
#include "sum/exact_sum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hourvane {

// A duration as h:mm:ss: "[-]H:MM:SS", the hours neither wrapped at 24 nor
// padded, minutes and seconds of two digits, then a period and the
// microseconds without trailing zeros when the seconds are not whole
// ("7:16:15", "-0:01:30", "27:22:03.5"). ReadSumLine reads it back exactly.
std::string ShowClock(std::int64_t microseconds);

// The unit a total is shown in besides h:mm:ss.
enum class TotalUnit { Hours, Minutes, Seconds };

// A duration as a decimal number of hours, minutes or seconds, rounded half
// away from zero to six places (exact for seconds), without trailing zeros or
// a trailing period, and never "-0": "7.270833", "1.5", "5400", "0".
std::string ShowIn(std::int64_t microseconds, TotalUnit unit);

// Everything the Time Sum shows of its total.
struct SumTexts {
    std::string total;     // h:mm:ss
    std::string inHours;   // 6 places
    std::string inMinutes; // 6 places
    std::string inSeconds; // exact
    std::string linesCounted;
    std::optional<std::string> average; // h:mm:ss; none when nothing is counted

    friend bool operator==(const SumTexts &, const SumTexts &) = default;
};

// The texts of a sum; none when its total is too large, which shows no
// numbers at all.
std::optional<SumTexts> ShowSum(const ExactSum &sum);

// What stands for the total while it is too large, beside no number at all.
inline constexpr const char *kTooLargeTotal = "too large";

// A total as the texts of a time set's hours, minutes and seconds fields
// ("27", "22", "3.5"), minutes and seconds below 60; none for a negative
// total, which no time set holds.
std::optional<ShownTime> ShowAsTimeSet(std::int64_t microseconds);

} // namespace hourvane
