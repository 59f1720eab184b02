#include "cli/time_operand.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace hourvane::cli {
namespace {

struct SplitRow {
    std::string_view operand;
    std::string_view hours;
    std::string_view minutes;
    std::string_view seconds;
};

void PrintTo(const SplitRow &row, std::ostream *out) {
    *out << '"' << row.operand << '"';
}

class SplitTimeTest : public testing::TestWithParam<SplitRow> {};

// The parser keeps no argument once it has read it, so the split holds its
// texts: they stay the same when the operand's text is written over.
TEST_P(SplitTimeTest, HoldsItsTextsAfterTheOperandIsGone) {
    const SplitRow &row = GetParam();
    std::string operand(row.operand);
    const std::optional<TimeOperand> split = SplitTime(operand);
    operand.assign(operand.size(), '#');
    ASSERT_TRUE(split.has_value()) << testing::PrintToString(row);
    const TimeFieldTexts fields = split->fields();
    EXPECT_EQ(fields.hours, row.hours) << testing::PrintToString(row);
    EXPECT_EQ(fields.minutes, row.minutes) << testing::PrintToString(row);
    EXPECT_EQ(fields.seconds, row.seconds) << testing::PrintToString(row);
}

INSTANTIATE_TEST_SUITE_P(Operands, SplitTimeTest,
                         testing::Values(SplitRow{"1:30:45", "1", "30", "45"},
                                         SplitRow{"&H10:1e1: 5", "&H10", "1e1", " 5"},
                                         SplitRow{"1:30", "1", "30", ""}));

struct PartRow {
    std::string_view operand;
    std::optional<std::string> reason; // none when every part reads whole
};

void PrintTo(const PartRow &row, std::ostream *out) {
    *out << '"' << row.operand << '"';
}

class UnreadTimePartTest : public testing::TestWithParam<PartRow> {};

// The number rule reads each part as the window reads its field, but a
// script sees no field: a part it does not read whole is named, with how to
// write a time, and the others are taken as typed.
TEST_P(UnreadTimePartTest, NamesTheFirstPartNotReadWhole) {
    const PartRow &row = GetParam();
    const std::optional<TimeOperand> split = SplitTime(row.operand);
    ASSERT_TRUE(split.has_value()) << testing::PrintToString(row);
    EXPECT_EQ(UnreadTimePart(*split), row.reason) << testing::PrintToString(row);
}

INSTANTIATE_TEST_SUITE_P(
    NotReadWhole, UnreadTimePartTest,
    testing::Values(
        PartRow{"1h30m",
                R"("1h30m" is not a number of hours: write hours:minutes:seconds, as 1:30:0)"},
        PartRow{"1 2 3",
                R"("1 2 3" is not a number of hours: write hours:minutes:seconds, as 1:30:0)"},
        PartRow{"1:30m:0",
                R"("30m" is not a number of minutes: write hours:minutes:seconds, as 1:30:0)"},
        PartRow{"0:0:1,5",
                R"("1,5" is not a number of seconds: write hours:minutes:seconds, as 1:30:0)"},
        PartRow{"x:y:z",
                R"("x" is not a number of hours: write hours:minutes:seconds, as 1:30:0)"}));

INSTANTIATE_TEST_SUITE_P(ReadWhole, UnreadTimePartTest,
                         testing::Values(PartRow{"1:30:45", std::nullopt},
                                         PartRow{"&H10:1e1: 5", std::nullopt},
                                         PartRow{"1.5:.5:+2", std::nullopt},
                                         PartRow{" 1 :\t30\t:", std::nullopt},
                                         PartRow{"", std::nullopt}, PartRow{"::", std::nullopt}));

} // namespace
} // namespace hourvane::cli
