#pragma once

#include "date/civil_date.h"

#include <cstdint>
#include <string_view>

namespace hourvane {

// A date's week in ISO 8601: weeks run Monday to Sunday, and week 1 of a
// week-based year is the one that holds its first Thursday, so the first
// and last days of a calendar year may belong to a week of the year before
// or after (31 December 3000 is in week 1 of 3001).
struct IsoWeek {
    std::int16_t year = 1; // [1, 3001] for the served dates
    int week = 1;          // [1, 53]
    int weekday = 1;       // 1 for Monday to 7 for Sunday

    friend bool operator==(const IsoWeek &, const IsoWeek &) = default;
};

// What there is to know about a date by itself.
struct DateFacts {
    std::string_view weekday; // "Monday", one of kWeekdayNames
    int dayOfYear = 1;        // [1, 366]
    // The days after the date up to 31 December: 0 on that day, so that the
    // day of the year and the days left make the year's length.
    int daysLeft = 0; // [0, 365]
    bool leapYear = false;
    IsoWeek isoWeek;

    friend bool operator==(const DateFacts &, const DateFacts &) = default;
};

DateFacts AboutDate(Date date);

// The weekday's name, one of kWeekdayNames.
std::string_view WeekdayName(Date date);

} // namespace hourvane
