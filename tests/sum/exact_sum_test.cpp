/*
 * Puts line readings into and takes them out of a running sum, then checks its total, count and
 * average. SumOf sends text through ReadSumLine into a fresh sum, so most tests exercise the
 * reader and the sum together, while the averaging test adds bare microseconds. A total of 10^9
 * hours or more, either way from zero, has no value but can still be reduced by later entries.
 */
#include "sum/exact_sum.h"
#include "sum/line_reading.h"
#include "sum_printers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace hourvane {
namespace {

// Every reading is handed to add(), counted or not, so leaving out blank and refused lines is the
// sum's own work.
ExactSum SumOf(std::initializer_list<std::string_view> lines) {
    ExactSum sum;
    for (const std::string_view line : lines) {
        sum.add(ReadSumLine(line));
    }
    return sum;
}

TEST(ExactSum, AddsDecimalFractionsExactly) {
    EXPECT_EQ(SumOf({"0.1h", "0.2h"}).total(), Counted(0, 18, 0).microseconds);
    ExactSum tenths;
    for (int i = 0; i < 100'000; ++i) {
        tenths.add(ReadSumLine("0.1s"));
    }
    // 100,000 tenths are 10,000 s: 2 h take 7,200 s, and the other 2,800 s are 46 min 40 s. Adding
    // 0.1 repeatedly in binary floating point would drift from this.
    EXPECT_EQ(tenths.total(), Counted(2, 46, 40).microseconds);
    EXPECT_EQ(tenths.count(), 100'000);
}

TEST(ExactSum, CountsOnlyCountedLines) {
    const ExactSum sum = SumOf({"1:30:45", "", "# note", "7.5", "1,5h", "2h 45m 30s", "-1:00"});
    // 1:30:45 and 2:45:30 make 4:16:15, and the negative line takes off an hour. It still counts
    // as an entry.
    EXPECT_EQ(sum.total(), Counted(3, 16, 15).microseconds);
    EXPECT_EQ(sum.count(), 3);
}

TEST(ExactSum, TakesBackWhatALineReadBefore) {
    ExactSum sum = SumOf({"1h", "2h", "3h"});
    // The second line edited: its old reading out, its new one in.
    sum.remove(ReadSumLine("2h"));
    sum.add(ReadSumLine("2h 30m"));
    EXPECT_EQ(sum, SumOf({"1h", "2h 30m", "3h"}));
    // An edit into a line that is not counted, and back.
    sum.remove(ReadSumLine("3h"));
    sum.add(ReadSumLine("3h,"));
    EXPECT_EQ(sum, SumOf({"1h", "2h 30m"}));
    sum.remove(ReadSumLine("3h,"));
    sum.add(ReadSumLine("3h"));
    EXPECT_EQ(sum, SumOf({"1h", "2h 30m", "3h"}));
}

TEST(ExactSum, CancelsWithoutOverflowOnTheWay) {
    // 3.6e24 microseconds in between, far beyond 64 bits.
    const LineReading most = ReadSumLine("999999999h");
    const LineReading least = ReadSumLine("-999999999h");
    ASSERT_EQ(most, LineReading{Counted(999999999, 0, 0)});
    ExactSum sum;
    // One entry is about 3.6e18 microseconds and a signed 64-bit integer ends near 9.2e18, so a
    // plain one would overflow at the third addition.
    for (int i = 0; i < 1'000'000; ++i) {
        sum.add(most);
    }
    EXPECT_TRUE(sum.isTooLarge());
    EXPECT_EQ(sum.total(), std::nullopt);
    for (int i = 0; i < 1'000'000; ++i) {
        sum.add(least);
    }
    EXPECT_FALSE(sum.isTooLarge());
    EXPECT_EQ(sum.total(), 0);
    EXPECT_EQ(sum.count(), 2'000'000);
    EXPECT_EQ(sum.average(), 0);
}

TEST(ExactSum, IsTooLargeFrom10To9HoursEitherWay) {
    const std::int64_t largest = Counted(999999999, 59, 59, 999999).microseconds;
    EXPECT_EQ(SumOf({"999999999h", "59m 59.999999s"}).total(), largest);
    EXPECT_TRUE(SumOf({"999999999h", "59m 59.999999s", "0.000001s"}).isTooLarge());
    EXPECT_EQ(SumOf({"-999999999h", "-59m 59.999999s"}).total(), -largest);
    EXPECT_TRUE(SumOf({"-999999999h", "-1h"}).isTooLarge());

    ExactSum sum = SumOf({"999999999h", "1h"});
    EXPECT_EQ(sum.total(), std::nullopt);
    // Being too large is a state of the present total, not a lasting mark: taking the hour out
    // brings the value back.
    sum.remove(ReadSumLine("1h"));
    EXPECT_EQ(sum.total(), Counted(999999999, 0, 0).microseconds);
}

TEST(ExactSum, AveragesToTheNearestMicrosecondHalvesAwayFromZero) {
    const auto averageOf = [](std::initializer_list<std::int64_t> entries) {
        ExactSum sum;
        for (const std::int64_t us : entries) {
            sum.add(us);
        }
        return sum.average();
    };
    EXPECT_EQ(averageOf({}), std::nullopt);
    EXPECT_EQ(averageOf({1, 0}), 1);
    EXPECT_EQ(averageOf({-1, 0}), -1);
    EXPECT_EQ(averageOf({1, 0, 0}), 0);
    EXPECT_EQ(averageOf({1, 1, 0}), 1);
    EXPECT_EQ(averageOf({-1, -1, 0}), -1);
    EXPECT_EQ(averageOf({5, -2}), 2); // 1.5
    EXPECT_EQ(SumOf({"1:30:45", "2:45:30", "3:00:00"}).average(), Counted(2, 25, 25).microseconds);
    // The mean of the largest entries, whose total is far too large.
    const std::int64_t largest = Counted(999999999, 59, 59, 999999).microseconds;
    // average() has a value here although total() would have none.
    EXPECT_EQ(averageOf({largest, largest, largest}), largest);
}

} // namespace
} // namespace hourvane
