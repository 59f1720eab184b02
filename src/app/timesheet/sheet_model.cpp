/*
 * Holds the sheet as two vectors in step, the typed cells in rows_ and their readings in
 * readings_, with tally_ counting those readings. An edit or a paste goes through CellOf() and
 * then readRow(), which brings the reading and the tally along, while data() works out the
 * computed columns from the reading when asked. The last row is kept empty for typing, and
 * sheetChanged() goes out once all of these agree again.
 */
#include "app/timesheet/sheet_model.h"

#include "app/timesheet/timesheet_layout.h"
#include "app/widgets/core_text.h"
#include "shown/timesheet_shown.h"

#include <algorithm>
#include <utility>

namespace hourvane {

using namespace timesheet_layout;

namespace {

// The cell of the column, for the row's cells const or not.
template <typename Cells> auto &CellOfColumn(Cells &cells, int column) {
    switch (column) {
    case kDateColumn:
        return cells.date;
    case kInColumn:
        return cells.in;
    case kOutColumn:
        return cells.out;
    case kBreakColumn:
        return cells.breakTime;
    // Any other column lands on the note, computed ones too, so callers first check that it is
    // below kTypedColumns.
    default:
        return cells.note;
    }
}

} // namespace

std::string &CellText(SheetCells &cells, int column) {
    return CellOfColumn(cells, column);
}

const std::string &CellText(const SheetCells &cells, int column) {
    return CellOfColumn(cells, column);
}

namespace {

// What a cell may hold: the kept text parts cells at tabs and rows at line
// ends, so neither may stand in one.
std::string CellOf(const QString &text) {
    QString cell = text;
    // One space for each such character, so a "\r\n" leaves two.
    for (QChar &character : cell) {
        if (character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
            character == QLatin1Char('\r') || character == QChar::ParagraphSeparator ||
            character == QChar::LineSeparator) {
            character = QLatin1Char(' ');
        }
    }
    return cell.toStdString();
}

} // namespace

SheetModel::SheetModel(QObject *parent)
    : QAbstractTableModel(parent) {
    keepEmptyRowAtEnd();
}

int SheetModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SheetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    // Rounding is applied on each request and not stored in readings_, so setRules() can change it
    // without reading any text again.
    const RowShown shown = ShownRow(readings_[row], rules().rounding);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column < kTypedColumns) {
            return ToQString(CellText(rows_[row], column));
        }
        return ToQString(column == kWorkedColumn ? shown.worked : shown.nextDay);
    case Qt::ToolTipRole:
        // Any cell of a row not counted says why, the mark's most of all.
        if (shown.notCounted) {
            return ToQString(shown.reason);
        }
        return QString::fromLatin1(kColumns[static_cast<std::size_t>(column)].tooltip);
    case Qt::AccessibleDescriptionRole:
        return ToQString(RowDescription(row, readings_[row], rules().rounding));
    case Qt::TextAlignmentRole:
        if (column == kWorkedColumn || column == kNextDayColumn) {
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        }
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < kColumnCount) {
        const ColumnSpec &column = kColumns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) {
            return QString::fromLatin1(column.heading);
        }
        if (role == Qt::ToolTipRole) {
            return QString::fromLatin1(column.tooltip);
        }
        if (role == Qt::AccessibleTextRole) {
            return QString::fromLatin1(column.accessibleName);
        }
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        return section + 1;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() < kTypedColumns ? shown | Qt::ItemIsEditable : shown;
}

bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() >= kTypedColumns) {
        return false;
    }
    const auto row = static_cast<std::size_t>(index.row());
    std::string text = CellOf(value.toString());
    std::string &cell = CellText(rows_[row], index.column());
    // Compared after CellOf(), so an edit that changes nothing is accepted without a signal or a
    // new reading.
    if (cell == text) {
        return true;
    }
    cell = std::move(text);
    readRow(row);
    // The whole row, as its computed columns and tooltips come from all its cells read together.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
    // Typing in the last row uses up the empty one. A new one must follow before sheetChanged(),
    // or a listener calling sheet() would miss the row just typed.
    keepEmptyRowAtEnd();
    emit sheetChanged();
    return true;
}

