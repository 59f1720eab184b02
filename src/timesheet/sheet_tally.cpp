/*
 * Keeps a sheet's totals current as rows are added and taken back. Each counted row goes through
 * `change` with a sign of 1 or -1, which rounds it, moves its day's and week's sums and applies to
 * the running overtime only the difference before and after. `totals` then reads the running
 * counters without walking the days. Single rows are not remembered, so a row taken back must
 * equal one that was added.
 */
#include "timesheet/sheet_tally.h"

#include "sum/sum_limits.h"

#include <variant>

namespace hourvane {

SheetTally::SheetTally(SheetRules rules)
    : rules_(rules) {}

const SheetRules &SheetTally::rules() const {
    return rules_;
}

void SheetTally::add(const SheetRow &row) {
    change(row, 1);
}

void SheetTally::remove(const SheetRow &row) {
    change(row, -1);
}

void SheetTally::add(const RowReading &reading) {
    if (const auto *row = std::get_if<SheetRow>(&reading)) {
        add(*row);
    }
}

void SheetTally::remove(const RowReading &reading) {
    if (const auto *row = std::get_if<SheetRow>(&reading)) {
        remove(*row);
    }
}

SheetTally::Wide SheetTally::Above(std::int64_t worked,
                                   const std::optional<std::int64_t> &threshold) {
    if (!threshold || worked <= *threshold) {
        return 0;
    }
    // Widened before the subtraction, so that the difference cannot overflow 64 bits.
    return Wide{worked} - *threshold;
}

namespace {

// a + b modulo 2^64.
std::int64_t WrappingSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

} // namespace

void SheetTally::change(const SheetRow &row, int sign) {
    // Rounding depends on the row and the rules alone, so that taking a row back cancels exactly
    // what adding it put in.
    const std::int64_t rounded =
        rules_.rounding.isOn() ? Rounded(row.worked, rules_.rounding) : row.worked;
    const std::int64_t worked = rounded * sign; // [-24 h, 24 h]
    worked_ += worked;
    rowCount_ += sign;
    const std::optional<std::int64_t> &daily = rules_.overtime.daily;
    if (!row.date) {
        // A day of its own, in no week.
        dayCount_ += sign;
        undatedRows_ += sign;
        // The sign is applied after `Above`: a negative `worked` would never pass the threshold,
        // and a removed row would leave its overtime behind.
        overtime_ += Above(rounded, daily) * sign;
        return;
    }
    // A sheet's rows come mostly several to a date, in order: the last
    // date's serial day is kept rather than worked out again.
    if (*row.date != lastDate_) {
        lastDate_ = *row.date;
        lastSerialDay_ = lastDate_.serialDay();
    }
    const SerialDay serial = lastSerialDay_; // [0, kLastServedDay]
    Day &day = days_.at(serial);
    // A copy, since `day` is a reference and is changed next.
    const Day before = day;
    day.worked = WrappingSum(day.worked, worked);
    day.rows += sign;
    // Moves by 1 when a date gets its first row, by -1 when it loses its last, else by 0.
    dayCount_ += (day.rows != 0 ? 1 : 0) - (before.rows != 0 ? 1 : 0);
    // With a daily threshold of 8 h, 3 h added to a day of 7 h changes overtime by 2 h and, below,
    // regular time by 1 h.
    const Wide overtimeChange = Above(day.worked, daily) - Above(before.worked, daily);
    overtime_ += overtimeChange;

    const std::optional<std::int64_t> &weekly = rules_.overtime.weekly;
    // The day's change less its overtime's, modulo 2^64 as the week is kept.
    const auto regularChange = static_cast<std::int64_t>(
        static_cast<std::uint64_t>(worked) - static_cast<std::uint64_t>(overtimeChange));
    if (!weekly || regularChange == 0) {
        return;
    }
    std::int64_t &weekRegular = weeksRegular_.at(serial / kDaysOfWeek); // [0, kServedWeeks)
    const std::int64_t weekBefore = weekRegular;
    weekRegular = WrappingSum(weekRegular, regularChange);
    // With a weekly threshold of 40 h, 3 h more on a week of 39 h adds 2 h.
    overtime_ += Above(weekRegular, weekly) - Above(weekBefore, weekly);
}

SheetTotals SheetTally::totals() const {
    SheetTotals totals;
    totals.days = dayCount_;
    totals.rows = rowCount_;
    totals.tooLarge = worked_ <= -kSumLimitMicroseconds || worked_ >= kSumLimitMicroseconds;
    totals.weeklyNeedsDates = rules_.overtime.weekly.has_value() && undatedRows_ != 0;
    if (totals.tooLarge) {
        return totals;
    }
    // Below the limit, and overtime lies within the worked time.
    totals.worked = static_cast<std::int64_t>(worked_);
    // Worked time needs no week, so it stands even when its split is not known.
    if (!totals.weeklyNeedsDates) {
        totals.overtime = static_cast<std::int64_t>(overtime_);
        totals.regular = totals.worked - totals.overtime;
    }
    return totals;
}

} // namespace hourvane
