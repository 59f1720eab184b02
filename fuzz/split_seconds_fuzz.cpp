// Any total of seconds within the documented range, as bits, and a number of
// display places: SplitSeconds gives whole hours, minutes below 60 (60 only
// through the exact carry) and seconds from 0 to below 60 that add up to the
// total; RoundForDisplay shows minutes and seconds below 60 whose text reads
// back as itself.

#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/rounding.h"
#include "numeric/show_number.h"
#include "time/split_seconds.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using hourvane::IsWhole;
using hourvane::RoundForDisplay;
using hourvane::ShowNumber;
using hourvane::SplitSeconds;
using hourvane::TimeParts;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownNumber;

// SplitSeconds promises its bounds for totals below 2^53 in magnitude.
constexpr double kLargestTotal = 9007199254740992.0;

std::string Describe(double total, const TimeParts &parts) {
    char text[120];
    std::snprintf(text, sizeof text, "%.17g s gives %.17g h %d min %.17g s", total, parts.hours,
                  static_cast<int>(parts.minutes), parts.seconds);
    return text;
}

// The parts add up to the total, within the rounding of the few double steps.
bool AddsUp(double total, const TimeParts &parts, double slack) {
    const long double sum = static_cast<long double>(parts.hours) * 3600 +
                            static_cast<long double>(parts.minutes) * 60 + parts.seconds;
    const long double tolerance = std::fabs(static_cast<long double>(total)) * 1e-15L + slack;
    return std::fabs(sum - static_cast<long double>(total)) <= tolerance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const int places = input.takeChoice(10);
    const double total = input.takeDouble();
    if (!(std::fabs(total) < kLargestTotal)) {
        return 0; // outside SplitSeconds' range, NaN included
    }

    const TimeParts parts = SplitSeconds(total);
    const std::string split = Describe(total, parts);
    Require(IsWhole(parts.hours), "the hours are whole", split);
    Require(parts.minutes >= 0 && parts.minutes <= 60, "the minutes lie from 0 to 60", split);
    if (total < 0.0 && total / 3600.0 == 0.0) {
        // A negative total so close to zero that its hour quotient underflows
        // (below about 1.8E-320): the floors give zero and the seconds are the
        // total itself, far below any display's places.
        Require(parts.hours == 0.0 && parts.minutes == 0 && parts.seconds == total,
                "an underflowing negative total comes back as its seconds", split);
    } else {
        Require(parts.seconds >= 0.0 && parts.seconds < 60.0, "the seconds lie from 0 to below 60",
                split);
    }
    Require(AddsUp(total, parts, 1e-6), "the parts add up to the total", split);

    const TimeParts shown = RoundForDisplay(parts, places);
    const std::string display = Describe(total, shown);
    Require(IsWhole(shown.hours), "the shown hours are whole", display);
    Require(shown.minutes >= 0 && shown.minutes < 60, "the shown minutes lie below 60", display);
    Require(shown.seconds >= 0.0 && shown.seconds < 60.0, "the shown seconds lie below 60",
            display);
    Require(AddsUp(total, shown, 0.5 * std::pow(10.0, -places) + 1e-6),
            "the shown parts add up to the total", display);
    RequireShownNumber(ShowNumber(shown.hours));
    RequireShownNumber(ShowNumber(shown.seconds));
    return 0;
}
