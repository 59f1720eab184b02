/*
 * Prints totals and their texts for failed comparisons, through PrintTo overloads that GoogleTest
 * finds by argument-dependent lookup, so they have to stay in the namespace of the types they
 * print.
 */
#pragma once

#include "timesheet/sheet_tally.h"
#include "timesheet/sheet_texts.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace hourvane {

// How a failing row names the totals: each duration as h:mm:ss worked out
// here, apart from the code under test.

inline std::string HmsText(std::int64_t microseconds) {
    const std::int64_t us = microseconds < 0 ? -microseconds : microseconds;
    // The sign comes from the argument, as us has lost it: -18,000,000 gives "-0h 0m 18s 0us".
    // Each unit below the hours is cut to what the larger one leaves over.
    return (microseconds < 0 ? "-" : "") + std::to_string(us / kMicrosecondsPerHour) + "h " +
           std::to_string(us / kMicrosecondsPerMinute % 60) + "m " +
           std::to_string(us / kMicrosecondsPerSecond % 60) + "s " +
           std::to_string(us % kMicrosecondsPerSecond) + "us";
}

inline void PrintTo(const SheetTotals &totals, std::ostream *out) {
    *out << "{worked " << HmsText(totals.worked) << ", regular " << HmsText(totals.regular)
         << ", overtime " << HmsText(totals.overtime) << ", days " << totals.days << ", rows "
         << totals.rows << (totals.tooLarge ? ", too large" : "")
         << (totals.weeklyNeedsDates ? ", weekly needs dates" : "") << "}";
}

inline void PrintTo(const SheetTotalsTexts &texts, std::ostream *out) {
    // An absent text prints as a bare none, which the quotes keep apart from a text that reads
    // "none".
    const auto shown = [](const std::optional<std::string> &text) {
        return text ? "\"" + *text + "\"" : std::string("none");
    };
    *out << "{worked \"" << texts.worked << "\" \"" << texts.workedHours << "\", regular "
         << shown(texts.regular) << " " << shown(texts.regularHours) << ", overtime "
         << shown(texts.overtime) << " " << shown(texts.overtimeHours) << ", days \"" << texts.days
         << "\", rows \"" << texts.rows << "\"}";
}

} // namespace hourvane
