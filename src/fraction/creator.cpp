#include "fraction/creator.h"

#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "numeric/show_number.h"
#include "shared/messages.h"
#include "time/total_seconds.h"

#include <cmath>

namespace hourvane {
namespace {

constexpr int kResultPlaces = 9;

constexpr Refusal kNoUnit{.message = kSelectHoursMinutesOrSeconds};
constexpr Refusal kNegative{.message = kNoNegativeValues, .clears = true};
constexpr Refusal kFraction{.message = kNoFractionsHere, .clears = true};
constexpr Refusal kTooLarge{.message = kValueTooLarge, .clears = true};

double InUnit(double totalSeconds, CreatorUnit unit) {
    switch (unit) {
    case CreatorUnit::Hours:
        return totalSeconds / 3600.0;
    case CreatorUnit::Minutes:
        return totalSeconds / 60.0;
    case CreatorUnit::Seconds:
        break;
    }
    return totalSeconds;
}

} // namespace

CreatorOutcome CreateFraction(const TimeFieldTexts &fields, std::optional<CreatorUnit> unit) {
    const double hours = ReadNumber(fields.hours);
    const double minutes = ReadNumber(fields.minutes);
    const double seconds = ReadNumber(fields.seconds);
    if (!unit) {
        return kNoUnit;
    }
    if (hours < 0.0 || minutes < 0.0 || seconds < 0.0) {
        return kNegative;
    }
    if (!IsWhole(hours) || !IsWhole(minutes)) {
        return kFraction;
    }
    // Every term is at least 0, so the sum is either finite or infinite,
    // never NaN: an input beyond the range of a double, or a sum that
    // overflows, is infinite.
    const double total = TotalSeconds(hours, minutes, seconds);
    if (!std::isfinite(total)) {
        return kTooLarge;
    }
    return CreatedFraction{ShowNumber(RoundTo(InUnit(total, *unit), kResultPlaces))};
}

} // namespace hourvane
