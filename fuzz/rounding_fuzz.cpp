// Any double, as bits, and a number of places: RoundTo gives the double
// nearest to the exact decimal rounding, ToInt16 and ToInt32 the whole number
// nearest (halves to even) exactly when it fits, Floor and IsWhole agree.

#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/rounding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

using hourvane::Floor;
using hourvane::IsWhole;
using hourvane::RoundTo;
using hourvane::ToInt16;
using hourvane::ToInt32;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

std::string Describe(double x, int places) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g to %d places", x, places);
    return text;
}

// The C library's printf writes the exact decimal expansion rounded half to
// even, and strtod reads the nearest double: an independent RoundTo.
double ReferenceRound(double x, int places) {
    std::string text(400, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*f", places, x);
    text.resize(static_cast<std::size_t>(length));
    return std::strtod(text.c_str(), nullptr);
}

template <typename Int> void RequireIntegerConversion(std::optional<Int> converted, double x) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double nearest = std::nearbyint(x);
    const bool fits = std::isfinite(x) && nearest >= std::numeric_limits<Int>::min() &&
                      nearest <= std::numeric_limits<Int>::max();
    Require(converted.has_value() == fits, "an integer conversion succeeds exactly when it fits",
            Describe(x, 0));
    if (fits) {
        Require(static_cast<double>(*converted) == nearest,
                "an integer conversion gives the nearest whole number", Describe(x, 0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const int places = input.takeChoice(18);
    const double x = input.takeDouble();

    RequireIntegerConversion(ToInt16(x), x);
    RequireIntegerConversion(ToInt32(x), x);
    if (!std::isfinite(x)) {
        Require(std::isnan(RoundTo(x, places)) == std::isnan(x) &&
                    (std::isnan(x) || RoundTo(x, places) == x),
                "RoundTo leaves infinities and NaN as they are", Describe(x, places));
        return 0;
    }

    const double floor = Floor(x);
    Require(floor <= x && (floor == x || floor + 1.0 > x) && std::floor(floor) == floor,
            "Floor is the greatest whole number not above x", Describe(x, 0));
    Require(IsWhole(x) == (floor == x), "IsWhole exactly when Floor leaves x", Describe(x, 0));

    const double rounded = RoundTo(x, places);
    Require(rounded == ReferenceRound(x, places), "RoundTo is the nearest double to the rounding",
            Describe(x, places));
    // Half a unit of the last place, plus the final rounding to a double.
    const long double moved = std::fabs(static_cast<long double>(rounded) - x);
    const long double bound = 0.5L * std::pow(10.0L, -places) + std::fabs(x) * 1.2e-16L;
    Require(moved <= bound, "RoundTo moves x by at most half a unit of the last place",
            Describe(x, places));
    return 0;
}
