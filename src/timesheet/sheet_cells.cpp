#include "timesheet/sheet_cells.h"

#include "shared/ascii.h"
#include "timesheet/sheet_text.h"

#include <initializer_list>
#include <variant>

namespace hourvane {
namespace {

// U+2029, at which the kept file's reader ends a line as it does at "\n".
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// A cell's text as a cell may hold it: a tab or a line end would part it
// from the cells after it in the kept text, so each becomes a space, which
// the row grammar reads as the same blank.
std::string AsCell(std::string_view text) {
    std::string cell;
    cell.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(kParagraphSeparator)) {
            cell += ' ';
            text.remove_prefix(kParagraphSeparator.size());
            continue;
        }
        const char c = text.front();
        cell += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
        text.remove_prefix(1);
    }
    return cell;
}

// The line and its note apart, as the row grammar parts them: the note is
// what follows the first '#', without the blanks at either end.
struct NotedLine {
    std::string_view text;
    std::string_view note;
};

NotedLine SplitNote(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) {
        return {TrimBlanks(line), {}};
    }
    return {TrimBlanks(line.substr(0, hash)), TrimBlanks(line.substr(hash + 1))};
}

// A row not counted, written so that it is read back not counted. Its
// fields apart by blanks may read as another row ("9:00-17:00" typed into
// In alone, a break typed where Out was left empty): such a row is written
// as a note, every character of it kept, so that Open counts no row that
// was not counted when it was saved.
std::string SavedRefusedText(const RowFields &fields) {
    std::string text = SavedFieldsText(fields);
    if (std::holds_alternative<RowRefusal>(ReadRowLine(text))) {
        return text;
    }
    return "# " + text;
}

} // namespace

bool SheetCells::isEmpty() const {
    return date.empty() && in.empty() && out.empty() && breakTime.empty() && note.empty();
}

SheetCells CellsOfLine(std::string_view line) {
    const SplitRow split = SplitRowLine(line);
    if (const auto *fields = std::get_if<RowFields>(&split)) {
        return {AsCell(fields->date), AsCell(fields->in), AsCell(fields->out),
                AsCell(fields->breakTime), AsCell(fields->note)};
    }
    const NotedLine noted = SplitNote(line);
    SheetCells cells;
    if (!std::holds_alternative<BlankLine>(split)) {
        cells.in = AsCell(noted.text);
    }
    cells.note = AsCell(noted.note);
    return cells;
}

std::string SavedSheetText(const std::vector<SheetCells> &rows) {
    std::string text;
    for (const SheetCells &cells : rows) {
        const RowFields fields = cells.fields();
        const RowReading reading = ReadRowFields(fields);
        if (const auto *row = std::get_if<SheetRow>(&reading)) {
            text += SavedRowText(*row, cells.note);
        } else if (std::holds_alternative<BlankLine>(reading)) {
            text += SavedFieldsText(fields);
        } else {
            text += SavedRefusedText(fields);
        }
        text += '\n';
    }
    return text;
}

std::string KeptSheetText(const std::vector<SheetCells> &rows) {
    std::string text;
    for (const SheetCells &cells : rows) {
        for (const std::string *cell : {&cells.date, &cells.in, &cells.out, &cells.breakTime}) {
            text += AsCell(*cell);
            text += '\t';
        }
        text += AsCell(cells.note);
        text += '\n';
    }
    return text;
}

std::vector<SheetCells> ReadKeptSheet(std::string_view text) {
    std::vector<SheetCells> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        SheetCells cells;
        std::string *const parts[] = {&cells.date, &cells.in, &cells.out, &cells.breakTime};
        for (std::string *part : parts) {
            const std::size_t tab = line.find('\t');
            *part = AsCell(line.substr(0, tab));
            line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
        }
        // Cells past the fifth, from a later version or a hand's edit, are
        // kept in the note rather than lost.
        cells.note = AsCell(line);
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace hourvane
