/*
 * Checks how a sheet's rows of five text cells pass to and from text, in two formats. The kept
 * format joins the cells with tabs and gives them back as typed, whether or not they make sense as
 * a row. The saved format writes lines in the row grammar, with counted rows in one uniform style,
 * and CellsOfLine splits such a line into cells again. The last suite ties these together: it
 * saves whole sheets, reads the lines back, and compares what the row reader makes of the cells
 * before and after.
 */
#include "timesheet/sheet_cells.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane {

// Stands outside the unnamed namespace because SheetCells belongs to hourvane: lookup by argument
// would not find it inside, and failures would fall back to the default printing. The bars show
// where one cell ends, so an empty cell or a stray blank can be seen.
void PrintTo(const SheetCells &cells, std::ostream *out) {
    *out << '{' << cells.date << '|' << cells.in << '|' << cells.out << '|' << cells.breakTime
         << '|' << cells.note << '}';
}

namespace {

// The lines of a text, each ended by "\n".
std::vector<std::string> LinesOf(std::string_view text) {
    // The lines are copied into strings because the caller passes a temporary text, which is gone
    // once the call's statement ends; views into it would dangle.
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Skips the line end along with the line, so a final "\n" adds no empty line: "a\n\n"
        // gives "a" and "", and an empty text gives no lines. A last line without "\n" is still
        // taken, as substr then runs to the end of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

struct LineRow {
    std::string_view line;
    SheetCells cells;
};

void PrintTo(const LineRow &row, std::ostream *out) {
    *out << '"' << row.line << '"';
}

class CellsOfLineTest : public testing::TestWithParam<LineRow> {};

TEST_P(CellsOfLineTest, FillsTheCellsTheRowGrammarReads) {
    const LineRow &row = GetParam();
    EXPECT_EQ(CellsOfLine(row.line), row.cells) << "line: \"" << row.line << '"';
}

// Splitting goes by shape, not by sense: 2026-02-30 lands in the date cell, and "all day" fills In
// and Out. Tabs inside a break or a note become spaces, blanks around a note are dropped, and a
// lone "#" leaves every cell empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, CellsOfLineTest,
    testing::Values(LineRow{"2026-01-05 9:00 17:30 0:30 # lunch",
                            {"2026-01-05", "9:00", "17:30", "0:30", "lunch"}},
                    LineRow{"2026/1/5 22:30 06:15", {"2026/1/5", "22:30", "06:15", "", ""}},
                    LineRow{"22:30 06:15 1h 15m", {"", "22:30", "06:15", "1h 15m", ""}},
                    LineRow{"9am - 5pm", {"", "9am", "5pm", "", ""}},
                    LineRow{"9 am - 5 p.m. 30m", {"", "9 am", "5 p.m.", "30m", ""}},
                    LineRow{"9:00-17:30 # early", {"", "9:00", "17:30", "", "early"}},
                    LineRow{"2026-01-05 9am–5pm", {"2026-01-05", "9am", "5pm", "", ""}},
                    // A spreadsheet's pasted columns: the tabs become the blanks a cell
                    // may hold.
                    LineRow{"2026-01-05\t9:00\t17:00\t1h\t15m\r",
                            {"2026-01-05", "9:00", "17:00", "1h 15m", ""}},
                    LineRow{"2026-02-30 9:00 17:00", {"2026-02-30", "9:00", "17:00", "", ""}},
                    LineRow{"   # a note alone  ", {"", "", "", "", "a note alone"}},
                    LineRow{"", {}}, LineRow{"#", {}},
                    // Lines that cannot be split go whole into In, less the note.
                    LineRow{"9:00 -17:00 # one-sided", {"", "9:00 -17:00", "", "", "one-sided"}},
                    LineRow{" 2026-01-05\t9:00 -17:00 ",
                            {"", "2026-01-05 9:00 -17:00", "", "", ""}},
                    LineRow{"all\tday # tab\there", {"", "all", "day", "", "tab here"}},
                    LineRow{"worked # tab\there", {"", "worked", "", "", "tab here"}}));

// Checked in both directions, so the rows may hold only cells that the format carries unchanged,
// without tabs or line ends.
struct KeptRow {
    const char *what;
    std::vector<SheetCells> rows;
    std::string_view text;
};

void PrintTo(const KeptRow &row, std::ostream *out) {
    *out << row.what;
}

class KeptSheetTest : public testing::TestWithParam<KeptRow> {};

TEST_P(KeptSheetTest, KeepsEveryCellAsTyped) {
    const KeptRow &row = GetParam();
    EXPECT_EQ(KeptSheetText(row.rows), row.text) << row.what;
    // Reads back the text just written rather than the row's literal, so this check speaks for the
    // round trip even when the one above fails.
    EXPECT_EQ(ReadKeptSheet(KeptSheetText(row.rows)), row.rows) << row.what;
}

// An empty row is still four tabs and a line end, which keeps a sheet of one empty row apart from
// a sheet of none. Nothing is trimmed or read as a time: the blanks around a note, cells of blanks
// only, and 25:00 all come back as they were.
INSTANTIATE_TEST_SUITE_P(
    Sheets, KeptSheetTest,
    testing::Values(KeptRow{"no rows", {}, ""},
                    KeptRow{"one empty row", {SheetCells{}}, "\t\t\t\t\n"},
                    KeptRow{"rows as typed, counted or not",
                            {{"2026-1-5", "9 am", "5:30 pm", "30m", "lunch # out"},
                             {"", "9:00 -17:00", "", "", ""},
                             {},
                             {"", "", "", "", "  Zoë: café, 5 €  "},
                             {"2026-02-30", "25:00", "x", "30", "#"}},
                            "2026-1-5\t9 am\t5:30 pm\t30m\tlunch # out\n"
                            "\t9:00 -17:00\t\t\t\n"
                            "\t\t\t\t\n"
                            "\t\t\t\t  Zoë: café, 5 €  \n"
                            "2026-02-30\t25:00\tx\t30\t#\n"},
                    KeptRow{
                        "cells of blanks only", {{" ", "  ", "", " ", " "}}, " \t  \t\t \t \n"}));

// Texts that KeptSheetText would not write in this form, so they are checked in the reading
// direction only.
struct ReadKeptRow {
    const char *what;
    std::string_view text;
    std::vector<SheetCells> rows;
};

void PrintTo(const ReadKeptRow &row, std::ostream *out) {
    *out << row.what;
}

class ReadKeptSheetTest : public testing::TestWithParam<ReadKeptRow> {};

TEST_P(ReadKeptSheetTest, ReadsAnyTextWithoutHarm) {
    const ReadKeptRow &row = GetParam();
    EXPECT_EQ(ReadKeptSheet(row.text), row.rows) << row.what;
}

// The reader cuts at tabs alone: "9:00 17:00" without a tab goes whole into the first cell, the
// date. Missing cells are empty, and surplus ones are added to the note with a space between, so
// no typed text is lost. A carriage return before the line end is dropped, and an empty line
// counts as a row, which keeps later rows in their places.
INSTANTIATE_TEST_SUITE_P(Texts, ReadKeptSheetTest,
                         testing::Values(ReadKeptRow{"no last line end",
                                                     "2026-01-05\t9:00\t17:00\t\tnote",
                                                     {{"2026-01-05", "9:00", "17:00", "", "note"}}},
                                         ReadKeptRow{"fewer cells",
                                                     "2026-01-05\t9:00\n9:00 17:00\n",
                                                     {{"2026-01-05", "9:00", "", "", ""},
                                                      {"9:00 17:00", "", "", "", ""}}},
                                         ReadKeptRow{"cells past the fifth join the note",
                                                     "\t9:00\t17:00\t\tone\ttwo\tthree\n",
                                                     {{"", "9:00", "17:00", "", "one two three"}}},
                                         ReadKeptRow{"carriage returns",
                                                     "\t9:00\t17:00\t\t\r\n\r\n",
                                                     {{"", "9:00", "17:00", "", ""}, {}}},
                                         ReadKeptRow{
                                             "empty lines are empty rows", "\n\n", {{}, {}}}));

TEST(KeptSheetText, WritesTabsAndLineEndsInCellsAsSpaces) {
    // A tab left in a cell would start a new cell when read back, and a line end a new row. The
    // paragraph separator U+2029, three bytes in UTF-8, becomes one space. Its literal is split
    // before "15m" because a hex escape takes in every hex digit that follows it.
    const std::vector<SheetCells> rows{{"a\tb", "9:00\r", "17:00\n",
                                        "1h\xE2\x80\xA9"
                                        "15m",
                                        "x\ty"}};
    EXPECT_EQ(KeptSheetText(rows), "a b\t9:00 \t17:00 \t1h 15m\tx y\n");
}

struct SavedRow {
    const char *what;
    std::vector<SheetCells> rows;
    std::string_view text;
};

void PrintTo(const SavedRow &row, std::ostream *out) {
    *out << row.what;
}

class SavedSheetTest : public testing::TestWithParam<SavedRow> {};

TEST_P(SavedSheetTest, WritesOneRowALine) {
    const SavedRow &row = GetParam();
    EXPECT_EQ(SavedSheetText(row.rows), row.text) << row.what;
}

// Counted rows are rewritten in one style: 2026-1-5 becomes 2026-01-05, 0615 becomes 06:15:00 and
// 30m becomes 0:30:00, while 24:00 stays 24:00:00 and does not turn into midnight. A row that is
// not counted keeps its cells as typed. "9:00-17:00" in the In cell would count once written bare,
// so it goes behind a "#". An empty row leaves an empty line, so line and row numbers agree.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SavedSheetTest,
    testing::Values(SavedRow{"no rows", {}, ""},
                    SavedRow{"a day's row with its break and note",
                             {{"2026-1-5", "9 am", "5:30 pm", "30m", "lunch # out"}},
                             "2026-01-05 09:00:00 17:30:00 0:30:00 # lunch # out\n"},
                    SavedRow{"a night without a date, an empty row, a row to the end of a day",
                             {{"", "22:30", "0615", "", ""},
                              {},
                              {"2026/01/06", "16:00", "24:00", "1h 15m", ""},
                              {"", "12 am", "12:30 a.m.", "", ""}},
                             "22:30:00 06:15:00\n"
                             "\n"
                             "2026-01-06 16:00:00 24:00:00 1:15:00\n"
                             "00:00:00 00:30:00\n"},
                    SavedRow{
                        "rows not counted, one of them as a note since its fields would be counted",
                        {{"2026-02-30", "9:00", "17:00", "", "no such day"},
                         {"", "9:00-17:00", "", "", "joined"}},
                        "2026-02-30 9:00 17:00 # no such day\n"
                        "# 9:00-17:00 # joined\n"}));

