/*
 * Gives googletest a readable form of the Timesheet's values, and gives the test tables short ways
 * to write them. The PrintTo overloads are called when a comparison fails, and stand in the
 * namespace of the types they print so that lookup by argument finds them. Clock yields whole
 * seconds and Hms microseconds, so the two are not interchangeable.
 */
#pragma once

#include "sum/sum_printers.h"
#include "timesheet/clock_arithmetic.h"
#include "timesheet/sheet_duration.h"
#include "timesheet/sheet_row.h"
#include "timesheet/time_of_day.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace hourvane {

// How a failing row names the Timesheet's readings: times of day as
// h:mm:ss worked out here, apart from the code under test.

inline void PrintTo(const TimeOfDay &time, std::ostream *out) {
    *out << "time " << time.seconds / 3600 << "h " << time.seconds / 60 % 60 << "m "
         << time.seconds % 60 << "s";
}

// The shape is printed as well, since two refusals with the same reason can differ in that flag
// alone.
inline void PrintTo(const NotATime &notATime, std::ostream *out) {
    *out << "not a time: \"" << notATime.reason << "\""
         << (notATime.rightShape ? ", right shape" : ", other shape");
}

inline void PrintTo(const NotADuration &notADuration, std::ostream *out) {
    *out << "not a duration: \"" << notADuration.reason << "\"";
}

inline void PrintTo(const RowRefusal &refusal, std::ostream *out) {
    // Indexed by the value of RowRefusal's field, so the names must keep the order of that
    // enumeration, and a new field needs its name here, or the index runs past the array.
    constexpr std::array<std::string_view, 5> kNames{"row", "date", "in", "out", "break"};
    *out << "refused, " << kNames[static_cast<std::size_t>(refusal.field)] << ": \""
         << refusal.reason << "\"";
}

inline void PrintTo(const SheetRow &row, std::ostream *out) {
    *out << "row ";
    if (row.date) {
        *out << row.date->year() << '-' << row.date->month() << '-' << row.date->day() << ' ';
    }
    PrintTo(row.in, out);
    *out << " to ";
    PrintTo(row.out, out);
    // Tests whether a break is present, not its size: a typed break of 0 prints as "break 0 us", a
    // row without one prints nothing.
    if (row.breakMicroseconds) {
        *out << ", break " << *row.breakMicroseconds << " us";
    }
    *out << ", worked " << row.worked << " us" << (row.nextDay ? ", next day" : "");
}

inline void PrintTo(const RowFields &fields, std::ostream *out) {
    *out << "fields [" << fields.date << "] [" << fields.in << "] [" << fields.out << "] ["
         << fields.breakTime << "] # [" << fields.note << "]";
}

inline void PrintTo(const ClockReading &reading, std::ostream *out) {
    *out << reading.microsecondsOfDay << " us of the day, " << reading.days << " days on";
}

// Times and durations of the tables, written as hours, minutes and seconds.
constexpr TimeOfDay Clock(std::int32_t hours, std::int32_t minutes, std::int32_t seconds = 0) {
    // No range check: 24:00 simply becomes 86400 seconds.
    return TimeOfDay{hours * 3600 + minutes * 60 + seconds};
}

// The 64-bit arguments let a table write very long steps: 10^9 hours are 3.6 * 10^18 microseconds,
// which still fit.
constexpr std::int64_t Hms(std::int64_t hours, std::int64_t minutes, std::int64_t seconds = 0,
                           std::int64_t microseconds = 0) {
    return Counted(hours, minutes, seconds, microseconds).microseconds;
}

} // namespace hourvane
