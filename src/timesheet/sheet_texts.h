#pragma once

#include "timesheet/sheet_tally.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hourvane {

// What stands in place of regular and overtime while a weekly threshold is
// set and a counted row has no date.
inline constexpr std::string_view kWeeklyNeedsDates = "Weekly overtime needs a date on every row";

// A duration in decimal hours to two places, rounded half away from zero
// from the exact microseconds, always with two decimals and a period:
// "37.75", "8.00", "0.00", "0.01" for 18 seconds.
std::string ShowDecimalHours(std::int64_t microseconds);

// A sheet's totals as they are shown and printed: each duration as h:mm:ss
// (ShowClock: hours neither wrapped nor padded, a fraction only when not
// whole) and in decimal hours, each figure from its own exact total.
struct SheetTotalsTexts {
    std::string worked;
    std::string workedHours;
    // None while the weekly threshold wants a date on every row
    // (kWeeklyNeedsDates).
    std::optional<std::string> regular;
    std::optional<std::string> regularHours;
    std::optional<std::string> overtime;
    std::optional<std::string> overtimeHours;
    std::string days;
    std::string rows;

    friend bool operator==(const SheetTotalsTexts &, const SheetTotalsTexts &) = default;
};

// None when the worked time is too large, which shows no number at all.
std::optional<SheetTotalsTexts> ShowTotals(const SheetTotals &totals);

} // namespace hourvane
