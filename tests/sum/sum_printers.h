#pragma once

#include "sum/line_reading.h"
#include "sum/sum_limits.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace hourvane {

// How a failing row names a line's reading: an entry as its microseconds and
// as h:mm:ss worked out here, apart from the code under test.

inline void PrintTo(const BlankLine &blank, std::ostream *out) {
    *out << (blank.note ? "note" : "blank");
}

inline void PrintTo(const CountedEntry &entry, std::ostream *out) {
    const std::int64_t us = entry.microseconds < 0 ? -entry.microseconds : entry.microseconds;
    *out << "counted " << entry.microseconds << " us (" << (entry.microseconds < 0 ? "-" : "")
         << us / kMicrosecondsPerHour << "h " << us / kMicrosecondsPerMinute % 60 << "m "
         << us / kMicrosecondsPerSecond % 60 << "s " << us % kMicrosecondsPerSecond << "us)";
}

inline void PrintTo(const NotCounted &notCounted, std::ostream *out) {
    *out << "not counted: " << notCounted.reason;
}

// A row's expected entry, written as hours, minutes, seconds and
// microseconds.
constexpr CountedEntry Counted(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                               std::int64_t microseconds = 0) {
    return {hours * kMicrosecondsPerHour + minutes * kMicrosecondsPerMinute +
            seconds * kMicrosecondsPerSecond + microseconds};
}

constexpr CountedEntry Negated(CountedEntry entry) {
    return {-entry.microseconds};
}

// A table row: a line and what it reads as.
struct LineCase {
    std::string line;
    LineReading expected;
};

// A line of a pasted page is named by its start.
inline void PrintTo(const LineCase &row, std::ostream *out) {
    constexpr std::size_t kShown = 60;
    *out << '"' << (row.line.size() > kShown ? row.line.substr(0, kShown) + "..." : row.line)
         << '"';
}

} // namespace hourvane
