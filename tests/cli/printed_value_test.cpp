/*
 * Runs one table of values through both output forms: PlainText, which may give nothing, and
 * JsonValue written out by JsonLine. Each row holds the value with its two expected texts, so a
 * new kind of value is covered in both forms by adding one row.
 */
#include "cli/json_line.h"
#include "cli/printed_value.h"

#include <gtest/gtest.h>

namespace hourvane::cli {
namespace {

struct Written {
    const char *what;
    PrintedValue value;
    // Empty means the value has no plain text at all, which differs from the empty text: NoValue
    // expects std::nullopt here, while an empty string expects "".
    std::optional<std::string> plain;
    std::string json;
};

class PrintedValueTest : public testing::TestWithParam<Written> {};

TEST_P(PrintedValueTest, EachFormWritesTheValueByItsKind) {
    const Written &row = GetParam();
    EXPECT_EQ(PlainText(row.value), row.plain) << row.what;
    EXPECT_EQ(JsonLine(JsonValue(row.value)), row.json) << row.what;
}

// The exact texts stay texts in JSON, whatever they look like: a double
// would round them, and "0.1" must come back as it was printed.
const Written kWritten[] = {
    {"a duration", std::string("4:30:45"), "4:30:45", R"("4:30:45")"},
    {"a decimal text", std::string("2.258333333"), "2.258333333", R"("2.258333333")"},
    {"a whole number's text", std::string("16245"), "16245", R"("16245")"},
    {"a text with a quote", std::string("2021\"\t"), "2021\"\t", R"("2021\"\t")"},
    {"the empty text", std::string(), "", R"("")"},
    {"a count", std::int64_t{346}, "346", "346"},
    {"a negative count", std::int64_t{-359}, "-359", "-359"},
    {"a count of nothing", std::int64_t{0}, "0", "0"},
    {"the largest count", std::int64_t{9223372036854775807}, "9223372036854775807",
     "9223372036854775807"},
    {"yes", true, "yes", "true"},
    {"no", false, "no", "false"},
    {"no value", NoValue{}, std::nullopt, "null"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PrintedValueTest, testing::ValuesIn(kWritten));

} // namespace
} // namespace hourvane::cli
