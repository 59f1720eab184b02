// ReadNumber beside the C library's strtod and std::from_chars, ShowNumber
// beside snprintf("%.15G") and std::to_chars with 15 significant digits, and
// RoundTo beside printf-and-strtod and a scaled nearbyint, each over a mix of
// the texts and values the tools meet.

#include "figures.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "numeric/show_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hourvane::bench {
namespace {

// Field texts as users type them: whole and fractional numbers, empty and
// non-numeric fields, exponents, radix prefixes and a time with a colon.
const std::array<std::string, 14> kFieldTexts = {
    "1.5", "59.99", "12.345", "",     "abc",         "1E+20", "&HFF",
    "30",  "45",    "-2.5",   "1:30", "0.000277778", "100",   "2.5E-06",
};

// Results as the tools show them: seconds, hours, fractions of an hour, a
// repeating fraction and the exponent forms.
constexpr std::array<double, 14> kShownValues = {
    0.0,       59.0,      1.5,  30.5,      0.000277778, 12.3456789, 103656339.0,
    1.0 / 3.0, 0.1 + 0.2, 1e20, 2.778e-06, 59.9999999,  3600.0,     -0.25,
};

struct Rounding {
    double x;
    int places;
};

// The seconds and results the tools round to 6, 7 and 9 places.
constexpr std::array<Rounding, 6> kRoundings = {{
    {59.99999999997, 6},
    {45.0, 7},
    {1.0 / 3600.0, 9},
    {0.00390625, 7},
    {15.123456789, 7},
    {27.5000004, 6},
}};

void ReadNumberMix(benchmark::State &state) {
    Cycle texts(kFieldTexts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadNumber(texts.next()));
    }
}

void StrtodMix(benchmark::State &state) {
    Cycle texts(kFieldTexts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts.next().c_str(), nullptr));
    }
}

void FromCharsMix(benchmark::State &state) {
    Cycle texts(kFieldTexts);
    for (auto _ : state) {
        const std::string &text = texts.next();
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}

void ShowNumberMix(benchmark::State &state) {
    Cycle values(kShownValues);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShowNumber(values.next()));
    }
}

void SnprintfMix(benchmark::State &state) {
    Cycle values(kShownValues);
    char text[40];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15G", values.next()));
        benchmark::ClobberMemory();
    }
}

void ToCharsMix(benchmark::State &state) {
    Cycle values(kShownValues);
    char text[40];
    for (auto _ : state) {
        const auto written =
            std::to_chars(text, text + sizeof text, values.next(), std::chars_format::general, 15);
        benchmark::DoNotOptimize(written.ptr);
        benchmark::ClobberMemory();
    }
}

void RoundToMix(benchmark::State &state) {
    Cycle roundings(kRoundings);
    for (auto _ : state) {
        const Rounding &r = roundings.next();
        benchmark::DoNotOptimize(RoundTo(r.x, r.places));
    }
}

void PrintfStrtodMix(benchmark::State &state) {
    Cycle roundings(kRoundings);
    char text[400];
    for (auto _ : state) {
        const Rounding &r = roundings.next();
        std::snprintf(text, sizeof text, "%.*f", r.places, r.x);
        benchmark::DoNotOptimize(std::strtod(text, nullptr));
    }
}

// Fast but not exact: the product x * 10^n is itself rounded, so halves and
// near-halves can go the wrong way.
void ScaledNearbyintMix(benchmark::State &state) {
    Cycle roundings(kRoundings);
    for (auto _ : state) {
        const Rounding &r = roundings.next();
        const double scale = std::pow(10.0, r.places);
        benchmark::DoNotOptimize(std::nearbyint(r.x * scale) / scale);
    }
}

const bool kRegistered =
    Compare("ReadNumber", ReadNumberMix,
            {{"strtod", StrtodMix, 2.0}, {"std::from_chars", FromCharsMix, 0}}) &&
    Compare(
        "ShowNumber", ShowNumberMix,
        {{"snprintf %.15G", SnprintfMix, 2.0}, {"std::to_chars general 15", ToCharsMix, 2.0}}) &&
    Compare("RoundTo", RoundToMix,
            {{"snprintf %.*f + strtod", PrintfStrtodMix, 0},
             {"nearbyint(x * 10^n) / 10^n", ScaledNearbyintMix, 0}});

} // namespace
} // namespace hourvane::bench
