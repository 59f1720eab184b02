#include "date/date_facts.h"
#include "date/date_texts.h"
#include "date_support.h"

#include <chrono>
#include <date/iso_week.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace hourvane {
namespace {

struct FactsRow {
    std::string_view date;
    std::string_view weekday;
    int dayOfYear;
    int daysLeft;
    bool leapYear;
    std::string_view isoWeek;
};

void PrintTo(const FactsRow &row, std::ostream *out) {
    *out << row.date;
}

class AboutDateTest : public testing::TestWithParam<FactsRow> {};

TEST_P(AboutDateTest, TellsTheFactsOfTheDate) {
    const FactsRow &row = GetParam();
    const DateFacts facts = AboutDate(DateOf(row.date));
    EXPECT_EQ(facts.weekday, row.weekday) << row.date;
    EXPECT_EQ(facts.dayOfYear, row.dayOfYear) << row.date;
    EXPECT_EQ(facts.daysLeft, row.daysLeft) << row.date;
    EXPECT_EQ(facts.leapYear, row.leapYear) << row.date;
    EXPECT_EQ(IsoWeekText(facts.isoWeek), row.isoWeek) << row.date;
}

// Both ends of the served range, the first and last days of years whose ISO
// weeks begin in the year before or end in the year after, 53-week years (one
// beginning on a Thursday, a leap year beginning on a Wednesday) and a common
// year beginning on a Wednesday, which has 52.
INSTANTIATE_TEST_SUITE_P(
    Dates, AboutDateTest,
    testing::Values(FactsRow{"2024-01-20", "Saturday", 20, 346, true, "2024-W03-6"},
                    FactsRow{"0001-01-01", "Monday", 1, 364, false, "0001-W01-1"},
                    FactsRow{"3000-12-31", "Wednesday", 365, 0, false, "3001-W01-3"},
                    FactsRow{"2000-02-29", "Tuesday", 60, 306, true, "2000-W09-2"},
                    FactsRow{"2024-12-31", "Tuesday", 366, 0, true, "2025-W01-2"},
                    FactsRow{"2020-12-31", "Thursday", 366, 0, true, "2020-W53-4"},
                    FactsRow{"2021-01-03", "Sunday", 3, 362, false, "2020-W53-7"},
                    FactsRow{"2021-01-04", "Monday", 4, 361, false, "2021-W01-1"},
                    FactsRow{"2026-01-01", "Thursday", 1, 364, false, "2026-W01-4"},
                    FactsRow{"2027-01-01", "Friday", 1, 364, false, "2026-W53-5"},
                    FactsRow{"2025-12-29", "Monday", 363, 2, false, "2026-W01-1"}));

// The ISO week of a date by Howard Hinnant's iso_week.h.
IsoWeek HinnantIsoWeek(std::chrono::sys_days day) {
    const iso_week::year_weeknum_weekday week{std::chrono::time_point_cast<date::days>(day)};
    return {static_cast<std::int16_t>(static_cast<int>(week.year())),
            static_cast<int>(static_cast<unsigned>(week.weeknum())),
            static_cast<int>(static_cast<unsigned>(week.weekday()))};
}

// Every served date against the standard library's calendar (weekday, day of
// the year, the year's length) and iso_week.h (the ISO week), which share no
// code with the core or with each other.
TEST(AboutDateAgainstReferences, AgreesForEveryServedDate) {
    using namespace std::chrono;
    ForEveryDate(kLastServedYear, [](const year_month_day &ymd) {
        const Date date = *Date::Of(FieldsOf(ymd));
        const sys_days day{ymd};
        const sys_days newYear{ymd.year() / January / 1};
        const sys_days nextNewYear{(ymd.year() + years{1}) / January / 1};
        const DateFacts facts = AboutDate(date);
        const bool agrees = facts.weekday == kWeekdayNames.at(weekday{day}.c_encoding()) &&
                            facts.dayOfYear == (day - newYear).count() + 1 &&
                            facts.daysLeft == (nextNewYear - day).count() - 1 &&
                            facts.leapYear == ymd.year().is_leap() &&
                            facts.isoWeek == HinnantIsoWeek(day);
        EXPECT_TRUE(agrees) << IsoDateText(date) << ": " << testing::PrintToString(facts);
        return agrees;
    });
}

} // namespace
} // namespace hourvane
