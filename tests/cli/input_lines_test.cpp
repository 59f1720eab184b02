/*
 * Checks how InputLines cuts a byte source into lines and when it stops reading. The table rows go
 * through LinesOf, which drains a TextSource and turns each line into a plain string, so that a
 * whole reading compares with one vector. The last two tests call next() by hand on a
 * ScriptedSource, whose count of reads after its chunks shows whether a finished reader went back
 * to its source.
 */
#include "cli/input_lines.h"
#include "cli/text_input.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::cli {
namespace {

// How a test writes a line given as too long.
constexpr std::string_view kTooLong = "<too long>";

std::vector<std::string> LinesOf(ByteSource &source, std::size_t longest) {
    InputLines lines(source, longest);
    std::vector<std::string> read;
    while (const std::optional<InputLine> line = lines.next()) {
        // A line over the limit is compared by the marker alone; its text is not looked at.
        read.emplace_back(line->tooLong ? kTooLong : line->text);
    }
    // next() gives nothing both at the end and on a failure, so without this check a failed read
    // would pass for a shorter text.
    EXPECT_EQ(lines.failure(), std::nullopt);
    return read;
}

struct LinesRow {
    const char *what;
    std::string_view text;
    std::vector<std::string> lines;
    // The limit leaves out the line feed: with 3, "abc\n" is held and "abcd\n" is too long.
    std::size_t longest = InputLines::kLongestLine;
};

// GoogleTest finds this by its name and argument type, and prints the row with it.
void PrintTo(const LinesRow &row, std::ostream *out) {
    *out << row.what;
}

class InputLinesTest : public testing::TestWithParam<LinesRow> {};

// Every row is read in one chunk, and again with the text given a byte, two
// and three bytes at a time, so that lines and line feeds fall on every
// boundary between chunks.
TEST_P(InputLinesTest, SplitsAtLineFeedsWhateverTheChunks) {
    const LinesRow &row = GetParam();
    for (const std::size_t chunk :
         {std::string_view::npos, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        TextSource source(row.text, chunk);
        EXPECT_EQ(LinesOf(source, row.longest), row.lines)
            << row.what << ", chunks of " << chunk << " bytes";
    }
}

// The row with a NUL gives its lengths, 12 bytes of text and 5 in its second line, because a bare
// literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputLinesTest,
    testing::Values(LinesRow{"nothing", "", {}}, LinesRow{"one empty line", "\n", {""}},
                    LinesRow{"empty lines kept", "\n\na\n\n", {"", "", "a", ""}},
                    LinesRow{"the last line without a line feed", "1:30\n45m", {"1:30", "45m"}},
                    LinesRow{"no line after the last line feed", "1:30\n45m\n", {"1:30", "45m"}},
                    LinesRow{"carriage returns and NULs left to the reader",
                             std::string_view("1:30\r\n4\0 5\r\n", 12),
                             {"1:30\r", std::string("4\0 5\r", 5)}},
                    LinesRow{"a line of the longest length held", "abc\nab\n", {"abc", "ab"}, 3},
                    LinesRow{"a longer line given as too long, and the next one read",
                             "abcd\nab\nabcdefgh\nabc",
                             {std::string(kTooLong), "ab", std::string(kTooLong), "abc"},
                             3},
                    LinesRow{"a last line too long without a line feed",
                             "ab\nabcd",
                             {"ab", std::string(kTooLong)},
                             3}));

// A source that gives its chunks in turn, and then either fails or ends, and
// after the end would give more, as a terminal does when typed at again.
class ScriptedSource : public ByteSource {
public:
    ScriptedSource(std::vector<std::string> chunks, std::optional<std::string> failure)
        : chunks_(std::move(chunks))
        , failure_(std::move(failure)) {}

    std::variant<std::size_t, std::string> read(std::span<char> buffer) override {
        if (next_ < chunks_.size()) {
            const std::string &chunk = chunks_[next_++];
            // Each chunk is copied whole, so it must fit the reader's buffer; an empty one would
            // read as the end.
            std::copy(chunk.begin(), chunk.end(), buffer.begin());
            return chunk.size();
        }
        ++readsAfterTheChunks_;
        if (failure_) {
            return *failure_;
        }
        // The first read past the chunks reports the end with 0; a later one gives a line feed,
        // which would show up as an extra line.
        return readsAfterTheChunks_ == 1 ? std::size_t{0} : TypedAgain(buffer);
    }

    int readsAfterTheChunks() const { return readsAfterTheChunks_; }

private:
    static std::size_t TypedAgain(std::span<char> buffer) {
        buffer[0] = '\n';
        return 1;
    }

    std::vector<std::string> chunks_;
    std::optional<std::string> failure_;
    std::size_t next_ = 0;
    int readsAfterTheChunks_ = 0;
};

// "4" and "5m" arrive without a line feed before the failure, so "45m" is dropped, not given as a
// last line.
TEST(InputLinesFailure, StopsAndSaysWhy) {
    ScriptedSource source({"1:30\n4", "5m"}, "Input/output error");
    InputLines lines(source);
    ASSERT_EQ(lines.next()->text, "1:30");
    EXPECT_EQ(lines.next(), std::nullopt) << "the line the failure cut short";
    EXPECT_EQ(lines.failure(), "Input/output error");
    EXPECT_EQ(lines.next(), std::nullopt);
    EXPECT_EQ(source.readsAfterTheChunks(), 1);
}

// "1:30" has no line feed, so the first next() must already have met the end to give it; the two
// later calls must leave the count at 1.
TEST(InputLinesEnd, DoesNotReadAgainOnceTheSourceHasEnded) {
    ScriptedSource source({"1:30"}, std::nullopt);
    InputLines lines(source);
    ASSERT_EQ(lines.next()->text, "1:30");
    EXPECT_EQ(lines.next(), std::nullopt);
    EXPECT_EQ(lines.next(), std::nullopt);
    EXPECT_EQ(source.readsAfterTheChunks(), 1);
    EXPECT_EQ(lines.failure(), std::nullopt);
}

} // namespace
} // namespace hourvane::cli
