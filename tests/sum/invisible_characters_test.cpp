/*
 * Checks the search for characters that show as nothing in UTF-8 text, and their replacement by
 * visible marks in UTF-16 text. The search gives the code point of the first one or no value; the
 * replacement keeps every other character as it is.
 */
#include "sum/invisible_characters.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

// The text is UTF-8 bytes, and expected is the decoded code point, not a byte or a position.
struct FirstCase {
    std::string text;
    std::optional<char32_t> expected;
};

void PrintTo(const FirstCase &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class FirstInvisibleTest : public testing::TestWithParam<FirstCase> {};

TEST_P(FirstInvisibleTest, FindsTheFirstCharacterThatShowsAsNothing) {
    EXPECT_EQ(FirstInvisible(GetParam().text), GetParam().expected);
}

// Many rows stand in pairs at the edge of a range: U+200A is a visible space but U+200B is found,
// and U+2064 is found but U+2065 is not. A tab passes, while a carriage return is found. A NUL
// needs an explicit length, since a std::string built from a bare literal ends there.
INSTANTIATE_TEST_SUITE_P(
    Characters, FirstInvisibleTest,
    testing::Values(FirstCase{"1h 30m", std::nullopt}, FirstCase{"1h\t30m", std::nullopt},
                    FirstCase{std::string("\0", 1), U'\0'}, FirstCase{"1h\r", U'\r'},
                    FirstCase{"\x1F\x7F", U'\x1F'}, FirstCase{"a\x7F", U'\x7F'},
                    FirstCase{"\xC2\x9F", U'\x9F'}, FirstCase{"\xC2\xA0", std::nullopt},
                    FirstCase{"\xC2\xAD", U'\xAD'}, FirstCase{"\xD8\x9C", U'\x061C'},
                    FirstCase{"\xE1\xA0\x8E", U'\x180E'}, FirstCase{"\xE2\x80\x8A", std::nullopt},
                    FirstCase{"\xE2\x80\x8B", U'\x200B'}, FirstCase{"\xE2\x80\x8F", U'\x200F'},
                    FirstCase{"\xE2\x80\x90", std::nullopt}, FirstCase{"\xE2\x80\xAA", U'\x202A'},
                    FirstCase{"\xE2\x80\xAE", U'\x202E'}, FirstCase{"\xE2\x81\xA4", U'\x2064'},
                    FirstCase{"\xE2\x81\xA5", std::nullopt}, FirstCase{"\xE2\x81\xA9", U'\x2069'},
                    FirstCase{"1h \xEF\xBB\xBF", U'\xFEFF'},
                    FirstCase{"\xEF\xBF\xBD", std::nullopt},
                    FirstCase{"\xF0\x9F\x98\x80", std::nullopt},
                    // Bytes that are no UTF-8 are passed over, not read into
                    // a character that is not there.
                    FirstCase{"\xE2\x80", std::nullopt}, FirstCase{"\xE2\x80x\x00", std::nullopt},
                    FirstCase{std::string("\xE2\x80\x00", 3), U'\0'},
                    FirstCase{"\xFF\xEF\xBB\xBF", U'\xFEFF'}));

TEST(WithVisibleMarks, ShowsEachInvisibleCharacterAsOneMarkInItsPlace) {
    const std::u16string text = std::u16string(u"1h\0 x", 5) + u"\x1B\x7F\x85\xFEFF\t\xA0"
                                                               u"é";
    // A control below U+0020 gets 0x2400 plus its code, so 0x1B becomes U+241B; 0x7F gets U+2421,
    // and U+0085 and U+FEFF share U+2423. Tab and no-break space stay.
    EXPECT_EQ(WithVisibleMarks(text), u"1h\x2400 x\x241B\x2421\x2423\x2423\t\xA0"
                                      u"é");
}

} // namespace
} // namespace hourvane
