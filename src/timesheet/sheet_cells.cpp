#include "timesheet/sheet_cells.h"

namespace hourvane {

bool SheetCells::isEmpty() const {
    return date.empty() && in.empty() && out.empty() && breakTime.empty() && note.empty();
}

SheetCells CellsOfLine(std::string_view) {
    return {};
}

std::string SavedSheetText(const std::vector<SheetCells> &) {
    return {};
}

std::string KeptSheetText(const std::vector<SheetCells> &) {
    return {};
}

std::vector<SheetCells> ReadKeptSheet(std::string_view) {
    return {};
}

} // namespace hourvane