struct ReadBackRow {
    const char *what;
    SheetCells cells;
};

void PrintTo(const ReadBackRow &row, std::ostream *out) {
    *out << row.what;
}

// The parameter is a whole sheet, not a single row, so that a row's line is also checked for its
// place among its neighbours.
class SavedSheetReadBackTest : public testing::TestWithParam<std::vector<ReadBackRow>> {};

// Each line read back, by Open as by the command line, gives the row its
// cells gave: a counted row the same times, break and note, a blank row a
// blank, and a row not counted no counted row, whatever its fields would
// read as once apart by blanks.
TEST_P(SavedSheetReadBackTest, ReadsBackToTheSameCountedRows) {
    std::vector<SheetCells> rows;
    for (const ReadBackRow &row : GetParam()) {
        rows.push_back(row.cells);
    }
    const std::vector<std::string> lines = LinesOf(SavedSheetText(rows));
    // The loop indexes the rows by line number, so a differing count has to stop the test before
    // it reads past the end.
    ASSERT_EQ(lines.size(), rows.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char *what = GetParam()[i].what;
        // Readings are compared, not cells, since saving changes the spelling: "9 am" comes back
        // as "09:00:00", a different text for the same time.
        const RowReading typed = ReadRowFields(rows[i].fields());
        const SheetCells opened = CellsOfLine(lines[i]);
        const RowReading read = ReadRowFields(opened.fields());
        if (std::holds_alternative<SheetRow>(typed)) {
            EXPECT_EQ(read, typed) << what << ", line \"" << lines[i] << '"';
            EXPECT_EQ(opened.note, rows[i].note) << what << ", line \"" << lines[i] << '"';
        } else if (std::holds_alternative<BlankLine>(typed)) {
            EXPECT_TRUE(std::holds_alternative<BlankLine>(read))
                << what << ", line \"" << lines[i] << '"';
        } else {
            // Only a counted row is ruled out. A refused row may come back refused, or blank when
            // its fields were written as a note, so asking for the same reading would be too
            // strict.
            EXPECT_FALSE(std::holds_alternative<SheetRow>(read))
                << what << ", line \"" << lines[i] << '"';
        }
        // The whole-line reader and the way through cells must agree on the kind of reading;
        // index() compares which alternative is held, not the values or the reasons.
        EXPECT_EQ(ReadRowLine(lines[i]).index(), read.index())
            << what << ", line \"" << lines[i] << '"';
    }
}

