#include "time/split_seconds.h"

#include "numeric/rounding.h"

namespace hourvane {

TimeParts SplitSeconds(double total) {
    const double q = total / 3600.0;
    TimeParts parts;
    parts.hours = Floor(q);
    // The hour fraction times 60 lies in [0, 60], so the floor fits 32 bits;
    // it is 60 only when the fraction of a tiny negative total rounds to 1.
    parts.minutes = static_cast<std::int32_t>(Floor((q - parts.hours) * 60.0));
    parts.seconds = (total - parts.hours * 3600.0) - static_cast<double>(parts.minutes * 60);
    if (parts.seconds == 60.0) {
        parts.seconds = 0.0;
        parts.minutes += 1;
    }
    return parts;
}

TimeParts RoundForDisplay(const TimeParts &parts, int places) {
    TimeParts shown = parts;
    shown.seconds = RoundTo(parts.seconds, places);
    if (shown.seconds >= 60.0) {
        shown.seconds = 0.0;
        shown.minutes += 1;
    }
    if (shown.minutes >= 60) {
        shown.minutes -= 60;
        shown.hours += 1.0;
    }
    return shown;
}

} // namespace hourvane
