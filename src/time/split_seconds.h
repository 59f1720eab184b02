#pragma once

#include <cstdint>

namespace hourvane {

// A duration as the tools show it: whole hours (kept as a double, so that no
// integer width bounds it), whole minutes and seconds.
struct TimeParts {
    double hours = 0;
    std::int32_t minutes = 0;
    double seconds = 0;

    friend bool operator==(const TimeParts &, const TimeParts &) = default;
};

// Splits a total of seconds into hours, minutes and seconds, one double
// operation at a time: the minutes come from the fraction of an hour, not
// from the total divided by 60, and seconds of exactly 60 carry into the
// minutes. For a negative total the hours are the next whole number below.
// The total must be finite and below 2^53 in magnitude, where every step is
// still exact enough to keep the seconds within 0 to 60. Two results at the
// edge: a tiny negative total (such as -1E-13) gives -1 hour and 60 minutes,
// which RoundForDisplay carries; one so close to zero that its hour quotient
// underflows (below about 1.8E-320) comes back whole as the seconds.
TimeParts SplitSeconds(double total);

// 2^53 seconds: from here on the split is no longer exact, and further up its
// seconds leave 0 to 60. The largest total split is the double just below,
// 2^53 - 1; tools refuse totals from this one on before splitting.
inline constexpr double kSplitBound = 9007199254740992.0;

// Whether SplitSeconds splits the total exactly: a finite number below 2^53
// in magnitude. Not a number fails too.
constexpr bool IsSplittable(double total) {
    return -kSplitBound < total && total < kSplitBound;
}

// The seconds rounded to the display's number of decimal places. Seconds a
// hair below 60 that round to 60 carry into the minutes, and minutes that so
// reach 60 carry into the hours, so no result shows 60 seconds or 60 minutes.
TimeParts RoundForDisplay(const TimeParts &parts, int places);

} // namespace hourvane
