#include "numeric/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace hourvane {
namespace {

// Ties go to the even neighbour. x - Floor(x) is exact for every finite x that
// has a fraction, so the half is judged on the value itself.
double RoundHalfEven(double x) {
    const double below = Floor(x);
    const double fraction = x - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return below + 1.0;
    }
    return below;
}

template <typename Int> std::optional<Int> ToInteger(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double rounded = RoundHalfEven(x);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

} // namespace

double Floor(double x) {
    return std::floor(x);
}

bool IsWhole(double x) {
    return Floor(x) == x;
}

double RoundTo(double x, int places) {
    if (!std::isfinite(x)) {
        return x;
    }
    // std::to_chars writes the exact decimal expansion rounded half to even,
    // and std::from_chars reads it back as the nearest double: both are exact
    // and do not depend on the C runtime's printf or strtod.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, places);
    double result = x;
    std::from_chars(buffer.data(), written.ptr, result, std::chars_format::fixed);
    return result;
}

std::optional<std::int16_t> ToInt16(double x) {
    return ToInteger<std::int16_t>(x);
}

std::optional<std::int32_t> ToInt32(double x) {
    return ToInteger<std::int32_t>(x);
}

} // namespace hourvane
