// The Fraction Creator's whole Convert: reading the three fields, the checks,
// the total in the chosen unit and the result text, beside the C library
// reading the same fields and writing one result.

#include "figures.h"
#include "fraction/creator.h"
#include "stdio_fields.h"

#include <array>
#include <string>

namespace hourvane::bench {
namespace {

struct CreatorCase {
    std::array<std::string, 3> fields; // hours, minutes, seconds
    CreatorUnit unit;
};

// Whole hours and minutes with seconds, into each unit: the examples of the
// manual, a result in exponent notation and the longest inputs.
const std::array<CreatorCase, 5> kCreations = {{
    {{"1", "30", "0"}, CreatorUnit::Hours},
    {{"2", "15", "30"}, CreatorUnit::Minutes},
    {{"0", "0", "0.01"}, CreatorUnit::Hours},
    {{"999", "999", "99999999"}, CreatorUnit::Seconds},
    {{"12", "20", "42"}, CreatorUnit::Hours},
}};

TimeFieldTexts FieldsOf(const CreatorCase &c) {
    return {c.fields[0], c.fields[1], c.fields[2]};
}

void CreateMix(benchmark::State &state) {
    Cycle inputs(kCreations);
    for (auto _ : state) {
        const CreatorCase &c = inputs.next();
        benchmark::DoNotOptimize(CreateFraction(FieldsOf(c), c.unit));
    }
}

// The three fields read, the total formed and one result written.
void CreateStdioMix(benchmark::State &state) {
    Cycle inputs(kCreations);
    for (auto _ : state) {
        const CreatorCase &c = inputs.next();
        const double total = (3600.0 * StrtodField(c.fields[0]) + 60.0 * StrtodField(c.fields[1])) +
                             StrtodField(c.fields[2]);
        benchmark::DoNotOptimize(SnprintfResult(total / 3600.0));
    }
}

const bool kRegistered =
    Compare("CreateFraction", CreateMix, {{"strtod x3, snprintf %.15G", CreateStdioMix, 0}}, 2000);

} // namespace
} // namespace hourvane::bench
