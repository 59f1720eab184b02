#pragma once

#include "date/civil_date.h"
#include "date/civil_days.h"
#include "sum/sum_limits.h"
#include "timesheet/paged_table.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"

#include <climits>
#include <cstdint>
#include <optional>

namespace hourvane {

// A sheet's totals, in microseconds. While the worked time is too large,
// worked, regular and overtime are 0; while the weekly threshold wants a date
// on every row, regular and overtime are.
struct SheetTotals {
    std::int64_t worked = 0;   // the rows' worked time, each rounded by the rules
    std::int64_t regular = 0;  // worked less overtime
    std::int64_t overtime = 0; // the days' overtime and the weeks'
    std::int64_t days = 0;     // the rows' dates, and each row without one
    std::int64_t rows = 0;     // the rows counted
    // The worked time has reached 10^9 hours: no number is shown.
    bool tooLarge = false;
    // A weekly threshold is set and a counted row has no date, so that no
    // week can be told: regular and overtime are not known.
    bool weeklyNeedsDates = false;

    friend bool operator==(const SheetTotals &, const SheetTotals &) = default;
};

// The totals of a sheet's counted rows under its rules, kept as rows are
// added and taken back in any order (as ExactSum keeps the Time Sum's), so
// that a changed row costs what it touches: its day and its week. Rows of
// one date are one day, a row without a date a day of its own; weeks are
// the ISO weeks (Monday to Sunday) of the rows' dates. A day's overtime is
// its worked time above the daily threshold, the rest its regular time; a
// week's overtime is its days' regular time above the weekly threshold.
class SheetTally {
public:
    explicit SheetTally(SheetRules rules = {});

    const SheetRules &rules() const;

    // Adds a counted row, its worked time rounded by the rules.
    void add(const SheetRow &row);
    // Takes back a row that was added.
    void remove(const SheetRow &row);

    // The same for a row's reading; only a counted row changes the tally.
    void add(const RowReading &reading);
    void remove(const RowReading &reading);

    SheetTotals totals() const;

private:
    __extension__ typedef __int128 Wide;

    // A day's worked time and a week's regular time are kept in 64 bits,
    // modulo 2^64, and only the running totals wide, so that a row costs no
    // 128-bit sums. A row's worked time is never negative, so that a day or
    // a week past 2^63 us is part of a total past the limit, when no
    // regular or overtime is shown; and each shown total is a sum of
    // changes that telescopes to the days' and weeks' sums as they are, which
    // are exact again once back within 64 bits, whatever they passed through.
    // A week's regular time is at most its days' worked time, as the
    // thresholds, read without a sign, are not negative.
    static_assert(kSumLimitMicroseconds <= INT64_MAX);

    // The counted rows of one date.
    struct Day {
        std::int64_t worked = 0; // modulo 2^64
        std::int64_t rows = 0;
    };

    // Serial day 0, 1 January of year 1, was a Monday, so that the serial
    // days of an ISO week share their quotient by 7.
    static_assert(kFirstServedDay == 0 && kFirstServedDayWeekday == 1);
    static constexpr std::int32_t kServedWeeks = kLastServedDay / kDaysOfWeek + 1;

    // Adds a row with `sign` 1, takes it back with -1.
    void change(const SheetRow &row, int sign);
    // The part of `worked` above a threshold, none without one.
    static Wide Above(std::int64_t worked, const std::optional<std::int64_t> &threshold);

    SheetRules rules_;
    PagedTable<Day, kLastServedDay + 1> days_;
    // Each ISO week's regular time, its days' worked time less their
    // overtime; kept only under a weekly threshold.
    PagedTable<std::int64_t, kServedWeeks> weeksRegular_; // modulo 2^64
    Wide worked_ = 0;
    Wide overtime_ = 0;
    std::int64_t dayCount_ = 0;
    std::int64_t rowCount_ = 0;
    std::int64_t undatedRows_ = 0;
    // The date of the row last added or taken back, and its serial day.
    Date lastDate_;
    SerialDay lastSerialDay_ = kFirstDate.serialDay();
};

} // namespace hourvane
