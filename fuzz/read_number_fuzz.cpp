// Any bytes as the text of a field: ReadNumber gives a number that a tool can
// go on with, and the number shows as a text that reads back as itself.
// ReadsWhole takes every number ParseNumber takes, and none that has
// something after it.

#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/show_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using hourvane::ParseNumber;
using hourvane::ReadNumber;
using hourvane::ReadsWhole;
using hourvane::ShowNumber;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownNumber;

bool SameReading(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The C library's strtod reads the same decimal form apart from the exponent
// letter D, and rounds to nearest too: an independent reading of the number.
void RequireAgreementWithStrtod(const std::string &text, double value) {
    if (text.find_first_of("dD") != std::string::npos) {
        return;
    }
    const double reference = std::strtod(text.c_str(), nullptr);
    Require(reference == value, "a strict decimal reads as strtod reads it", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double value = ReadNumber(text);

    Require(!std::isnan(value), "ReadNumber never gives NaN", text);
    Require(!(value == 0.0 && std::signbit(value)), "ReadNumber never gives -0", text);

    // Whatever follows the number is ignored, and a colon ends every number;
    // blanks count nowhere.
    Require(SameReading(ReadNumber(text + ':'), value), "a colon after the text changes nothing",
            text);
    std::string spaced = text;
    spaced.insert(spaced.size() / 2, 1, ' ');
    Require(SameReading(ReadNumber(spaced), value), "a space inside the text changes nothing",
            text);

    if (WithoutLeadingBlanks(text).starts_with('&')) {
        const bool inRange = value >= -2147483648.0 && value <= 2147483647.0;
        Require((inRange && std::floor(value) == value) || value == INFINITY,
                "an &H or &O text reads as a 32-bit whole number or as too wide", text);
    }

    if (const auto parsed = ParseNumber(text)) {
        Require(SameReading(*parsed, value), "a strictly parsed number reads the same", text);
        RequireAgreementWithStrtod(text, value);
        Require(ReadsWhole(text), "a strictly parsed number is read whole", text);
    }
    if (ReadsWhole(text)) {
        Require(!ReadsWhole(text + ':'), "a text read whole is not once a colon follows it", text);
    }

    if (std::isfinite(value)) {
        RequireShownNumber(ShowNumber(value));
    }
    return 0;
}
