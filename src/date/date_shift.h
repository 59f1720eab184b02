#pragma once

#include "date/civil_date.h"
#include "shared/refusal.h"

#include <variant>

namespace hourvane {

// The largest number of each unit a period takes.
inline constexpr int kLargestPeriodPart = 99'999;

enum class Direction { Later, Earlier };

// A period of whole years, months, weeks and days, each 0 to
// kLargestPeriodPart, added to a date (Later) or taken from it (Earlier).
struct Period {
    Direction direction = Direction::Later;
    int years = 0;
    int months = 0;
    int weeks = 0;
    int days = 0;

    friend bool operator==(const Period &, const Period &) = default;
};

// The date a period reaches, and whether the years and months took the day
// to the end of a shorter month (31 January plus one month), whatever the
// weeks and days did after it.
struct ShiftedDate {
    Date date;
    bool movedToMonthEnd = false;

    friend bool operator==(const ShiftedDate &, const ShiftedDate &) = default;
};

using ShiftOutcome = std::variant<Refusal, ShiftedDate>;

// The date `period` away from `from`: the years and months together first,
// keeping the day or taking the month's last day when it is shorter, then
// the weeks and days. Refused when a part of the period is outside 0 to
// kLargestPeriodPart, or when the first step or the result would lie outside
// 1 January of year 1 to 31 December 3000.
ShiftOutcome Shift(Date from, const Period &period);

} // namespace hourvane
