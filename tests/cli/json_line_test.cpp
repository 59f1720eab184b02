/*
 * Checks the exact text JsonLine makes of a JSON value, down to the space after each colon and
 * comma.
 */
#include "cli/json_line.h"

#include <gtest/gtest.h>

namespace hourvane::cli {
namespace {

using Json = nlohmann::ordered_json;

struct Written {
    const char *what;
    // The ordered kind keeps names as inserted; nlohmann's default one would sort "a" before "b".
    Json value;
    std::string line;
};

class JsonLineTest : public testing::TestWithParam<Written> {};

TEST_P(JsonLineTest, WritesOneLine) {
    const Written &row = GetParam();
    EXPECT_EQ(JsonLine(row.value), row.line) << row.what;
}

// In "nested arrays" the one-element {"2"} matters: if both inner lists were pairs starting with a
// string, the library would build an object from them.
const Written kWritten[] = {
    {"names in the order given", Json{{"b", "1"}, {"a", "2"}}, R"({"b": "1", "a": "2"})"},
    {"nested arrays", Json{{"rows", {{"", "1"}, {"2"}}}}, R"({"rows": [["", "1"], ["2"]]})"},
    {"empty object and array", Json{{"o", Json::object()}, {"a", Json::array()}},
     R"({"o": {}, "a": []})"},
    {"quotes, backslashes and control characters escaped", Json{{"t", "a\"b\\c\td\n\x01"}},
     R"({"t": "a\"b\\c\td\n\u0001"})"},
    {"bytes that are not UTF-8 replaced", Json{{"t", "20\xff\xfe"}},
     "{\"t\": \"20\xef\xbf\xbd\xef\xbf\xbd\"}"},
    {"UTF-8 kept", Json{{"t", "\xc3\xa9"}}, "{\"t\": \"\xc3\xa9\"}"},
    {"numbers and truth values", Json{{"n", 7}, {"yes", true}}, R"({"n": 7, "yes": true})"},
};

INSTANTIATE_TEST_SUITE_P(Values, JsonLineTest, testing::ValuesIn(kWritten));

} // namespace
} // namespace hourvane::cli
