/*
 * Runs small files, given as byte strings, through the list decoder and checks the text that comes
 * out. Each row is decoded whole by DecodeListText, and that text is cut into lines and compared
 * with the expected lines and line numbers. The same row then goes through ListTextDecoder one
 * byte at a time, and the result must equal the whole decoding, so the second test leans on the
 * first for what is correct.
 */
#include "sum/line_reading.h"
#include "sum/list_text.h"
#include "sum/not_counted_reasons.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// A file's bytes, the lines its text holds (U+FFFD written out where bytes
// were no text) and the lines, numbered from 1, that are not counted for it.
struct FileRow {
    const char *what;
    // A row whose bytes hold a NUL needs the sv suffix: built from a plain literal, the view would
    // stop at the first NUL.
    std::string_view bytes;
    std::vector<std::string> lines;
    std::vector<std::size_t> notText;
};

void PrintTo(const FileRow &row, std::ostream *out) {
    *out << row.what;
}

// The lines of a text as the window and the command line split it: at each
// line feed, the one after the last line making no line of its own.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Without a line feed, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would not end. For "1h\n\n" the two turns give "1h" and "".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<std::size_t> NotTextLines(const std::vector<std::string> &lines) {
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Compares the whole reading, reason included, so a line that is not counted for another
        // reason is not listed.
        if (ReadSumLine(lines[i]) == LineReading{NotCounted{kNotTextReason}}) {
            numbers.push_back(i + 1);
        }
    }
    return numbers;
}

class ListTextTest : public testing::TestWithParam<FileRow> {};

TEST_P(ListTextTest, ReadsTheFileIntoLines) {
    const FileRow &row = GetParam();
    const ListText read = DecodeListText(row.bytes);
    EXPECT_EQ(LinesOf(read.text), row.lines) << row.what;
    EXPECT_EQ(NotTextLines(LinesOf(read.text)), row.notText) << row.what;
    // The flag has to agree with the lines: set when at least one is listed, clear when none is.
    EXPECT_EQ(read.foundNotText, !row.notText.empty()) << row.what;
}

// A file read a byte at a time, as a chunk may end anywhere: in a mark, a
// sequence, a UTF-16 unit or a CR LF.
TEST_P(ListTextTest, GivesTheSameTextWhereverTheBytesAreSplit) {
    const FileRow &row = GetParam();
    ListTextDecoder decoder;
    std::string text;
    for (const char byte : row.bytes) {
        // The view points at the loop's own variable, so a decoder that needs the byte later has
        // to copy it before returning.
        decoder.decode(std::string_view(&byte, 1), text);
    }
    // A file may stop inside a sequence, as the row "\xEF\xBB" does. That no more bytes follow is
    // known only at this call, which therefore has to come last.
    decoder.finish(text);
    EXPECT_EQ(text, DecodeListText(row.bytes).text) << row.what;
}

const std::string kNotText = "\xEF\xBF\xBD";

// The literals are split after an escape because a digit or hex letter right behind it would be
// taken into it: "\xBF" "1h" is a mark and then "1h". The surrogate pair D83D DE00 is U+1F600,
// which is F0 9F 98 80 in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ListTextTest,
    testing::Values(FileRow{"UTF-8 with a byte-order mark",
                            "\xEF\xBB\xBF"
                            "1h\n# caf\xC3\xA9\n",
                            {"1h", "# caf\xC3\xA9"},
                            {}},
                    FileRow{
                        "UTF-8 without a mark", "1h\n# caf\xC3\xA9", {"1h", "# caf\xC3\xA9"}, {}},
                    FileRow{"UTF-16 little-endian with its mark",
                            "\xFF\xFE"
                            "1\0h\0\n\0#\0\xE9\0"sv,
                            {"1h", "#\xC3\xA9"},
                            {}},
                    FileRow{"UTF-16 big-endian with its mark, a surrogate pair",
                            "\xFE\xFF\0"
                            "1\0h\0\n\xD8\x3D\xDE\x00"sv,
                            {"1h", "\xF0\x9F\x98\x80"},
                            {}},
                    FileRow{"a second mark is a character of the line",
                            "\xEF\xBB\xBF\xEF\xBB\xBF"
                            "1h",
                            {"\xEF\xBB\xBF"
                             "1h"},
                            {}},
                    FileRow{"NUL and other controls as they are",
                            "1h # a\0b\n2\0h\x0B\n"sv,
                            {"1h # a\0b"s, "2\0h\x0B"s},
                            {}}));

