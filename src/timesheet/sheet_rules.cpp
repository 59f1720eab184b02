#include "timesheet/sheet_rules.h"

#include "sum/sum_limits.h"

namespace hourvane {

std::int64_t Rounded(std::int64_t worked, Rounding rounding) {
    if (rounding.stepMinutes <= 0) {
        return worked;
    }
    const std::int64_t step = rounding.stepMinutes * kMicrosecondsPerMinute;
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
    switch (rounding.mode) {
    case RoundingMode::Nearest:
        return past >= step - past ? below + step : below;
    case RoundingMode::Up:
        return below + step;
    case RoundingMode::Down:
        break;
    }
    return below;
}

} // namespace hourvane
