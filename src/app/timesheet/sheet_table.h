#pragma once

#include "app/timesheet/sheet_undo.h"

#include <QPersistentModelIndex>
#include <QTableView>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hourvane {

class SheetModel;
struct SheetCells;

// The table of the Timesheet, worked from the keyboard as a spreadsheet:
// Tab and Shift+Tab move through the typed cells and, past the first or
// the last, out of the table; Enter adds a row below and goes to its date;
// Delete removes an empty row, or empties the cell; Ctrl+V pastes rows,
// those of a spreadsheet cell by cell at their tabs from the current cell
// on, a line without tabs read as a row, also while a cell is being typed
// into; Ctrl+Z takes back the last change of any kind, a run of typing in
// one cell as one.
class SheetTable : public QTableView {
    Q_OBJECT

public:
    explicit SheetTable(SheetModel &model, QWidget *parent = nullptr);

    // Pastes the text at the current cell, as Ctrl+V does.
    void paste(const QString &text);
    // Replaces every row as one step that Ctrl+Z takes back.
    void replaceSheet(std::vector<SheetCells> rows);
    // Takes back the last change: a run of typing in a cell, a cell
    // emptied, a row added or removed, a Clear, Open or paste.
    void undo();

    void setSheetReadOnly(bool readOnly);

    // The view's own edit(index) stays beside the one overridden below.
    using QTableView::edit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The typed cell after or before the current one; false past the last
    // or the first, where Tab leaves the table.
    bool moveAlong(bool next);
    void addRowBelow();
    void deleteAtCurrent();
    // The sheet as it is, before a change of all of it.
    void rememberSheet();

    // The cell being typed into, and its text before the typing.
    struct EditedCell {
        QPersistentModelIndex at;
        std::string before;
    };

    SheetModel &model_;
    std::optional<EditedCell> editing_;
    bool readOnly_ = false;
    SheetUndo undo_;
};

} // namespace hourvane
