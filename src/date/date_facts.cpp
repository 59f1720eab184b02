#include "date/date_facts.h"

#include "date/calendar.h"
#include "date/civil_days.h"

#include <cstddef>

namespace hourvane {
namespace {

constexpr int kIsoWednesday = 3;
constexpr int kIsoThursday = 4;

// 1 for Monday to 7 for Sunday, from the weekday number (Sunday 0).
constexpr int IsoWeekday(int weekday) {
    return (weekday + kDaysOfWeek - 1) % kDaysOfWeek + 1; // [1, 7]
}

// A week-based year has 53 weeks when its Thursdays number 53: when it begins
// on a Thursday, or when it is a leap year that begins on a Wednesday.
int IsoWeeksIn(std::int16_t year) {
    const int first = IsoWeekday(DayOfWeek(DaysBeforeYear(year))); // 1 January
    return first == kIsoThursday || (first == kIsoWednesday && IsLeapYear(year)) ? 53 : 52;
}

// The week holds the date's Thursday, whose day of the year (which may lie
// before the 1st or after the year's end) divided into weeks is the week
// number.
IsoWeek IsoWeekOf(std::int16_t year, int dayOfYear, int weekday) {
    const int week = (dayOfYear - weekday + 10) / kDaysOfWeek; // [0, 53]
    if (week == 0) {
        // Before the year's first Thursday: the last week of the year before.
        // Never for the served dates of year 1, which begins on a Monday.
        const auto before = static_cast<std::int16_t>(year - 1);
        return {before, IsoWeeksIn(before), weekday};
    }
    if (week == 53 && IsoWeeksIn(year) == 52) {
        // After the year's last Thursday: week 1 of the next.
        return {static_cast<std::int16_t>(year + 1), 1, weekday};
    }
    return {year, week, weekday};
}

std::string_view NameOf(int weekday) {
    return kWeekdayNames.at(static_cast<std::size_t>(weekday));
}

} // namespace

DateFacts AboutDate(Date date) {
    const int weekday = DayOfWeek(date.serialDay()); // [0, 6]
    DateFacts facts;
    facts.weekday = NameOf(weekday);
    facts.dayOfYear = DayOfYear(date.fields());
    facts.daysLeft = DaysInYear(date.year()) - facts.dayOfYear;
    facts.leapYear = IsLeapYear(date.year());
    facts.isoWeek = IsoWeekOf(date.year(), facts.dayOfYear, IsoWeekday(weekday));
    return facts;
}

std::string_view WeekdayName(Date date) {
    return NameOf(DayOfWeek(date.serialDay()));
}

} // namespace hourvane
