#include "numeric/read_number.h"
#include "numeric/show_number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace hourvane {
namespace {

// x rounded to 15 significant digits, by the C library: an independent
// reference for what a shown number must read back as.
double RoundedToFifteenDigits(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    return std::strtod(buffer, nullptr);
}

std::vector<double> SampleDoubles() {
    std::mt19937_64 random(20261222);
    std::vector<double> samples;
    std::uniform_int_distribution<std::uint64_t> anyBits;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> power(-330, 310);
    for (int i = 0; i < 20000; ++i) {
        const double fromBits = std::bit_cast<double>(anyBits(random)); // normal, subnormal, huge
        if (std::isfinite(fromBits)) {
            samples.push_back(fromBits);
        }
        const double scaled = unit(random) * std::pow(10.0, power(random));
        if (std::isfinite(scaled)) {
            samples.push_back(scaled);
        }
        samples.push_back(-unit(random) * 1000.0);
        samples.push_back(std::round(unit(random) * 1e7) / 1e4); // short decimals
    }
    samples.push_back(std::numeric_limits<double>::denorm_min());
    samples.push_back(std::numeric_limits<double>::max());
    samples.push_back(-std::numeric_limits<double>::max());
    samples.push_back(std::numeric_limits<double>::min());
    return samples;
}

TEST(ShowNumberRoundTrip, ShownTextReadsBackAsTheValueShown) {
    for (const double x : SampleDoubles()) {
        const std::string shown = ShowNumber(x);
        const double read = ReadNumber(shown);
        const double reference = RoundedToFifteenDigits(x);
        // Only the largest doubles round up beyond the range; they are shown cut.
        ASSERT_EQ(read,
                  std::isfinite(reference) ? reference : std::copysign(1.79769313486231e308, x))
            << "value " << x << " shown as " << shown;
        ASSERT_EQ(ShowNumber(read), shown) << "value " << x;
        ASSERT_EQ(shown.find_first_of("inIN"), std::string::npos) << shown;
    }
}

} // namespace
} // namespace hourvane
