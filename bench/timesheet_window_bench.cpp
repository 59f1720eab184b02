// The Timesheet window holding 10^4 rows, on the offscreen platform: one
// keystroke typed into a cell of a row in the middle and taken back (the
// cell written, its row read again and taken from the totals and added
// back, the totals written), beside the same two edits in a bare QTableView
// over a QStandardItemModel of the same cells; and every row counted again,
// as choosing a rounding step does.

#include "app/timesheet/sheet_model.h"
#include "app/timesheet/timesheet_layout.h"
#include "app/timesheet/timesheet_window.h"
#include "figures.h"
#include "silent_seams.h"

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace hourvane::bench {
namespace {

constexpr int kRows = 10'000;

void EnsureApplication() {
    static int argc = 1;
    static std::array<char *, 2> argv = {const_cast<char *>("hourvane_bench"), nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv.data());
    }
}

// A month after month of rows, some across midnight, with breaks and notes.
std::vector<SheetCells> Rows() {
    constexpr std::array<std::array<const char *, 4>, 4> kForms{{
        {"9:00", "17:30", "30m", "office"},
        {"22:30", "6:15", "45m", "night"},
        {"8am", "4:15pm", "", ""},
        {"0930", "1800", "1h", "late"},
    }};
    std::vector<SheetCells> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const auto &form = kForms[static_cast<std::size_t>(i) % kForms.size()];
        const int day = i / 2;
        rows.push_back({.date = std::to_string(2000 + day / 336) + "-" +
                                std::to_string(1 + day / 28 % 12) + "-" +
                                std::to_string(1 + day % 28),
                        .in = form[0],
                        .out = form[1],
                        .breakTime = form[2],
                        .note = form[3]});
    }
    return rows;
}

// The Out cell of the middle row typed into, then taken back.
void TypeAndTakeBack(QAbstractItemModel &model) {
    const QModelIndex cell = model.index(kRows / 2, timesheet_layout::kOutColumn);
    const QString before = model.data(cell, Qt::EditRole).toString();
    model.setData(cell, before + QLatin1Char('1'), Qt::EditRole);
    model.setData(cell, before, Qt::EditRole);
}

// The window's own folder, so that it keeps nothing of the user's.
struct Window {
    Window() {
        EnsureApplication();
        sheet = std::make_unique<TimesheetWindow>(messages, TimesheetSetup{folder.path(), dialogs});
        sheet->rows()->setSheet(Rows());
        sheet->show();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    NoMessages messages;
    NoDialogs dialogs;
    std::unique_ptr<TimesheetWindow> sheet;
};

void KeystrokeInWindow(benchmark::State &state) {
    Window window;
    for (auto _ : state) {
        TypeAndTakeBack(*window.sheet->rows());
    }
}

void KeystrokeInBareTable(benchmark::State &state) {
    EnsureApplication();
    QStandardItemModel model(kRows, timesheet_layout::kColumnCount);
    const std::vector<SheetCells> rows = Rows();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < timesheet_layout::kTypedColumns; ++column) {
            model.setItem(row, column,
                          new QStandardItem(QString::fromStdString(
                              CellText(rows[static_cast<std::size_t>(row)], column))));
        }
    }
    QTableView table;
    table.setModel(&model);
    table.show();
    QApplication::processEvents();
    for (auto _ : state) {
        TypeAndTakeBack(model);
    }
}

// Every row counted again: the rounding step chosen, in turn 15 minutes
// and off.
void CountEveryRowInWindow(benchmark::State &state) {
    Window window;
    QComboBox *step = window.sheet->roundingStep();
    const std::array<int, 2> items{step->findText(QStringLiteral("15 min")), 0};
    std::size_t next = 0;
    for (auto _ : state) {
        step->setCurrentIndex(items[next]);
        next = 1 - next;
    }
}

// A keystroke, both edits, within a frame at 60 Hz in all; counting every
// row again within 100 ms.
const bool kRegistered =
    Compare("Timesheet window, keystroke in 10^4 rows", KeystrokeInWindow,
            {{"bare QTableView", KeystrokeInBareTable, 0}}, 16'000'000) &&
    Limit("Timesheet window, every row of 10^4 counted again", CountEveryRowInWindow, 100'000'000);

} // namespace
} // namespace hourvane::bench
