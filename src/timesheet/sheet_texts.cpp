/*
 * Writes a sheet's totals as text, each duration both as a clock time and as decimal hours. The
 * decimals are worked out in whole numbers throughout, so no floating-point error can tip a figure
 * over a rounding edge.
 */
#include "timesheet/sheet_texts.h"

#include "sum/show_sum.h"
#include "sum/sum_limits.h"

#include <string>

namespace hourvane {
namespace {

// 36 seconds; the assertion holds the division to be exact.
constexpr std::int64_t kMicrosecondsPerHundredth = kMicrosecondsPerHour / 100;
static_assert(kMicrosecondsPerHundredth * 100 == kMicrosecondsPerHour);

} // namespace

std::string ShowDecimalHours(std::int64_t microseconds) {
    // Unsigned, so that even the one std::int64_t without a negative has one.
    const auto bits = static_cast<std::uint64_t>(microseconds);
    const std::uint64_t magnitude = microseconds < 0 ? 0 - bits : bits;
    constexpr auto kPerHundredth = static_cast<std::uint64_t>(kMicrosecondsPerHundredth);
    const std::uint64_t below = magnitude / kPerHundredth;
    const std::uint64_t past = magnitude % kPerHundredth;
    // Half a hundredth or more rounds the magnitude up: half away from zero.
    const std::uint64_t hundredths = past >= kPerHundredth - past ? below + 1 : below;
    std::string text;
    // The sign waits for the rounding, so that -10 s gives "0.00" and not "-0.00".
    if (microseconds < 0 && hundredths != 0) {
        text.push_back('-');
    }
    text += std::to_string(hundredths / 100);
    text.push_back('.');
    // 8 h 20 min is 833 hundredths and 12 s over, which rounds down: "8", then 3 and 3.
    text.push_back(static_cast<char>('0' + hundredths / 10 % 10));
    text.push_back(static_cast<char>('0' + hundredths % 10));
    return text;
}

std::optional<SheetTotalsTexts> ShowTotals(const SheetTotals &totals) {
    if (totals.tooLarge) {
        return std::nullopt;
    }
    SheetTotalsTexts texts;
    texts.worked = ShowClock(totals.worked);
    // Each figure is rounded alone, so the parts may not add up: 18 s regular and 18 s overtime
    // show 0.01 each, and their 36 s also 0.01.
    texts.workedHours = ShowDecimalHours(totals.worked);
    if (!totals.weeklyNeedsDates) {
        texts.regular = ShowClock(totals.regular);
        texts.regularHours = ShowDecimalHours(totals.regular);
        texts.overtime = ShowClock(totals.overtime);
        texts.overtimeHours = ShowDecimalHours(totals.overtime);
    }
    texts.days = std::to_string(totals.days);
    texts.rows = std::to_string(totals.rows);
    return texts;
}

} // namespace hourvane
