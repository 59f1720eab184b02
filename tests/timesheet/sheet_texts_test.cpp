/*
 * Checks how times and totals are turned into text. ShowDecimalHours is tested alone at the edges
 * of its rounding, then ShowTotals on totals given by hand, including those it has to leave out.
 * The last test runs rows through a SheetTally first, to show that hours are rounded once, from
 * the sum.
 */
#include "made_rows.h"
#include "tally_printers.h"
#include "timesheet/sheet_tally.h"
#include "timesheet/sheet_texts.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace hourvane {
namespace {

struct DecimalHoursCase {
    std::int64_t microseconds;
    std::string_view expected;
};

// A hundredth of an hour is 36 seconds. 1 h 54 s is 1.015 h and goes up to 1.02, while one
// microsecond less stays at 1.01, so the rounding has to see single microseconds.
constexpr DecimalHoursCase kDecimalHoursCases[]{
    {Hms(37, 45), "37.75"},
    {Hms(8, 0), "8.00"},
    {0, "0.00"},
    {Hms(7, 45), "7.75"},
    {Hms(0, 1), "0.02"}, // 0.01666...
    // Half a hundredth of an hour is 18 seconds: from it on, up.
    {Hms(0, 0, 18), "0.01"},
    {Hms(0, 0, 17, 999'999), "0.00"},
    {Hms(1, 0, 53, 999'999), "1.01"}, // 1.014999...
    {Hms(1, 0, 54), "1.02"},
    {Hms(1, 59, 42), "2.00"}, // 1.995: the carry into the whole hours
    {Hms(1, 59, 41, 999'999), "1.99"},
    {Hms(9, 59, 42), "10.00"},
    {Hms(999'999'999, 59, 59, 999'999), "1000000000.00"},
    // Away from zero, and never "-0.00".
    {-Hms(0, 0, 18), "-0.01"},
    {-Hms(0, 0, 17, 999'999), "0.00"},
    {-Hms(37, 45), "-37.75"},
};

TEST(ShowDecimalHours, RoundsTheExactTimeHalfAwayFromZeroToTwoPlaces) {
    for (const DecimalHoursCase &row : kDecimalHoursCases) {
        EXPECT_EQ(ShowDecimalHours(row.microseconds), row.expected) << HmsText(row.microseconds);
    }
}

struct TotalsCase {
    std::string_view name;
    SheetTotals totals;
    // Empty where ShowTotals gives no texts at all; a set value can still hold empty regular and
    // overtime texts.
    std::optional<SheetTotalsTexts> expected;
};

// tooLarge wins over weeklyNeedsDates: the first leaves no texts, while the second alone drops the
// four for regular and overtime and keeps worked, days and rows.
const TotalsCase kTotalsCases[]{
    {"nothing counted",
     {},
     SheetTotalsTexts{"0:00:00", "0.00", "0:00:00", "0.00", "0:00:00", "0.00", "0", "0"}},
    {"a week with overtime",
     {.worked = Hms(41, 15), .regular = Hms(40, 0), .overtime = Hms(1, 15), .days = 5, .rows = 12},
     SheetTotalsTexts{"41:15:00", "41.25", "40:00:00", "40.00", "1:15:00", "1.25", "5", "12"}},
    {"fractions of seconds, each figure from its own time",
     {.worked = Hms(7, 16, 15, 500'000),
      .regular = Hms(7, 16, 14, 999'999),
      .overtime = Hms(0, 0, 0, 500'001),
      .days = 1,
      .rows = 2},
     SheetTotalsTexts{"7:16:15.5", "7.27", "7:16:14.999999", "7.27", "0:00:00.500001", "0.00", "1",
                      "2"}},
    {"hours neither wrapped nor padded",
     {.worked = Hms(1'234'567, 0, 5),
      .regular = Hms(1'234'567, 0, 5),
      .days = 51'441,
      .rows = 1'000'000},
     SheetTotalsTexts{"1234567:00:05", "1234567.00", "1234567:00:05", "1234567.00", "0:00:00",
                      "0.00", "51441", "1000000"}},
    {"weekly overtime without a date on every row",
     {.worked = Hms(20, 0), .days = 2, .rows = 3, .weeklyNeedsDates = true},
     SheetTotalsTexts{"20:00:00", "20.00", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      "2", "3"}},
    {"too large", {.days = 1, .rows = 41'666'667, .tooLarge = true}, std::nullopt},
    {"too large without a date on every row",
     {.days = 2, .rows = 41'666'667, .tooLarge = true, .weeklyNeedsDates = true},
     std::nullopt},
};

TEST(ShowTotals, ShowsEachTotalAsAClockAndInHours) {
    for (const TotalsCase &row : kTotalsCases) {
        EXPECT_EQ(ShowTotals(row.totals), row.expected) << row.name;
    }
}

// Each row is 18 s, 0.005 h, which rounds up to 0.01. Their sum is 54 s, 0.015 h, and gives 0.02,
// where adding the rounded rows would give 0.03.
TEST(ShowTotals, ShowsTheHoursOfTheExactTotalNotTheSumOfRoundedRows) {
    const SheetRow row = MadeRow(On(2026, 1, 5), At(9, 0, 0), At(9, 0, 18));
    SheetTally tally;
    for (int i = 0; i < 3; ++i) {
        tally.add(row);
    }
    const std::optional<SheetTotalsTexts> texts = ShowTotals(tally.totals());
    // The lines below read through the optional, so an empty one has to end the test here.
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->worked, "0:00:54");
    EXPECT_EQ(texts->workedHours, "0.02");
    // Each row's own hours, as its line of the CSV gives them.
    EXPECT_EQ(ShowDecimalHours(row.worked), "0.01");
}

} // namespace
} // namespace hourvane
