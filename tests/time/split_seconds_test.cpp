/*
 * Checks how a total in seconds is split into hours, minutes and seconds, and how the parts are
 * then rounded for display. Chosen totals and a sweep against integer arithmetic cover the split,
 * a further test its bound of 2^53, and the last one the carry that rounding can set off.
 * RoundForDisplay works on the parts SplitSeconds returns.
 */
#include "time/split_seconds.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace hourvane {

void PrintTo(const TimeParts &parts, std::ostream *out) {
    *out << parts.hours << "h " << parts.minutes << "m " << parts.seconds << "s";
}

namespace {

struct Split {
    double total;
    // Hours are rounded down, so they alone carry the sign: -1 second is -1 hours, 59 minutes and
    // 59 seconds.
    TimeParts parts;
};

void PrintTo(const Split &row, std::ostream *out) {
    *out << row.total;
}

class SplitSecondsTest : public testing::TestWithParam<Split> {};

TEST_P(SplitSecondsTest, SplitsTheTotal) {
    EXPECT_EQ(SplitSeconds(GetParam().total), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, SplitSecondsTest,
    testing::Values(Split{0, {0, 0, 0}}, Split{225, {0, 3, 45}}, Split{3600, {1, 0, 0}},
                    Split{3660, {1, 1, 0}}, // 0 minutes and exactly 60 seconds, carried
                    Split{3840, {1, 4, 0}}, Split{15375, {4, 16, 15}}, Split{-1800, {-1, 30, 0}},
                    Split{-1, {-1, 59, 59}}, Split{-3660, {-2, 59, 0}}, Split{5400, {1, 30, 0}}));

TEST(SplitSeconds, AgreesWithExactDivisionBelowAThousandHours) {
    // Whole seconds and half seconds, every one below 1000 hours.
    for (std::int64_t halves = 0; halves < 2 * 3'600'000; ++halves) {
        const double total = static_cast<double>(halves) / 2.0;
        // Integer division drops the half, which the last part adds back: 30751 halves are 15375.5
        // seconds, giving 4, 16 and 15.5. Halves are exact in binary, so no tolerance is needed.
        const std::int64_t whole = halves / 2;
        const TimeParts expected{static_cast<double>(whole / 3600),
                                 static_cast<std::int32_t>((whole / 60) % 60),
                                 static_cast<double>(whole % 60) + (halves % 2 ? 0.5 : 0.0)};
        // ASSERT ends the sweep at the first mismatch instead of reporting millions.
        ASSERT_EQ(SplitSeconds(total), expected) << "total " << total;
    }
}

TEST(SplitSeconds, SplitsExactlyUpToItsBoundAndNoFurther) {
    // 2^53 - 1 seconds, the largest total split, either way from zero.
    const double largest = std::nextafter(kSplitBound, 0.0);
    // Just below 2^53 neighbouring doubles lie 1 apart, so the next one down is a whole number.
    ASSERT_EQ(largest, 9007199254740991.0);
    EXPECT_TRUE(IsSplittable(largest));
    EXPECT_TRUE(IsSplittable(-largest));
    EXPECT_EQ(SplitSeconds(largest), (TimeParts{2501999792983, 36, 31}));
    EXPECT_EQ(SplitSeconds(-largest), (TimeParts{-2501999792984, 23, 29}));
    // 2^53 itself is refused, and so is what is no finite number.
    EXPECT_FALSE(IsSplittable(kSplitBound));
    EXPECT_FALSE(IsSplittable(-kSplitBound));
    EXPECT_FALSE(IsSplittable(std::numeric_limits<double>::infinity()));
    // NaN compares false with every number, so a check for being outside the bound would let it
    // through.
    EXPECT_FALSE(IsSplittable(std::numeric_limits<double>::quiet_NaN()));
}

TEST(RoundForDisplay, CarriesSecondsThatRoundToSixty) {
    // 70.1 hours: the steps leave 59.99999999997 seconds beside 5 minutes.
    const TimeParts split = SplitSeconds(3600.0 * 70.1);
    EXPECT_EQ(split.minutes, 5);
    EXPECT_EQ(RoundForDisplay(split, 6), (TimeParts{70, 6, 0}));
    // 0:0:36.3 x 12000 lands a hair below 121 hours: 120, 59, 59.99999...
    EXPECT_EQ(RoundForDisplay(SplitSeconds(36.3 * 12000.0), 7), (TimeParts{121, 0, 0}));
    EXPECT_EQ(RoundForDisplay({4, 16, 15.25}, 7), (TimeParts{4, 16, 15.25}));
    // The subtraction leaves slightly more than 10.2; rounding must give the very double that 10.2
    // denotes.
    EXPECT_EQ(RoundForDisplay({0, 0, 10.3 - 0.1}, 7), (TimeParts{0, 0, 10.2}));
    // At seven places this rounds to 60 and carries twice, through minute 60 into hour 2; the next
    // value stays just short.
    EXPECT_EQ(RoundForDisplay({1, 59, 59.99999996}, 7), (TimeParts{2, 0, 0}));
    EXPECT_EQ(RoundForDisplay({1, 59, 59.99999994}, 7), (TimeParts{1, 59, 59.9999999}));
}

} // namespace
} // namespace hourvane
