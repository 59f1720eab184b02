// The UTF-8 and UTF-16 forms of texts, and the stream buffer through which
// hourvane-cli writes UTF-8 to a console in UTF-16.
#include "platform/windows/wide_text.h"
#include "platform/windows/wide_text_buffer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane {
namespace {

struct LengthRow {
    const char *what;
    std::string_view text;
    // Counted in bytes, not characters: the four characters of "caf\xC3\xA9" give 5.
    std::size_t whole;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LengthRow; without it a failing row prints as raw bytes.
void PrintTo(const LengthRow &row, std::ostream *out) {
    *out << row.what;
}

class WholeUtf8LengthTest : public ::testing::TestWithParam<LengthRow> {};

TEST_P(WholeUtf8LengthTest, LeavesOutOnlyAnUnfinishedLastCharacter) {
    const LengthRow &row = GetParam();
    EXPECT_EQ(WholeUtf8Length(row.text), row.whole) << row.what;
}

// Only a last character that more bytes could still complete is left out. In
// "\xE6\x97\xA5\xE6\x9C" the first three bytes are a character and the last two begin another, so
// 3 of the 5 count. Stray continuation bytes count as whole because nothing that follows could
// complete them.
INSTANTIATE_TEST_SUITE_P(
    Rows, WholeUtf8LengthTest,
    ::testing::Values(LengthRow{"nothing", "", 0}, LengthRow{"ASCII", "sum\n", 4},
                      LengthRow{"two bytes whole", "caf\xC3\xA9", 5},
                      LengthRow{"two bytes, one given", "caf\xC3", 3},
                      LengthRow{"three bytes whole", "\xE6\x97\xA5", 3},
                      LengthRow{"three bytes, two given", "\xE6\x97\xA5\xE6\x9C", 3},
                      LengthRow{"three bytes, one given", "a\xE6", 1},
                      LengthRow{"four bytes whole", "\xF0\x9F\x95\x90", 4},
                      LengthRow{"four bytes, three given", "\xF0\x9F\x95", 0},
                      LengthRow{"a stray continuation byte is not held", "a\x80", 2},
                      LengthRow{"four continuation bytes are not held", "\x80\x80\x80\x80", 4}));

TEST(WideText, ConvertsBothWaysBeyondTheBasicPlane) {
    // U+1F550 takes four bytes in UTF-8 and a surrogate pair in UTF-16, so a conversion that
    // handles one unit at a time fails here.
    const std::string utf8 = "n\xC3\xA4me \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x95\x90.txt";
    const std::wstring wide = L"n\u00E4me \u65E5\u672C \U0001F550.txt";
    EXPECT_EQ(ToWide(utf8), wide);
    EXPECT_EQ(ToUtf8(wide), utf8);
    EXPECT_EQ(ToWide(""), L"");
    EXPECT_EQ(ToUtf8(L""), "");
}

TEST(WideText, ReplacesWhatIsNotValid) {
    // The literal is split because a hex escape takes in every hex digit after it, and the b would
    // become part of \xFF.
    EXPECT_EQ(ToWide("a\xFF"
                     "b"),
              L"a\uFFFDb")
        << "a byte that begins no character";
    EXPECT_EQ(ToUtf8(std::wstring{L'a', wchar_t(0xD800), L'b'}), "a\xEF\xBF\xBD"
                                                                 "b")
        << "a lone surrogate";
}

TEST(WideText, ArgumentsAfterTheProgramsName) {
    std::wstring program = L"hourvane-cli.exe";
    std::wstring first = L"\uFF11:0:0";
    std::wstring empty;
    std::wstring name = L"\u65E5\u672C.txt";
    // The pointers lead into the strings above, which must outlive the list. The closing null is
    // not part of the count of 4 passed below.
    std::vector<wchar_t *> argv{program.data(), first.data(), empty.data(), name.data(), nullptr};

    // The empty argument keeps its place; dropping it would shift the ones after it.
    EXPECT_EQ(Utf8Arguments(4, argv.data()),
              (std::vector<std::string>{"\xEF\xBC\x91:0:0", "", "\xE6\x97\xA5\xE6\x9C\xAC.txt"}));
    EXPECT_EQ(Utf8Arguments(1, argv.data()), std::vector<std::string>{});
}

// What the writer was given, call by call.
struct Written {
    std::vector<std::wstring> pieces;
    bool fails = false;

    // The returned function holds this object's address, so a Written must be declared before the
    // buffer that uses it and must not move. The text is recorded even when the write is to fail.
    WideTextBuffer::Writer writer() {
        return [this](std::wstring_view text) {
            pieces.emplace_back(text);
            return !fails;
        };
    }
    std::wstring all() const {
        std::wstring text;
        for (const std::wstring &piece : pieces) {
            text += piece;
        }
        return text;
    }
};

TEST(WideTextBuffer, HandsOnEachCharacterWholeThoughWrittenInPieces) {
    Written written;
    WideTextBuffer buffer(written.writer());
    std::ostream out(&buffer);

    out << "caf\xC3" << std::flush;
    EXPECT_EQ(written.all(), L"caf") << "the first byte of \u00E9 waits for the second";
    // A9 completes the held C3. F0 9F then stays back through the first flush until 95 90
    // completes the four bytes.
    out << "\xA9 \xF0\x9F" << std::flush << "\x95\x90" << std::flush;
    EXPECT_EQ(written.all(), L"caf\u00E9 \U0001F550");
    EXPECT_TRUE(out.good());
}

TEST(WideTextBuffer, EndsLinesWithCarriageReturnAndLineFeed) {
    Written written;
    WideTextBuffer buffer(written.writer());
    std::ostream out(&buffer);

    out << "total 1:30:00\nlines 1\n" << std::flush;
    EXPECT_EQ(written.all(), L"total 1:30:00\r\nlines 1\r\n");
}

TEST(WideTextBuffer, SplitsALongTextBetweenCharacters) {
    Written written;
    {
        // The inner scope ends the buffer before the checks. An ostream does not flush when
        // destroyed, so the last part arrives through the buffer's own destructor.
        WideTextBuffer buffer(written.writer());
        std::ostream out(&buffer);
        // This makes 15000 bytes. A split inside one of the three-byte characters would leave
        // U+FFFD in the joined text and fail the comparison.
        for (int i = 0; i < 5000; ++i) {
            out << "\xE6\x97\xA5";
        }
    }
    EXPECT_GT(written.pieces.size(), 1u) << "more than the buffer holds";
    EXPECT_EQ(written.all(), std::wstring(5000, L'\u65E5'));
}

TEST(WideTextBuffer, HandsOnTheRestWhenItEnds) {
    Written written;
    {
        WideTextBuffer buffer(written.writer());
        std::ostream out(&buffer);
        // E6 97 begins a three-byte character that never gets its last byte; the two bytes
        // together end as one U+FFFD.
        out << "45m\n\xE6\x97";
    }
    EXPECT_EQ(written.all(), L"45m\r\n\uFFFD") << "an unfinished character ends as U+FFFD";
}

TEST(WideTextBuffer, AFailedWriteFailsTheStream) {
    Written written;
    written.fails = true;
    WideTextBuffer buffer(written.writer());
    std::ostream out(&buffer);

    out << "4 16 15\n";
    // The text may wait in the buffer until the flush, so the state of the stream is checked only
    // after it.
    EXPECT_FALSE(out.flush().good());
}

} // namespace
} // namespace hourvane
