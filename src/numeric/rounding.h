#pragma once

#include <cstdint>
#include <optional>

namespace hourvane {

// The greatest whole number not above x, kept as a double so that no integer
// width limits it.
double Floor(double x);

// True exactly when x has no fractional part; there is no tolerance.
bool IsWhole(double x);

// The most decimal places RoundTo rounds to; the tools round to 6, 7 and 9.
inline constexpr int kMostRoundingPlaces = 20;

// x rounded to `places` decimal places, 0 to kMostRoundingPlaces, judged by
// the exact value the double holds: an exact half goes to the even last digit.
// The result is the double nearest to the rounded decimal. Infinities and NaN
// come back unchanged, and so does x for a number of places outside 0 to
// kMostRoundingPlaces.
double RoundTo(double x, int places);

// x rounded to the nearest whole number, an exact half to the even neighbour,
// when that fits the integer type; no result otherwise (also for infinities
// and NaN).
std::optional<std::int16_t> ToInt16(double x);
std::optional<std::int32_t> ToInt32(double x);

} // namespace hourvane
