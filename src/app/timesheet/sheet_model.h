#pragma once

#include "timesheet/sheet_cells.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"
#include "timesheet/sheet_tally.h"

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

namespace hourvane {

// The Timesheet's rows as its table shows them: the cells the user types,
// each row's reading beside them, and the totals of all, kept as a row
// changes by taking back its old reading and adding its new one, so that a
// keystroke in a long sheet costs one row. The last row is always empty,
// to type into.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The rows, without the empty one at the end.
    std::vector<SheetCells> sheet() const;
    // Replaces every row.
    void setSheet(std::vector<SheetCells> rows);
    // Writes rows from `row` on, those past the end added.
    void writeRows(std::size_t row, const std::vector<SheetCells> &rows);
    // Writes texts into the typed cells from (row, column) on, one row a
    // line, a cell for each text, those past the typed columns left out.
    void writeCells(std::size_t row, int column,
                    const std::vector<std::vector<std::string>> &texts);
    // An empty row before `row`.
    void insertEmptyRow(std::size_t row);
    // Removes the row; the empty one at the end stays.
    void removeSheetRow(std::size_t row);

    const SheetCells &cells(std::size_t row) const { return rows_[row]; }
    const RowReading &reading(std::size_t row) const { return readings_[row]; }

    const SheetRules &rules() const { return tally_.rules(); }
    // Every row counted again under the new rules.
    void setRules(const SheetRules &rules);
    SheetTotals totals() const { return tally_.totals(); }

    // The sheet as typed has changed; the totals may have.
    Q_SIGNAL void sheetChanged();

private:
    void readRow(std::size_t row);
    void keepEmptyRowAtEnd();

    std::vector<SheetCells> rows_;
    std::vector<RowReading> readings_;
    SheetTally tally_;
};

// A cell's text in its row's cells, by the table's column.
std::string &CellText(SheetCells &cells, int column);
const std::string &CellText(const SheetCells &cells, int column);

} // namespace hourvane
