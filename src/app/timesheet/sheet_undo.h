#pragma once

#include "timesheet/sheet_cells.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hourvane {

// What Ctrl+Z in the Timesheet's table takes back, each change as it was
// made: the sheet before a Clear, Open or paste; a cell's text before a
// run of typing in it or its Delete; a row Enter added; an empty row
// Delete removed.
struct SheetBefore {
    std::vector<SheetCells> rows;
};
struct CellBefore {
    std::size_t row = 0;
    int column = 0;
    std::string text;
};
struct RowAdded {
    std::size_t row = 0;
};
struct RowRemoved {
    std::size_t row = 0;
};

using SheetStep = std::variant<SheetBefore, CellBefore, RowAdded, RowRemoved>;

// The changes to take back, the last one first. Only so many are kept, and
// fewer whole sheets, the oldest going first: each whole sheet may hold
// thousands of rows.
class SheetUndo {
public:
    static constexpr std::size_t kMostSteps = 200;
    static constexpr std::size_t kMostSheets = 8;

    void push(SheetStep step);
    // The last change, taken off; none when there is nothing to take back.
    std::optional<SheetStep> pop();

private:
    std::deque<SheetStep> steps_;
    std::size_t sheets_ = 0;
};

} // namespace hourvane
