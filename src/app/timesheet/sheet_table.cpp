#include "app/timesheet/sheet_table.h"

#include "app/timesheet/sheet_model.h"
#include "app/timesheet/timesheet_layout.h"
#include "app/widgets/core_text.h"
#include "app/widgets/fonts.h"
#include "app/widgets/keys.h"
#include "shown/sum_shown.h"
#include "shown/timesheet_shown.h"
#include "timesheet/sheet_cells.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string>
#include <utility>

namespace hourvane {

using namespace timesheet_layout;

namespace {

// Whether pasted text is rows and cells rather than words for one cell.
bool HoldsRowsOrCells(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar character) {
        return character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
               character == QLatin1Char('\r') || character == QChar::ParagraphSeparator ||
               character == QChar::LineSeparator;
    });
}

// A cell's editor ends on Enter at once, the table told so by the hint,
// so that Enter adds the row below in one step as it does on a cell not
// being edited. A paste of rows or cells is the table's, from this cell
// on, as it is on a cell not being edited; words alone are typing.
class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(SheetTable &table)
        : QStyledItemDelegate(&table)
        , table_(table) {}

    // What is typed is the cell's at each keystroke, so that the sheet is
    // kept, its row counted and the totals shown as the typing goes.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // Qt asks a const delegate for the editor; the delegate is not.
            auto *delegate = const_cast<CellDelegate *>(this);
            connect(line, &QLineEdit::textEdited, delegate,
                    [delegate, line] { emit delegate->commitData(line); });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor == nullptr || event->type() != QEvent::KeyPress) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (IsPlainEnter(key)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        if (key.matches(QKeySequence::Paste)) {
            const QString text = QApplication::clipboard()->text();
            if (HoldsRowsOrCells(text)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                table_.paste(text);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    SheetTable &table_;
};

std::vector<QString> LinesOf(const QString &text) {
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    all.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList lines = all.split(QLatin1Char('\n'));
    // A spreadsheet ends its last row with a line end too, and a column
    // copied with a blank cell below it with more: none of them is a row.
    while (lines.size() > 1 && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return {lines.begin(), lines.end()};
}

} // namespace

SheetTable::SheetTable(SheetModel &model, QWidget *parent)
    : QTableView(parent)
    , model_(model) {
    setModel(&model_);
    setItemDelegate(new CellDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 4);
    horizontalHeader()->setHighlightSections(false);
    setFont(MakeFont(kTableFont));
    for (int column = 0; column < kColumnCount; ++column) {
        setColumnWidth(column, TwipsToPixels(kColumns[static_cast<std::size_t>(column)].width));
    }
    // The computed cells show whole whatever they hold, in any font.
    const QFontMetrics metrics(font());
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) +
                        TwipsToPixels(kCellPaddingTwips);
    setColumnWidth(
        kWorkedColumn,
        std::max({columnWidth(kWorkedColumn),
                  metrics.horizontalAdvance(ToQString(kNotCountedMark)) + padding,
                  metrics.horizontalAdvance(QString::fromLatin1(kWidestWorked)) + padding}));
    setColumnWidth(kNextDayColumn,
                   std::max(columnWidth(kNextDayColumn),
                            metrics.horizontalAdvance(ToQString(kNextDayMark)) + padding));
    horizontalHeader()->setSectionResizeMode(kNoteColumn, QHeaderView::Stretch);
    setCurrentIndex(model_.index(0, kDateColumn));
}

void SheetTable::setSheetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::SelectedClicked);
}