// Leaves off just the final row, so rows_ must not be empty; with rows A, empty, B, empty it gives
// three, the gap included.
std::vector<SheetCells> SheetModel::sheet() const {
    return {rows_.begin(), rows_.end() - 1};
}

// The closing empty row is added within the reset, so keepEmptyRowAtEnd() finds nothing left to do
// afterwards. The tally starts afresh under the same rules, since every old reading goes.
void SheetModel::setSheet(std::vector<SheetCells> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    rows_.emplace_back();
    readings_.assign(rows_.size(), BlankLine{});
    tally_ = SheetTally(tally_.rules());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        readings_[row] = ReadRowFields(rows_[row].fields());
        tally_.add(readings_[row]);
    }
    endResetModel();
    keepEmptyRowAtEnd();
    emit sheetChanged();
}

// A typed column without a cell of its own would fall through to the note in CellOfColumn() and
// overwrite it; differing counts stop the build instead.
static_assert(kTypedColumns == kSheetCellCount);

void SheetModel::writeCells(std::size_t row, const std::vector<PastedLine> &lines) {
    if (lines.empty()) {
        return;
    }
    // One more than the lines need, to leave an empty row after them. With 3 rows and 2 lines
    // written at row 2, needed is 5: rows 3 and 4 are inserted, the lines fill 2 and 3, and 4
    // stays empty.
    const std::size_t needed = row + lines.size() + 1;
    if (needed > rows_.size()) {
        const auto first = static_cast<int>(rows_.size());
        beginInsertRows({}, first, static_cast<int>(needed) - 1);
        rows_.resize(needed);
        readings_.resize(needed, BlankLine{});
        endInsertRows();
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        SheetCells &cells = rows_[row + line];
        const PastedLine &pasted = lines[line];
        for (std::size_t part = 0; part < pasted.cells.size(); ++part) {
            const int at = pasted.column + static_cast<int>(part);
            // Cells reaching past the typed columns are dropped.
            if (at >= kTypedColumns) {
                break;
            }
            CellText(cells, at) = CellOf(QString::fromStdString(pasted.cells[part]));
        }
        readRow(row + line);
    }
    emit dataChanged(index(static_cast<int>(row), 0),
                     index(static_cast<int>(row + lines.size() - 1), kColumnCount - 1));
    keepEmptyRowAtEnd();
    emit sheetChanged();
}

// A position past the end is taken as the end. The new row is itself empty, so the last row stays
// empty wherever this one goes in.
void SheetModel::insertEmptyRow(std::size_t row) {
    row = std::min(row, rows_.size());
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row), SheetCells{});
    readings_.insert(readings_.begin() + static_cast<std::ptrdiff_t>(row), BlankLine{});
    endInsertRows();
    emit sheetChanged();
}

void SheetModel::removeSheetRow(std::size_t row) {
    if (row >= rows_.size()) {
        return;
    }
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    tally_.remove(readings_[row]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(row));
    endRemoveRows();
    // When the only row was removed, this puts a new empty one in its place.
    keepEmptyRowAtEnd();
    emit sheetChanged();
}

void SheetModel::setRules(const SheetRules &rules) {
    if (rules == tally_.rules()) {
        return;
    }
    // A row's rounded time depends on the rules, and so do the days' and
    // the weeks' overtime: counted afresh.
    tally_ = SheetTally(rules);
    for (const RowReading &reading : readings_) {
        tally_.add(reading);
    }
    // Every cell's tooltip and description say the rounded time.
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, kColumnCount - 1));
    emit sheetChanged();
}

// The old reading must leave the tally before it is overwritten, as nothing else remembers what
// the row had added. No signal is sent from here; callers announce the change themselves.
void SheetModel::readRow(std::size_t row) {
    tally_.remove(readings_[row]);
    readings_[row] = ReadRowFields(rows_[row].fields());
    tally_.add(readings_[row]);
}

// Adds a row when there is none, as in the constructor, or when the last has text. It announces
// its own insertion, so it is called after any other insertion, removal or reset has ended.
void SheetModel::keepEmptyRowAtEnd() {
    if (!rows_.empty() && rows_.back().isEmpty()) {
        return;
    }
    const auto last = static_cast<int>(rows_.size());
    beginInsertRows({}, last, last);
    rows_.emplace_back();
    readings_.emplace_back(BlankLine{});
    endInsertRows();
}

} // namespace hourvane