// The number of U+FFFD matters as well as their place. A sequence that starts well and is cut off
// gives one for its bytes, so E2 82 before a line feed gives one and the line feed still ends the
// line. C0 AF gives two and ED A0 80 three, one for each byte.
INSTANTIATE_TEST_SUITE_P(
    BytesThatAreNoText, ListTextTest,
    testing::Values(
        FileRow{"a Latin-1 byte in a note",
                "8h\n8h # r\xE9union\n",
                {"8h", "8h # r" + kNotText + "union"},
                {2}},
        FileRow{"an invalid byte in a value", "1\xFFh\n2h", {"1" + kNotText + "h", "2h"}, {1}},
        FileRow{
            "a sequence cut off by a line feed", "2h\xE2\x82\n3h", {"2h" + kNotText, "3h"}, {1}},
        FileRow{
            "a sequence cut off by the end", "2h\n3h\xF0\x9F\x98", {"2h", "3h" + kNotText}, {2}},
        FileRow{"an overlong form and a UTF-8 surrogate, each byte once",
                "\xC0\xAF\n\xED\xA0\x80\n",
                {kNotText + kNotText, kNotText + kNotText + kNotText},
                {1, 2}},
        FileRow{"a lone high surrogate",
                "\xFF\xFE\x00\xD8"
                "1\0h\0"sv,
                {kNotText + "1h"},
                {1}},
        FileRow{"a lone low surrogate",
                "\xFE\xFF\xDC\x00\0"
                "1\0h"sv,
                {kNotText + "1h"},
                {1}},
        FileRow{"a high surrogate at the end",
                "\xFF\xFE"
                "1\0\n\0\x3D\xD8"sv,
                {"1", kNotText},
                {2}},
        FileRow{"UTF-16 of an odd length",
                "\xFF\xFE"
                "1\0h\0\n\0"
                "2"sv,
                {"1h", kNotText},
                {2}},
        FileRow{"the start of a mark alone", "\xEF\xBB", {kNotText}, {1}},
        FileRow{"a byte that starts a UTF-16 mark",
                "\xFE"
                "1h",
                {kNotText + "1h"},
                {1}}));

// LinesOf cuts at line feeds alone, so these rows pass only if the decoder turns CR LF, a lone CR
// and U+2029 into one line feed each. Fed a byte at a time, CR and LF arrive in separate calls and
// must still make a single line end.
INSTANTIATE_TEST_SUITE_P(LinesAndTheirEnds, ListTextTest,
                         testing::Values(FileRow{"an empty file", "", {}, {}},
                                         FileRow{"a UTF-8 mark alone", "\xEF\xBB\xBF", {}, {}},
                                         FileRow{"a UTF-16 mark alone", "\xFF\xFE", {}, {}},
                                         FileRow{"CR LF, a lone CR and the paragraph separator",
                                                 "1h\r\n2h\r3h\xE2\x80\xA9"
                                                 "4h\r\n\r\n",
                                                 {"1h", "2h", "3h", "4h", ""},
                                                 {}},
                                         FileRow{"CR LF in UTF-16",
                                                 "\xFF\xFE"
                                                 "1\0\r\0\n\0\r\0"
                                                 "2\0"sv,
                                                 {"1", "", "2"},
                                                 {}},
                                         FileRow{"CR, then bytes that are no text",
                                                 "1h\r\xFF\n",
                                                 {"1h", kNotText},
                                                 {2}}));

} // namespace
} // namespace hourvane