void SheetTable::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Shift+Tab comes as Backtab, or as Tab with Shift held.
        const bool next =
            event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
        if (!moveAlong(next)) {
            QWidget::focusNextPrevChild(next);
        }
        event->accept();
        return;
    }
    if (!readOnly_ && IsPlainEnter(*event)) {
        addRowBelow();
        event->accept();
        return;
    }
    if (!readOnly_ && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        deleteAtCurrent();
        event->accept();
        return;
    }
    if (!readOnly_ && event->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (!readOnly_ && event->matches(QKeySequence::Undo)) {
        undo();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool SheetTable::focusNextPrevChild(bool next) {
    // The view's own Tab would wrap from the last cell to the first and
    // never let the keyboard out.
    if (moveAlong(next)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool SheetTable::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    // Taken first: a key that opens the editor is typed into it at once.
    const bool typedCell = index.isValid() && index.column() < kTypedColumns;
    const std::string before =
        typedCell ? CellText(model_.cells(static_cast<std::size_t>(index.row())), index.column())
                  : std::string();
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing && typedCell && !editing_) {
        editing_ = EditedCell{QPersistentModelIndex(index), before};
    }
    return editing;
}

void SheetTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    const std::optional<EditedCell> edited = std::exchange(editing_, std::nullopt);
    if (hint == QAbstractItemDelegate::RevertModelCache && edited && edited->at.isValid()) {
        // Escape takes back the typing, which the cell has had all along.
        QTableView::closeEditor(editor, hint);
        model_.setData(edited->at, ToQString(edited->before), Qt::EditRole);
        return;
    }
    // The typing is in the cell already: the run of it is one step back.
    if (edited && edited->at.isValid() &&
        CellText(model_.cells(static_cast<std::size_t>(edited->at.row())), edited->at.column()) !=
            edited->before) {
        undo_.push(CellBefore{static_cast<std::size_t>(edited->at.row()), edited->at.column(),
                              edited->before});
    }
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        addRowBelow();
        return;
    }
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        if (!moveAlong(next)) {
            QWidget::focusNextPrevChild(next);
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
}

bool SheetTable::moveAlong(bool next) {
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? std::min(current.column(), kTypedColumns - 1) : -1;
    if (next) {
        if (++column == kTypedColumns) {
            column = kDateColumn;
            ++row;
        }
    } else if (--column < 0) {
        column = kTypedColumns - 1;
        --row;
    }
    if (row < 0 || row >= model_.rowCount()) {
        return false;
    }
    setCurrentIndex(model_.index(row, column));
    return true;
}

void SheetTable::addRowBelow() {
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() + 1 : model_.rowCount();
    // Below the last row, which is empty already, the row is that one.
    if (row < model_.rowCount() - 1 || !model_.cells(model_.rowCount() - 1).isEmpty()) {
        model_.insertEmptyRow(static_cast<std::size_t>(row));
        undo_.push(RowAdded{static_cast<std::size_t>(row)});
    }
    setCurrentIndex(model_.index(std::min(row, model_.rowCount() - 1), kDateColumn));
}

void SheetTable::deleteAtCurrent() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return;
    }
    const auto row = static_cast<std::size_t>(current.row());
    if (!model_.cells(row).isEmpty()) {
        if (current.column() < kTypedColumns &&
            !CellText(model_.cells(row), current.column()).empty()) {
            undo_.push(
                CellBefore{row, current.column(), CellText(model_.cells(row), current.column())});
            model_.setData(current, QString(), Qt::EditRole);
        }
        return;
    }
    if (static_cast<int>(row) == model_.rowCount() - 1) {
        return;
    }
    model_.removeSheetRow(row);
    undo_.push(RowRemoved{row});
    setCurrentIndex(model_.index(std::min(current.row(), model_.rowCount() - 1), current.column()));
}

void SheetTable::paste(const QString &text) {
    if (readOnly_ || text.isEmpty()) {
        return;
    }
    const QModelIndex current = currentIndex();
    const auto row = static_cast<std::size_t>(current.isValid() ? current.row() : 0);
    const int column =
        current.isValid() && current.column() < kTypedColumns ? current.column() : kDateColumn;
    const std::vector<QString> lines = LinesOf(text);
    rememberSheet();
    std::vector<PastedLine> pasted;
    pasted.reserve(lines.size());
    for (const QString &line : lines) {
        pasted.push_back(PastedCells(line.toStdString(), column));
    }
    model_.writeCells(row, pasted);
    setCurrentIndex(model_.index(static_cast<int>(row + lines.size() - 1), column));
}

void SheetTable::replaceSheet(std::vector<SheetCells> rows) {
    rememberSheet();
    model_.setSheet(std::move(rows));
    setCurrentIndex(model_.index(0, kDateColumn));
}

void SheetTable::undo() {
    std::optional<SheetStep> step = undo_.pop();
    if (!step) {
        return;
    }
    if (auto *sheet = std::get_if<SheetBefore>(&*step)) {
        model_.setSheet(std::move(sheet->rows));
        setCurrentIndex(model_.index(0, kDateColumn));
    } else if (const auto *cell = std::get_if<CellBefore>(&*step)) {
        const QModelIndex at = model_.index(static_cast<int>(cell->row), cell->column);
        model_.setData(at, ToQString(cell->text), Qt::EditRole);
        setCurrentIndex(at);
    } else if (const auto *added = std::get_if<RowAdded>(&*step)) {
        model_.removeSheetRow(added->row);
        setCurrentIndex(model_.index(std::min(static_cast<int>(added->row), model_.rowCount() - 1),
                                     kDateColumn));
    } else if (const auto *removed = std::get_if<RowRemoved>(&*step)) {
        model_.insertEmptyRow(removed->row);
        setCurrentIndex(model_.index(static_cast<int>(removed->row), kDateColumn));
    }
}

void SheetTable::rememberSheet() {
    undo_.push(SheetBefore{model_.sheet()});
}

} // namespace hourvane
