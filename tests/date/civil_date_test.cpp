/*
 * Checks the ways a date is made from numbers. MakeDate gives either a Date or a Refusal whose
 * message is about the first wrong number, in the order year, month, day; Date::Of and
 * Date::OfSerialDay only tell a date from none; NearestServedDate falls back to an end of the
 * served range. Many cases sit at the edges of that range, year 1 to year 3000.
 */
#include "date/civil_date.h"
#include "date_support.h"
#include "shared/printers.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

struct MakeDateRow {
    // Plain ints rather than the 16-bit year and day of YearMonthDay, so that rows can pass
    // INT_MAX and INT_MIN and show that such numbers are refused and not cut down to a valid one.
    int year;
    int month;
    int day;
    std::string_view refusal; // empty: the date is made
};

void PrintTo(const MakeDateRow &row, std::ostream *out) {
    *out << row.year << ", " << row.month << ", " << row.day;
}

class MakeDateTest : public testing::TestWithParam<MakeDateRow> {};

TEST_P(MakeDateTest, MakesTheDateOrSaysWhatIsWrong) {
    const MakeDateRow &row = GetParam();
    const DateCheck check = MakeDate(row.year, row.month, row.day);
    if (row.refusal.empty()) {
        const auto *date = std::get_if<Date>(&check);
        // The message is evaluated only when the assertion fails, and check then holds a Refusal;
        // std::get would throw if it held a Date.
        ASSERT_NE(date, nullptr) << testing::PrintToString(row) << " "
                                 << testing::PrintToString(std::get<Refusal>(check));
        // The casts lose nothing, since the rows expected to succeed have years from 1 to 3000.
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        EXPECT_EQ(date->fields(), (YearMonthDay{static_cast<std::int16_t>(row.year), row.month,
                                                static_cast<std::int16_t>(row.day)}));
        return;
    }
    // A refusal keeps what was entered: the user corrects one number.
    const Refusal expected{.message = row.refusal, .title = "Reminder", .clears = false};
    EXPECT_EQ(check, DateCheck{expected}) << testing::PrintToString(row);
}

constexpr std::string_view kYear = "Sorry, But The Year Must Be From 1 To 3000";
constexpr std::string_view kMonth = "Sorry, But The Month Must Be From 1 To 12";
constexpr std::string_view kDay = "Sorry, But The Days Of A Month Start At 1";
constexpr std::string_view k31 = "Sorry, But That Month Has Only 31 Days";
constexpr std::string_view k30 = "Sorry, But That Month Has Only 30 Days";
// The year picks between this text and the next: 30 February 2024 gets this one, 31 February 2023
// the one for 28 days.
constexpr std::string_view k29 = "Sorry, But February Has At Most 29 Days";
constexpr std::string_view k28 = "Sorry, But February Has Only 28 Days In That Year";

// The served years' ends, each check's bounds and the order of the checks
// (year, month, day), the leap day by the century rule, every month length.
INSTANTIATE_TEST_SUITE_P(
    Dates, MakeDateTest,
    testing::Values(MakeDateRow{1, 1, 1, ""}, MakeDateRow{3000, 12, 31, ""},
                    MakeDateRow{2000, 2, 29, ""}, MakeDateRow{2024, 2, 29, ""},
                    MakeDateRow{2024, 4, 30, ""}, MakeDateRow{0, 1, 1, kYear},
                    MakeDateRow{3001, 1, 1, kYear}, MakeDateRow{-1, 1, 1, kYear},
                    MakeDateRow{INT_MAX, 1, 1, kYear}, MakeDateRow{INT_MIN, 13, 0, kYear},
                    MakeDateRow{2024, 0, 1, kMonth}, MakeDateRow{2024, 13, 1, kMonth},
                    MakeDateRow{2024, 13, 40, kMonth}, MakeDateRow{2024, INT_MIN, 1, kMonth},
                    MakeDateRow{2024, 1, 0, kDay}, MakeDateRow{2024, 2, INT_MIN, kDay},
                    MakeDateRow{2024, 1, 32, k31}, MakeDateRow{2024, 12, INT_MAX, k31},
                    MakeDateRow{2024, 4, 31, k30}, MakeDateRow{3000, 11, 31, k30},
                    MakeDateRow{2024, 2, 30, k29}, MakeDateRow{2000, 2, 31, k29},
                    MakeDateRow{2023, 2, 29, k28}, MakeDateRow{1900, 2, 29, k28},
                    MakeDateRow{3000, 2, 29, k28}, MakeDateRow{2023, 2, 31, k28}));

TEST(DateOf, TakesExactlyTheExistingDatesOfTheServedYears) {
    EXPECT_FALSE(Date::Of({0, 12, 31}));
    EXPECT_FALSE(Date::Of({3001, 1, 1}));
    EXPECT_FALSE(Date::Of({2023, 2, 29}));
    // Month 13 gives no date here, whereas DaysInMonth throws for it.
    EXPECT_FALSE(Date::Of({2024, 13, 1}));
    EXPECT_TRUE(Date::Of({2024, 2, 29}));
    EXPECT_FALSE(Date::OfSerialDay(kFirstServedDay - 1));
    EXPECT_FALSE(Date::OfSerialDay(kLastServedDay + 1));
    EXPECT_EQ(Date::OfSerialDay(kLastServedDay), kLastDate);
}

} // namespace
// A clock set far off still gives a date to count with; one in the served
// years gives its own day.
TEST(NearestServedDate, IsTheClocksDayOrTheServedEndNearestIt) {
    EXPECT_EQ(NearestServedDate(2027, 1, 3), Date::Of({2027, 1, 3}));
    EXPECT_EQ(NearestServedDate(0, 6, 15), kFirstDate);
    // Far outside 32 bits: the year must not wrap round into the served range.
    EXPECT_EQ(NearestServedDate(-2'000'000'000'000LL, 1, 1), kFirstDate);
    EXPECT_EQ(NearestServedDate(3001, 1, 1), kLastDate);
    EXPECT_EQ(NearestServedDate(2'000'000'000'000LL, 12, 31), kLastDate);
    EXPECT_EQ(NearestServedDate(3000, 12, 31), kLastDate);
    // A day that does not exist gives the first served date, not a neighbour such as 28 February
    // 2023.
    EXPECT_EQ(NearestServedDate(2023, 2, 29), kFirstDate);
}

} // namespace hourvane
