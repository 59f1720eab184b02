/*
 * Checks how totals in microseconds are written out: as a clock text, as a decimal number of one
 * unit, as the full set of texts for a sum, and as separate time fields. Expected amounts are
 * built with Counted from hours, minutes, seconds and microseconds. Clock texts are also read back
 * through ReadSumLine, which ties the writing to the reading, and the sums are filled from lines
 * read the same way.
 */
#include "shared/printers.h"
#include "sum/line_reading.h"
#include "sum/show_sum.h"
#include "sum_printers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace hourvane {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which does not follow into an unnamed namespace nested in the type's own.
void PrintTo(const SumTexts &texts, std::ostream *out) {
    *out << "total " << texts.total << ", hours " << texts.inHours << ", minutes "
         << texts.inMinutes << ", seconds " << texts.inSeconds << ", lines " << texts.linesCounted
         << ", average " << texts.average.value_or("(none)");
}

namespace {

// One microsecond short of 1000000000 hours, or 3599999999999999999 us. This fits in 64 signed
// bits, and so does its negation, which the rows use.
constexpr std::int64_t kLargest = Counted(999999999, 59, 59, 999999).microseconds;

struct Clock {
    std::int64_t microseconds;
    std::string text;
};

void PrintTo(const Clock &row, std::ostream *out) {
    *out << row.microseconds << " us";
}

class ShowClockTest : public testing::TestWithParam<Clock> {};

TEST_P(ShowClockTest, ShowsHMmSsAndReadsBackExactly) {
    const auto &[microseconds, text] = GetParam();
    EXPECT_EQ(ShowClock(microseconds), text);
    // Reading the text back must give the same microseconds, so the clock text may not round or
    // drop a digit that counts.
    EXPECT_EQ(ReadSumLine(text), LineReading{CountedEntry{microseconds}}) << text;
}

// Hours run on past 24 and are not padded, while minutes and seconds take two digits. A fraction
// loses its trailing zeros: 500000 us shows as ".5" and 120000 us as ".12".
INSTANTIATE_TEST_SUITE_P(
    Totals, ShowClockTest,
    testing::Values(Clock{0, "0:00:00"}, Clock{Counted(7, 16, 15).microseconds, "7:16:15"},
                    Clock{-Counted(0, 1, 30).microseconds, "-0:01:30"},
                    Clock{Counted(27, 22, 3, 500000).microseconds, "27:22:03.5"},
                    Clock{Counted(100, 0, 0).microseconds, "100:00:00"},
                    Clock{Counted(0, 0, 9, 120000).microseconds, "0:00:09.12"},
                    Clock{1, "0:00:00.000001"}, Clock{-1, "-0:00:00.000001"},
                    Clock{kLargest, "999999999:59:59.999999"},
                    Clock{-kLargest, "-999999999:59:59.999999"}));

struct InUnit {
    std::int64_t microseconds;
    TotalUnit unit;
    std::string text;
};

void PrintTo(const InUnit &row, std::ostream *out) {
    *out << row.microseconds << " us in unit " << static_cast<int>(row.unit);
}

class ShowInTest : public testing::TestWithParam<InUnit> {};

TEST_P(ShowInTest, RoundsToSixPlacesHalvesAwayFromZero) {
    EXPECT_EQ(ShowIn(GetParam().microseconds, GetParam().unit), GetParam().text);
}

constexpr TotalUnit kHours = TotalUnit::Hours;
constexpr TotalUnit kMinutes = TotalUnit::Minutes;
constexpr TotalUnit kSeconds = TotalUnit::Seconds;
constexpr std::int64_t k7h16m15s = Counted(7, 16, 15).microseconds;
constexpr std::int64_t k1h30m = Counted(1, 30, 0).microseconds;

// 7:16:15 is 26175 s: divided by 3600 it is 7.2708333..., cut to six places, and divided by 60
// exactly 436.25. The largest total is so close to 1000000000 hours that rounding carries through
// every digit. A negative amount that rounds to zero shows as "0", without a sign.
INSTANTIATE_TEST_SUITE_P(
    Totals, ShowInTest,
    testing::Values(InUnit{k7h16m15s, kHours, "7.270833"}, InUnit{k7h16m15s, kMinutes, "436.25"},
                    InUnit{k7h16m15s, kSeconds, "26175"}, InUnit{k1h30m, kHours, "1.5"},
                    InUnit{k1h30m, kMinutes, "90"}, InUnit{k1h30m, kSeconds, "5400"},
                    InUnit{-k1h30m, kHours, "-1.5"}, InUnit{0, kHours, "0"},
                    InUnit{0, kSeconds, "0"},
                    // 1800 us is half a millionth of an hour, 30 us of a minute.
                    InUnit{1800, kHours, "0.000001"}, InUnit{1799, kHours, "0"},
                    InUnit{-1800, kHours, "-0.000001"}, InUnit{-1799, kHours, "0"},
                    InUnit{30, kMinutes, "0.000001"}, InUnit{-29, kMinutes, "0"},
                    InUnit{-1, kSeconds, "-0.000001"},
                    InUnit{Counted(0, 0, 27, 500000).microseconds, kSeconds, "27.5"},
                    InUnit{kLargest, kSeconds, "3599999999999.999999"},
                    InUnit{-kLargest, kMinutes, "-60000000000"},
                    InUnit{kLargest, kHours, "1000000000"}));

TEST(ShowSum, ShowsEveryTextOfTheTotal) {
    ExactSum sum;
    for (const char *line : {"1:30:45", "2h 45m 30s", "3:00", "lunch"}) {
        sum.add(ReadSumLine(line));
    }
    // "lunch" is not counted, so three lines make 26175 s, and the average is 8725 s, or 2:25:25.
    EXPECT_EQ(ShowSum(sum), (SumTexts{"7:16:15", "7.270833", "436.25", "26175", "3", "2:25:25"}));

    sum.add(ReadSumLine("-10h"));
    // 26175 s less 36000 s is -9825 s. Over four lines that is -2456.25 s, so the average keeps a
    // fraction and the sign stands before the hours.
    EXPECT_EQ(ShowSum(sum),
              (SumTexts{"-2:43:45", "-2.729167", "-163.75", "-9825", "4", "-0:40:56.25"}));
}

TEST(ShowSum, ShowsZerosAndNoAverageWhenNothingIsCounted) {
    ExactSum sum;
    EXPECT_EQ(ShowSum(sum), (SumTexts{"0:00:00", "0", "0", "0", "0", std::nullopt}));
    sum.add(ReadSumLine("1h 30m"));
    sum.add(ReadSumLine("-90m"));
    // Two counted lines that cancel out still have an average, of zero; it is absent only when the
    // count itself is zero.
    EXPECT_EQ(ShowSum(sum), (SumTexts{"0:00:00", "0", "0", "0", "2", "0:00:00"}));
}

TEST(ShowSum, ShowsNoNumbersForATotalTooLarge) {
    ExactSum sum;
    sum.add(ReadSumLine("999999999h"));
    sum.add(ReadSumLine("1h"));
    // The two lines make 1000000000 hours, one microsecond more than kLargest, and the whole
    // result is then empty, not just some of its texts.
    EXPECT_EQ(ShowSum(sum), std::nullopt);
}

TEST(ShowAsTimeSet, GivesTheFieldsOfANonNegativeTotal) {
    EXPECT_EQ(ShowAsTimeSet(Counted(27, 22, 3, 500000).microseconds),
              (ShownTime{"27", "22", "3.5"}));
    EXPECT_EQ(ShowAsTimeSet(0), (ShownTime{"0", "0", "0"}));
    EXPECT_EQ(ShowAsTimeSet(kLargest), (ShownTime{"999999999", "59", "59.999999"}));
    // The fields have no place for a sign, so even the smallest negative total gives nothing.
    EXPECT_EQ(ShowAsTimeSet(-1), std::nullopt);
}

} // namespace
} // namespace hourvane
