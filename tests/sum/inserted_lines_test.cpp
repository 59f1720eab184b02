/*
 * Checks which line breaks must be added around a text dropped into a line so that it stands on
 * lines of its own. LineBreaksAround sees the inserted text and whether the drop point is at the
 * line's start or end; Dropped builds the resulting text from its answer, and the test compares
 * that with the row.
 */
#include "sum/inserted_lines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace hourvane {
namespace {

// A text dropped into a line, split at the drop point, and the line's text
// with the breaks added around it.
struct DropRow {
    const char *name;
    std::u16string_view lineBefore; // the line's text before the point
    std::u16string_view lineAfter;  // and after it
    std::u16string_view inserted;
    std::u16string_view expected;
};

// The texts are ASCII, the line ends written as escapes.
std::string Printable(std::u16string_view text) {
    std::string printed;
    for (const char16_t c : text) {
        if (c == u'\n') {
            printed += "\\n";
        } else if (c == u'\r') {
            printed += "\\r";
        } else {
            // The cast narrows to one byte, so a character beyond ASCII in a new row would print
            // wrongly.
            printed += static_cast<char>(c);
        }
    }
    return printed;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DropRow.
void PrintTo(const DropRow &row, std::ostream *out) {
    *out << row.name << ": \"" << Printable(row.inserted) << "\" between \""
         << Printable(row.lineBefore) << "\" and \"" << Printable(row.lineAfter) << '"';
}

std::u16string Dropped(const DropRow &row) {
    // An empty line is at its start and its end at once, so a drop into it needs no break.
    const LineBreaks breaks = LineBreaksAround(
        row.inserted, {.atLineStart = row.lineBefore.empty(), .atLineEnd = row.lineAfter.empty()});
    std::u16string line(row.lineBefore);
    line += breaks.before ? u"\n" : u"";
    line += row.inserted;
    line += breaks.after ? u"\n" : u"";
    line += row.lineAfter;
    return line;
}

class LineBreaksAroundTest : public testing::TestWithParam<DropRow> {};

TEST_P(LineBreaksAroundTest, InsertsWholeLines) {
    const DropRow &row = GetParam();
    // Both sides go through Printable so that a failure shows line ends as escapes.
    EXPECT_EQ(Printable(Dropped(row)), Printable(row.expected)) << testing::PrintToString(row);
}

// A final "\n", "\r\n" or lone "\r" already ends the inserted text, so no break follows it. A
// leading "\n" does not spare the break before: "\n0:45" after "1h" gives "1h\n\n0:45", which
// keeps the blank line.
INSTANTIATE_TEST_SUITE_P(
    Drops, LineBreaksAroundTest,
    testing::Values(
        DropRow{"after a line typed without Enter", u"1h", u"", u"8:15\n0:45\n7:30\n2:45",
                u"1h\n8:15\n0:45\n7:30\n2:45"},
        DropRow{"at a line's start", u"", u"1h", u"0:45\n7:30", u"0:45\n7:30\n1h"},
        DropRow{"inside a line", u"1", u"h", u"0:45", u"1\n0:45\nh"},
        DropRow{"into an empty list", u"", u"", u"0:45\n7:30", u"0:45\n7:30"},
        DropRow{"ending its last line, inside a line", u"1", u"h", u"0:45\n", u"1\n0:45\nh"},
        DropRow{"ending its last line, at a line's start", u"", u"1h", u"0:45\n", u"0:45\n1h"},
        DropRow{"ending its last line, after a line", u"1h", u"", u"0:45\n", u"1h\n0:45\n"},
        DropRow{"CR LF lines ending the last", u"1", u"h", u"0:45\r\n7:30\r\n",
                u"1\n0:45\r\n7:30\r\nh"},
        DropRow{"CR LF lines, the last not ended", u"1", u"h", u"0:45\r\n7:30",
                u"1\n0:45\r\n7:30\nh"},
        DropRow{"a CR ending its last line", u"1", u"h", u"0:45\r", u"1\n0:45\rh"},
        DropRow{"beginning with a blank line", u"1h", u"", u"\n0:45", u"1h\n\n0:45"},
        DropRow{"nothing", u"1", u"h", u"", u"1h"}));

} // namespace
} // namespace hourvane
