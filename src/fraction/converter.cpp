#include "fraction/converter.h"

#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "shared/messages.h"
#include "time/hour_limit.h"
#include "time/show_time.h"
#include "time/split_seconds.h"

#include <cstdint>

namespace hourvane {
namespace {

// The converted seconds show six decimal places.
constexpr int kSecondsPlaces = 6;

constexpr Refusal kNegative{.message = kNoNegativeValues, .clears = true};
constexpr Refusal kNoUnit{.message = kSelectHoursOrMinutes};
constexpr Refusal kTooManyHours{.message = kInExcessOf999Hours, .clears = true};

// Below an hour a number of minutes is split directly: the whole minutes of
// the total and the seconds left over.
TimeParts SplitBelowAnHour(double total) {
    // value < 60 keeps total / 60 at most 60, so the floor fits 32 bits.
    const double minutes = Floor(total / 60.0);
    return {0.0, static_cast<std::int32_t>(minutes), total - 60.0 * minutes};
}

// The input as hours, minutes and seconds before the display's rounding, or
// nothing when its total of seconds is too large to split.
std::optional<TimeParts> Split(double value, ConverterUnit unit) {
    const double total = unit == ConverterUnit::Hours ? 3600.0 * value : 60.0 * value;
    // Every total too large to split, and every total that overflowed to
    // infinity, lies far beyond 999 hours.
    if (!IsSplittable(total)) {
        return std::nullopt;
    }
    if (unit == ConverterUnit::Minutes && value < 60.0) {
        return SplitBelowAnHour(total);
    }
    return SplitSeconds(total);
}

} // namespace

ConverterOutcome ConvertFraction(std::string_view text, std::optional<ConverterUnit> unit) {
    const double value = ReadNumber(text);
    if (value < 0.0) {
        return kNegative;
    }
    if (!unit) {
        return kNoUnit;
    }
    const std::optional<TimeParts> split = Split(value, *unit);
    if (!split) {
        return kTooManyHours;
    }
    const TimeParts shown = RoundForDisplay(*split, kSecondsPlaces);
    if (ExceedsHourLimit(shown)) {
        return kTooManyHours;
    }
    return ShowTime(shown);
}

} // namespace hourvane
