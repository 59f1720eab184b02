#pragma once

#include "sum/sum_limits.h"
#include "timesheet/sheet_row.h"
#include "timesheet/timesheet_reasons.h"

#include <cstdint>
#include <optional>

namespace hourvane {

// A row's worked time from its in, out and break, already read, in never
// 24:00: the one rule both of the row's readers (sheet_row.cpp and
// common_row.cpp) apply, so that they cannot come to differ on it. Out
// equal to in, or a break as long as the span or longer, is refused.
constexpr std::optional<RowRefusal> SetWorkedTime(SheetRow &row) {
    if (row.out == row.in) {
        return RowRefusal{.field = RowField::Row, .reason = kSameTimeReason};
    }
    // 24:00 is later than every in time, so a row ending then stays on its day.
    row.nextDay = row.out < row.in;
    const std::int32_t spanSeconds =
        row.out.seconds - row.in.seconds + (row.nextDay ? kSecondsPerDay : 0); // [1, 86400]
    const std::int64_t span = spanSeconds * kMicrosecondsPerSecond;
    const std::int64_t breakTime = row.breakMicroseconds.value_or(0); // [0, 10^9 h)
    if (breakTime >= span) {
        return RowRefusal{.field = RowField::Row, .reason = kBreakTooLongReason};
    }
    row.worked = span - breakTime; // [1, 86400 * 10^6]
    return std::nullopt;
}

} // namespace hourvane
