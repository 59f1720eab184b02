#include "numeric/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace hourvane {
namespace {

// The widest fixed-notation text of a double rounded to at most
// kMostRoundingPlaces places: a sign, the 309 whole digits of the largest
// double (its power of ten is 308), a period and the places.
constexpr int kLargestWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
static_assert(kLargestWholeDigits == 309);
constexpr std::size_t kWidestFixedText = 1 + kLargestWholeDigits + 1 + kMostRoundingPlaces;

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
    // A negative count would make std::to_chars fall back to 6 places.
    if (!std::isfinite(x) || places < 0 || places > kMostRoundingPlaces) {
        return x;
    }
    // std::to_chars writes the exact decimal expansion rounded half to even,
    // and std::from_chars reads it back as the nearest double: both are exact
    // and do not depend on the C runtime's printf or strtod.
    std::array<char, kWidestFixedText> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, places);
    // The buffer holds the widest text, so neither step fails; should one,
    // x is kept rather than a value read from a cut or partial text.
    if (written.ec != std::errc{}) {
        return x;
    }
    double result = x;
    if (std::from_chars(buffer.data(), written.ptr, result, std::chars_format::fixed).ec !=
        std::errc{}) {
        return x;
    }
    return result;
}

std::optional<std::int16_t> ToInt16(double x) {
    return ToInteger<std::int16_t>(x);
}

std::optional<std::int32_t> ToInt32(double x) {
    return ToInteger<std::int32_t>(x);
}

} // namespace hourvane
