#include "cli/operand.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::cli {
namespace {

// A reading of its own, so that what is checked is the helper's part: the
// value it writes, the reason it gives with the operand's name, and the
// reason a part of the value gives alone (here the digit 9 stands for a part
// not read whole).
constexpr Reading<int> kSmallNumber{[](std::string_view text) -> std::optional<int> {
                                        if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
                                            return std::nullopt;
                                        }
                                        return text[0] - '0';
                                    },
                                    "a digit, 0 to 9",
                                    [](const int &digit) -> std::optional<std::string> {
                                        if (digit != 9) {
                                            return std::nullopt;
                                        }
                                        return "\"9\" is not a small digit: write 0 to 8";
                                    }};

constexpr int kCountBefore = -1;
constexpr int kLimitBefore = 5; // what --limit gives when it is not given

struct Parsed {
    int count = kCountBefore;
    int limit = kLimitBefore;
    std::string error; // the parser's message; empty when it read everything
};

Parsed Parse(std::vector<std::string> arguments) {
    CLI::App parser;
    Parsed parsed;
    AddOperand(parser, "COUNT", parsed.count, kSmallNumber, "")->required();
    AddOperand(parser, "--limit", parsed.limit, kSmallNumber, "");
    // The parser takes its arguments last first.
    std::reverse(arguments.begin(), arguments.end());
    try {
        parser.parse(arguments);
    } catch (const CLI::ValidationError &error) {
        // The kind command_line.cpp prints as a usage error, with its text.
        parsed.error = error.what();
    }
    return parsed;
}

struct ParseRow {
    std::vector<std::string> arguments;
    Parsed expected;
};

void PrintTo(const ParseRow &row, std::ostream *out) {
    for (const std::string &argument : row.arguments) {
        *out << '"' << argument << "\" ";
    }
}

class AddOperandTest : public testing::TestWithParam<ParseRow> {};

TEST_P(AddOperandTest, WritesTheValueReadOrNamesTheOperandWithTheReason) {
    const ParseRow &row = GetParam();
    const Parsed parsed = Parse(row.arguments);
    EXPECT_EQ(parsed.count, row.expected.count) << testing::PrintToString(row);
    EXPECT_EQ(parsed.limit, row.expected.limit) << testing::PrintToString(row);
    EXPECT_EQ(parsed.error, row.expected.error) << testing::PrintToString(row);
}

// An option not given keeps its value; one whose text does not read is
// named with its dashes and leaves its value as it was, and so does one
// with a part not read whole, whose reason names the part instead.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AddOperandTest,
    testing::Values(
        ParseRow{{"7"}, {7, kLimitBefore, ""}}, ParseRow{{"7", "--limit=0"}, {7, 0, ""}},
        ParseRow{{"12"}, {kCountBefore, kLimitBefore, "COUNT: a digit, 0 to 9"}},
        ParseRow{{"7", "--limit", "x"}, {7, kLimitBefore, "--limit: a digit, 0 to 9"}},
        ParseRow{{"9"}, {kCountBefore, kLimitBefore, R"("9" is not a small digit: write 0 to 8)"}},
        ParseRow{{"7", "--limit", "9"},
                 {7, kLimitBefore, R"("9" is not a small digit: write 0 to 8)"}}));

} // namespace
} // namespace hourvane::cli
