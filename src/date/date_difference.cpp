#include "date/date_difference.h"

#include "date/calendar.h"
#include "date/civil_days.h"

namespace hourvane {
namespace {

constexpr int kWorkingDaysOfWeek = 5;

// Monday 0 to Sunday 6, from the weekday number (Sunday 0).
constexpr int DaysAfterMonday(SerialDay day) {
    return (DayOfWeek(day) + kDaysOfWeek - 1) % kDaysOfWeek; // [0, 6]
}

// The Mondays to Fridays among the first `days` days from a Monday on.
constexpr int WorkingDaysFromMonday(int days) {
    const int rest = days % kDaysOfWeek; // [0, 6]
    return days / kDaysOfWeek * kWorkingDaysOfWeek +
           (rest < kWorkingDaysOfWeek ? rest : kWorkingDaysOfWeek);
}

// The largest count of months that, added to `lo`, does not pass `hi`
// (lo <= hi). Each month added moves the date into the next month, so the
// count that reaches hi's month is the only one besides the count before it
// that can be the largest: it is, unless the day it lands on (lo's, or the
// month's last day) is after hi's.
int WholeMonths(YearMonthDay lo, YearMonthDay hi) {
    const int calendarMonths = MonthCount(hi) - MonthCount(lo); // [0, 36000]
    return AddMonths(lo, calendarMonths) <= hi ? calendarMonths : calendarMonths - 1;
}

} // namespace

Difference Between(Date from, Date to, EndDate end) {
    const bool backwards = to < from;
    const Date earlier = backwards ? to : from;
    const Date later = backwards ? from : to;
    const YearMonthDay lo = earlier.fields();
    const SerialDay loDay = earlier.serialDay();                                   // [0, 1095726]
    const SerialDay hiDay = later.serialDay() + (end == EndDate::Counted ? 1 : 0); // [0, 1095727]
    const YearMonthDay hi = end == EndDate::Counted ? YearMonthDayOf(hiDay) : later.fields();
    const int span = hiDay - loDay; // [0, 1095727]

    Difference difference;
    const int months = WholeMonths(lo, hi); // [0, 36000]
    difference.years = months / 12;
    difference.months = months % 12;
    difference.days = hiDay - SerialDayOf(AddMonths(lo, months)); // [0, 30]
    difference.totalDays = backwards ? -span : span;
    difference.weeks = span / kDaysOfWeek;
    difference.extraDays = span % kDaysOfWeek;
    // Counted from the Monday on or before lo, less the days before lo.
    const int mondayToLo = DaysAfterMonday(loDay);
    const int working =
        WorkingDaysFromMonday(mondayToLo + span) - WorkingDaysFromMonday(mondayToLo);
    difference.workingDays = backwards ? -working : working;
    return difference;
}

} // namespace hourvane
