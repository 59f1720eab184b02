#include "cli/number_operand.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hourvane::cli {
namespace {

struct PartRow {
    std::string text;
    const NumberPart *part;
    std::optional<std::string> reason; // none when the text is taken
};

void PrintTo(const PartRow &row, std::ostream *out) {
    *out << '"' << row.text << "\" as " << row.part->what;
}

class UnreadPartTest : public testing::TestWithParam<PartRow> {};

TEST_P(UnreadPartTest, TakesWhatTheNumberRuleReadsWhole) {
    const PartRow &row = GetParam();
    EXPECT_EQ(UnreadPart(row.text, *row.part), row.reason) << testing::PrintToString(row);
}

// A year is a whole number, however it is written; whether it lies in the
// range is the tool's to say, with its message.
INSTANTIATE_TEST_SUITE_P(
    Parts, UnreadPartTest,
    testing::Values(
        PartRow{"1,5", &kDecimalPart, R"("1,5" is not a number: write a decimal number, as 1.5)"},
        PartRow{"-abc", &kDecimalPart, R"("-abc" is not a number: write a decimal number, as 1.5)"},
        PartRow{"2.5x", &kDecimalPart, R"("2.5x" is not a number: write a decimal number, as 1.5)"},
        PartRow{" -.5e1 ", &kDecimalPart, std::nullopt},
        PartRow{"&HFFFF", &kDecimalPart, std::nullopt},
        PartRow{"1e400", &kDecimalPart, std::nullopt}, PartRow{"", &kDecimalPart, std::nullopt},
        PartRow{"2000.7", &kYearPart, R"("2000.7" is not a year: write a whole number, as 2000)"},
        PartRow{"2000 1", &kYearPart, R"("2000 1" is not a year: write a whole number, as 2000)"},
        PartRow{"2000.0", &kYearPart, std::nullopt}, PartRow{" 2e3", &kYearPart, std::nullopt},
        PartRow{"-5", &kYearPart, std::nullopt}, PartRow{"\t", &kYearPart, std::nullopt}));

} // namespace
} // namespace hourvane::cli
