// The calculator's whole "=" for "+", "x" and "/": reading the seven fields,
// the checks, the operation, the split and the three result texts, beside the
// C library reading the same fields and writing three results.

#include "figures.h"
#include "stdio_fields.h"
#include "time/calculator.h"

#include <array>
#include <cmath>
#include <string>

namespace hourvane::bench {
namespace {

// The texts of H1, M1, S1, H2, M2, S2 and the constant.
using Fields = std::array<std::string, 7>;

// Typical sums: the example of the manual, the exact-60 carry, the largest
// sum shown and fractional seconds.
const std::array<Fields, 4> kSums = {{
    {"1", "30", "45", "2", "45", "30", ""},
    {"1", "0", "30", "0", "0", "30", ""},
    {"999", "59", "59", "0", "0", "0", ""},
    {"12", "5", "7.25", "3", "59", "59.5", ""},
}};

// Typical products, with a negative and a fractional constant; the second
// set is hidden but still read.
const std::array<Fields, 4> kProducts = {{
    {"0", "0", "90", "", "", "", "2.5"},
    {"0", "30", "0", "", "", "", "-1"},
    {"1", "30", "45", "", "", "", "3"},
    {"2", "0", "0", "", "", "", "0.5"},
}};

// Typical quotients, one of them with a repeating fraction of a second.
const std::array<Fields, 4> kQuotients = {{
    {"10", "0", "0", "", "", "", "3"},
    {"1", "0", "0", "", "", "", "0.5"},
    {"5", "17", "33.3", "", "", "", "7"},
    {"100", "0", "0", "", "", "", "12"},
}};

CalculatorInput InputOf(Operation operation, const Fields &f) {
    return {operation, {f[0], f[1], f[2]}, {f[3], f[4], f[5]}, f[6]};
}

template <Operation operation, const auto &cases> void CalculateMix(benchmark::State &state) {
    Cycle inputs(cases);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(InputOf(operation, inputs.next())));
    }
}

// The seven fields read, a total formed (a sum and a product stand for the
// operation) and split with the C library's floor and fmod, and three
// results written.
template <const auto &cases> void StdioMix(benchmark::State &state) {
    Cycle inputs(cases);
    for (auto _ : state) {
        const Fields &f = inputs.next();
        double values[7];
        for (int i = 0; i < 7; ++i) {
            values[i] = StrtodField(f[static_cast<std::size_t>(i)]);
        }
        const double first = (values[0] * 3600.0 + values[1] * 60.0) + values[2];
        const double second = (values[3] * 3600.0 + values[4] * 60.0) + values[5];
        const double total = first + second * values[6];
        benchmark::DoNotOptimize(SnprintfResult(std::floor(total / 3600.0)));
        benchmark::DoNotOptimize(SnprintfResult(std::floor(std::fmod(total, 3600.0) / 60.0)));
        benchmark::DoNotOptimize(SnprintfResult(std::fmod(total, 60.0)));
    }
}

constexpr double kMostNanoseconds = 2000;
const char *const kBaseline = "strtod x7, snprintf %.15G x3";

const bool kRegistered = Compare("Calculate +", CalculateMix<Operation::Add, kSums>,
                                 {{kBaseline, StdioMix<kSums>, 0}}, kMostNanoseconds) &&
                         Compare("Calculate x", CalculateMix<Operation::Multiply, kProducts>,
                                 {{kBaseline, StdioMix<kProducts>, 0}}, kMostNanoseconds) &&
                         Compare("Calculate /", CalculateMix<Operation::Divide, kQuotients>,
                                 {{kBaseline, StdioMix<kQuotients>, 0}}, kMostNanoseconds);

} // namespace
} // namespace hourvane::bench