// The second sheet holds rows whose cells would form a counted row once joined by blanks: "9:00"
// in In and "17:00" in the break, with Out empty, would read as a shift of eight hours. Its last
// row is a plain morning's work, which must still come back counted after them.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SavedSheetReadBackTest,
    testing::Values(
        std::vector<ReadBackRow>{
            {"counted with a date", {"2026-1-5", "9 am", "5:30 pm", "30m", "lunch # out"}},
            {"across midnight", {"", "22:30", "06:15", ".5h", "night"}},
            {"to the end of the day", {"2026/01/06", "16:00", "24:00", "1h 15m", ""}},
            {"blank", {}},
            {"a note alone", {"", "", "", "", "a note # alone"}},
            {"a date that does not exist", {"2026-02-30", "9:00", "17:00", "", ""}},
            {"the same time", {"", "9:00", "9:00", "", ""}},
            {"break too long", {"", "9:00", "10:00", "1h", "x"}}},
        std::vector<ReadBackRow>{
            {"in and out typed into In", {"", "9:00-17:00", "", "", "joined"}},
            {"a break where Out was left empty", {"", "9:00", "", "17:00", ""}},
            {"a date typed into In", {"", "2026-01-05", "9:00", "17:00", ""}},
            {"a one-sided hyphen", {"", "9:00 -17:00", "", "", ""}},
            {"a note's mark in a field", {"", "9:00", "17:00#x", "", ""}},
            {"counted between", {"2026-01-05", "08:00", "12:00", "", "morning"}}}));

} // namespace
} // namespace hourvane
