// Any double, as bits: ShowNumber writes the double rounded to 15 significant
// digits in the shown form, and ReadNumber reads that text back as exactly
// that rounded value.

#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/show_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using hourvane::ReadNumber;
using hourvane::ShowNumber;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownNumber;

// The double nearest to x rounded to 15 significant digits, by the C
// library's exact printf and strtod. The few doubles just below the largest
// round to a decimal beyond the double range; their digits are cut instead.
double FifteenDigits(double x, int &power) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", x);
    power = std::atoi(std::strchr(text, 'e') + 1);
    const double rounded = std::strtod(text, nullptr);
    if (std::isinf(rounded)) {
        return std::copysign(1.79769313486231e308, x);
    }
    return rounded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const double x = input.takeDouble();
    if (!std::isfinite(x)) {
        return 0; // every tool refuses these before it shows anything
    }
    const std::string shown = ShowNumber(x);
    RequireShownNumber(shown);

    if (x == 0.0) {
        Require(shown == "0", "zero of either sign shows as 0", shown);
        return 0;
    }
    int power = 0;
    const double expected = FifteenDigits(x, power);
    Require(ReadNumber(shown) == expected, "the shown text reads as the value to 15 digits", shown);
    const bool fixed = power >= -4 && power <= 14;
    Require(fixed == (shown.find('E') == std::string::npos),
            "fixed notation exactly from 1E-04 to below 1E+15", shown);
    Require((shown.front() == '-') == (x < 0), "the sign is shown exactly for negatives", shown);
    return 0;
}
