// Serial days against the standard library's calendar, and their weekdays
// against the Date Analysis Engine's: every date of the years the arithmetic
// holds for, one day after the other.

#include "date/calendar.h"
#include "date/civil_days.h"
#include "date_support.h"

#include <chrono>
#include <gtest/gtest.h>

namespace hourvane {
namespace {

TEST(SerialDays, CountEveryDateOfTheYearsCountedOneAfterTheOther) {
    SerialDay serial = kFirstServedDay;
    ForEveryDate(kLastCountedYear, [&](const std::chrono::year_month_day &date) {
        const YearMonthDay fields = FieldsOf(date);
        EXPECT_EQ(SerialDayOf(fields), serial) << testing::PrintToString(fields);
        EXPECT_EQ(YearMonthDayOf(serial), fields) << "serial day " << serial;
        ++serial;
        return !HasFailure();
    });
    EXPECT_EQ(serial, kLastCountedDay + 1);
}

TEST(DayOfWeek, AgreesWithTheEngineOnEveryDateOfTheYearsCounted) {
    SerialDay serial = kFirstServedDay;
    ForEveryDate(kLastCountedYear, [&](const std::chrono::year_month_day &date) {
        const YearMonthDay fields = FieldsOf(date);
        EXPECT_EQ(DayOfWeek(serial), WeekdayOf(fields.year, fields.month, fields.day))
            << testing::PrintToString(fields);
        ++serial;
        return !HasFailure();
    });
}

} // namespace
} // namespace hourvane
