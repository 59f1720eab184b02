#include "timesheet/sheet_rules.h"

#include "sum/sum_limits.h"

#include <cstddef>
#include <utility>

namespace hourvane {
namespace {

std::int64_t RoundedBy(std::int64_t worked, std::int64_t step, RoundingMode mode) {
    // Floored, so that a step below is always the one at or under `worked`,
    // whatever its sign.
    std::int64_t below = worked / step * step;
    if (below > worked) {
        below -= step;
    }
    const std::int64_t past = worked - below; // [0, step)
    if (past == 0) {
        return worked;
    }
    switch (mode) {
    case RoundingMode::Nearest:
        return past >= step - past ? below + step : below;
    case RoundingMode::Up:
        return below + step;
    case RoundingMode::Down:
        break;
    }
    return below;
}

// RoundedBy with each of the steps a constant, so that its division is a
// multiplication; a step outside the list is divided by as it comes.
template <std::size_t... kIndex>
std::int64_t RoundedByStep(std::int64_t worked, Rounding rounding, std::index_sequence<kIndex...>) {
    std::int64_t rounded = 0;
    const bool listed =
        ((rounding.stepMinutes == kRoundingSteps[kIndex]
              ? (rounded = RoundedBy(worked, kRoundingSteps[kIndex] * kMicrosecondsPerMinute,
                                     rounding.mode),
                 true)
              : false) ||
         ...);
    return listed ? rounded
                  : RoundedBy(worked, rounding.stepMinutes * kMicrosecondsPerMinute, rounding.mode);
}

} // namespace

std::int64_t Rounded(std::int64_t worked, Rounding rounding) {
    if (rounding.stepMinutes <= 0) {
        return worked;
    }
    return RoundedByStep(worked, rounding, std::make_index_sequence<kRoundingSteps.size()>{});
}

} // namespace hourvane
