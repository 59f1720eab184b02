#pragma once

#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane {

// A row of the sheet as typed into the window's table: the texts of its
// cells, in UTF-8, none holding a tab or a line end.
struct SheetCells {
    std::string date;
    std::string in;
    std::string out;
    std::string breakTime;
    std::string note;

    // Views into the cells, for ReadRowFields.
    RowFields fields() const { return {date, in, out, breakTime, note}; }
    bool isEmpty() const;

    friend bool operator==(const SheetCells &, const SheetCells &) = default;
};

// The cells a line of text fills, as Open and a pasted line without tabs
// fill them: the fields SplitRowLine gives. A line it cannot split goes
// into In whole, less its note, so that nothing of it is lost and the row's
// mark says why it is not counted.
SheetCells CellsOfLine(std::string_view line);

// The cells of a row, in the order of SheetCells: Date, In, Out, Break, Note.
inline constexpr int kSheetCellCount = 5;

// What a line pasted into the table writes on the row it lands on: cells
// from `column` on. A line with tabs is a spreadsheet's row, its parts the
// cells from the column pasted at. A line without tabs that the row grammar
// splits into fields (SplitRowLine) whose in time has a time's shape, or a
// note alone, fills its row from the date on, as CellsOfLine does. Any other line is one cell's
// text at the column pasted at, its blanks at either end dropped, as a column copied from a
// spreadsheet gives one value a line.
struct PastedLine {
    int column = 0; // [0, kSheetCellCount)
    std::vector<std::string> cells;

    friend bool operator==(const PastedLine &, const PastedLine &) = default;
};

// `column` is one of the cells, 0 to kSheetCellCount - 1.
PastedLine PastedCells(std::string_view line, int column);

// The sheet as Save As writes it, one row a line, each ended by "\n":
// SavedRowText for a counted row, SavedFieldsText for the others, so that
// CellsOfLine and the command line read it back to the same rows.
std::string SavedSheetText(const std::vector<SheetCells> &rows);

// The sheet as the window keeps it between runs: every cell exactly as
// typed, apart by tabs, one row a line.
std::string KeptSheetText(const std::vector<SheetCells> &rows);
// Reads back what KeptSheetText wrote, and any other text without harm: a
// line of fewer cells has the rest empty, text past the fifth cell joins the
// note.
std::vector<SheetCells> ReadKeptSheet(std::string_view text);

// The settings under the table as the window's controls hold them: the
// rounding chosen, and the thresholds as typed (empty for none).
struct SheetSettings {
    Rounding rounding;
    std::string daily;
    std::string weekly;

    friend bool operator==(const SheetSettings &, const SheetSettings &) = default;
};

} // namespace hourvane
