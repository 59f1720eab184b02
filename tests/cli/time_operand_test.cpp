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

} // namespace
} // namespace hourvane::cli
