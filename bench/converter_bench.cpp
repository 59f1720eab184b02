// The Fraction Converter's whole Convert: reading the field, the checks, the
// split and the three result texts, beside the C library reading the same
// field and writing three results.

#include "figures.h"
#include "fraction/converter.h"
#include "stdio_fields.h"

#include <array>
#include <cmath>
#include <string>

namespace hourvane::bench {
namespace {

// Decimal hours and minutes as typed: the examples of the manual, the
// exact-60 carry, the largest values shown and the longest input.
const std::array<std::string, 6> kHours = {"1.5", "12.345", "0.1", "1.15", "999.99", "0.99999999"};
const std::array<std::string, 6> kMinutes = {"90", "45.5", "59.99", "61", "59999.99", "1:30"};

template <ConverterUnit unit, const auto &texts> void ConvertMix(benchmark::State &state) {
    Cycle inputs(texts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertFraction(inputs.next(), unit));
    }
}

// The field read, the value split with floor and fmod, three results written.
template <double secondsPer, const auto &texts> void ConvertStdioMix(benchmark::State &state) {
    Cycle inputs(texts);
    for (auto _ : state) {
        const double total = StrtodField(inputs.next()) * secondsPer;
        benchmark::DoNotOptimize(SnprintfResult(std::floor(total / 3600.0)));
        benchmark::DoNotOptimize(SnprintfResult(std::floor(std::fmod(total, 3600.0) / 60.0)));
        benchmark::DoNotOptimize(SnprintfResult(std::fmod(total, 60.0)));
    }
}

constexpr double kMostNanoseconds = 2000;
const char *const kBaseline = "strtod, snprintf %.15G x3";

const bool kRegistered =
    Compare("ConvertFraction hours", ConvertMix<ConverterUnit::Hours, kHours>,
            {{kBaseline, ConvertStdioMix<3600.0, kHours>, 0}}, kMostNanoseconds) &&
    Compare("ConvertFraction minutes", ConvertMix<ConverterUnit::Minutes, kMinutes>,
            {{kBaseline, ConvertStdioMix<60.0, kMinutes>, 0}}, kMostNanoseconds);

} // namespace
} // namespace hourvane::bench
