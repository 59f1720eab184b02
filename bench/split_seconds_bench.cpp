// SplitSeconds, alone and with the display rounding, beside
// std::chrono::hh_mm_ss and the integer split of whole seconds.

#include "figures.h"
#include "time/split_seconds.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace hourvane::bench {
namespace {

// Totals the calculator and the converter split: whole, fractional, at the
// exact-60 carry and near the 999-hour ceiling.
constexpr std::array<double, 8> kTotals = {
    0.0, 225.0, 3660.0, 15375.5, 3599.99999999, 86399.25, 3596400.0, 5400.123456,
};

void SplitSecondsMix(benchmark::State &state) {
    Cycle totals(kTotals);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitSeconds(totals.next()));
    }
}

void SplitAndRoundMix(benchmark::State &state) {
    Cycle totals(kTotals);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundForDisplay(SplitSeconds(totals.next()), 7));
    }
}

void HhMmSsMix(benchmark::State &state) {
    Cycle totals(kTotals);
    for (auto _ : state) {
        const std::chrono::hh_mm_ss split{std::chrono::duration<double>(totals.next())};
        benchmark::DoNotOptimize(split.hours());
        benchmark::DoNotOptimize(split.minutes());
        benchmark::DoNotOptimize(split.seconds());
        benchmark::DoNotOptimize(split.subseconds());
    }
}

void IntegerSplitMix(benchmark::State &state) {
    Cycle totals(kTotals);
    for (auto _ : state) {
        const auto seconds = static_cast<std::int64_t>(totals.next());
        benchmark::DoNotOptimize(seconds / 3600);
        benchmark::DoNotOptimize(seconds / 60 % 60);
        benchmark::DoNotOptimize(seconds % 60);
    }
}

const bool kRegistered = Compare("SplitSeconds", SplitSecondsMix,
                                 {{"std::chrono::hh_mm_ss<double>", HhMmSsMix, 0},
                                  {"integer split", IntegerSplitMix, 0}}) &&
                         Compare("SplitSeconds+RoundForDisplay(7)", SplitAndRoundMix,
                                 {{"std::chrono::hh_mm_ss<double>", HhMmSsMix, 0}});

} // namespace
} // namespace hourvane::bench
