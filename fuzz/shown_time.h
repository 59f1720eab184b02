#pragma once

#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"

#include <cmath>
#include <string>
#include <string_view>

namespace hourvane::fuzz {

// Hours, minutes and seconds as read from three field texts: a set the user
// typed, or a result read back.
struct TimeValues {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;

    // The seconds they stand for, counted without rounding.
    long double total() const {
        return static_cast<long double>(hours) * 3600 + static_cast<long double>(minutes) * 60 +
               seconds;
    }
};

inline TimeValues ReadTime(std::string_view hours, std::string_view minutes,
                           std::string_view seconds) {
    return {ReadNumber(hours), ReadNumber(minutes), ReadNumber(seconds)};
}

// What every shown time satisfies, whichever tool shows it: three shown
// numbers, whole hours, whole minutes from 0 to 59 and seconds from 0 to
// below 60. `described` names the input and outcome in a finding.
inline TimeValues RequireShownTime(const std::string &hours, const std::string &minutes,
                                   const std::string &seconds, const std::string &described) {
    RequireShownNumber(hours);
    RequireShownNumber(minutes);
    RequireShownNumber(seconds);
    const TimeValues shown = ReadTime(hours, minutes, seconds);
    Require(IsWhole(shown.hours), "the shown hours are whole", described);
    Require(IsWhole(shown.minutes) && shown.minutes >= 0 && shown.minutes < 60,
            "the shown minutes are whole, from 0 to 59", described);
    Require(shown.seconds >= 0 && shown.seconds < 60, "the shown seconds lie from 0 to below 60",
            described);
    return shown;
}

// The shown time stands for `total` seconds: within the display's rounding of
// the seconds (half a unit of `places`), a few roundings of the double steps
// that led to it, and `room` for the roundings of terms larger than the total
// that cancelled out.
inline bool ShowsTotal(const TimeValues &shown, long double total, int places,
                       long double room = 0) {
    const long double slack =
        0.5L * std::pow(10.0L, -places) + std::fabs(total) * 4e-15L + 1e-9L + room;
    return std::fabs(shown.total() - total) <= slack;
}

} // namespace hourvane::fuzz
