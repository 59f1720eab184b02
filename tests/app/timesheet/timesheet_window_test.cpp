/*
 * Drives a real timesheet window by key presses, pastes and button clicks, then compares what the
 * table, the result fields and the files on disk show. For each test, init makes a new temporary
 * folder, a main window and a timesheet window over that folder, and cleanup takes the windows
 * down again. Tests about a later run close the window and open another on the same folder, so
 * what passes between the two is what was written there. Messages and file dialogs go to fakes
 * that the fixture holds: a test sets a path before the click and reads the messages after it.
 * Keys go to the widget that has the focus at that moment, so the current cell and the active
 * window decide where typing lands.
 */
#include "app/common/file_lock.h"
#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/timesheet/sheet_model.h"
#include "app/timesheet/sheet_table.h"
#include "app/timesheet/timesheet_window.h"
#include "app/widgets/text_box.h"
#include "program_windows.h"
#include "support/fake_file_dialogs.h"
#include "support/files.h"
#include "support/recording_message_sink.h"
#include "support/typist.h"
#include "support/window_checks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace hourvane;
using namespace hourvane::timesheet_layout;
using hourvane::testing::FileBytes;
using hourvane::testing::WriteBytes;

namespace {

// Every cell of the row as the table shows it, joined by "|": Date, In,
// Out, Break, Note, Worked, +1 day.
QString RowLine(const SheetModel &rows, int row) {
    // Empty cells keep their bars, so the seven columns give six bars whatever they hold: a blank
    // row reads "||||||", and a row with just its times "|9am|5pm|||8:00:00|".
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column) {
        cells << rows.data(rows.index(row, column), Qt::DisplayRole).toString();
    }
    return cells.join(QLatin1Char('|'));
}

// The sheet's rows as RowLine shows them, one a line.
QString SheetLines(const SheetModel &rows) {
    // rowCount includes the blank row that the model keeps at the end for typing. An empty sheet
    // therefore gives one line, "||||||", and a sheet of two rows gives three.
    QStringList lines;
    for (int row = 0; row < rows.rowCount(); ++row) {
        lines << RowLine(rows, row);
    }
    return lines.join(QLatin1Char('\n'));
}

// Worked, Worked in hours, Regular, Regular in hours, Overtime, Overtime in
// hours, Days and Rows counted, in that order.
QString TotalsLine(const TimesheetWindow &sheet) {
    // Fields are read in the order of the Result values, so that order and the expected texts have
    // to agree. An empty field still takes its separating space: with the four split figures
    // empty, the line reads "46:00:00 46.00", five spaces, then "5 5".
    QStringList texts;
    for (std::size_t result = 0; result < kResultCount; ++result) {
        texts << sheet.result(static_cast<Result>(result))->text();
    }
    return texts.join(QLatin1Char(' '));
}

// Keys as the user presses them, each to the control that has the keyboard
// then: the table, or the cell's editor that typing opened.
void Type(const QString &text) {
    // The focus is looked up again for each character, since the first key can move it. Of "9:00",
    // the "9" goes to the table, which opens an editor, and ":00" must go to that editor. An empty
    // text sends no key and leaves the cell as it is.
    for (const QChar character : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
}

// Tab, Return or Escape sent after Type reaches the open editor and ends the editing there; with
// no editor open the same key goes to the table and means something else, such as adding a row on
// Return.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Types a row's cells from the current one on, Tab between them, and ends
// it with Enter.
void TypeRow(const QStringList &cells) {
    // Cells are counted from the current one, not from the date: {"8:00", "9:00"} begun on the In
    // cell fills In and Out. An empty string still costs its Tab, so {"", "9:00"} begun on the
    // date skips it. The closing Enter moves to the next row's date, which lets calls follow one
    // another.
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            Press(Qt::Key_Tab);
        }
        Type(cells[i]);
    }
    Press(Qt::Key_Return);
}

// Stands in for another running copy of the program that holds the sheet
// until it lets it go.
class OtherCopy final : public ListLock {
public:
    // The flag is read at each call, so one window can be refused first and let in later, once the
    // test has cleared it.
    bool take() override { return !holds; }

    // True from the start: a window opened with this lock comes up read-only unless the test
    // clears the flag first.
    bool holds = true;
};

const QString kOpenElsewhere = QStringLiteral(
    "This sheet is open in the Timesheet of another copy of Hourvane v2, which saves it. It is "
    "shown here as last saved, and cannot be changed.");

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test and
// each data row, and initTestCase and cleanupTestCase once at either end. The helpers stand under
// plain private, which keeps them from being run as tests.
class TimesheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensResizableAndEmptyWithTheFocusInTheSheet();
    void fitsEveryCaptionAndResultAtItsLeastSize();
    void typingRowsShowsTheirWorkedTimeAndTheTotals();
    void rowNotCountedShowsItsMarkAndReason();
    void tabGoesThroughTheCellsAndOnBelowTheSheet();
    void enterAddsARowAndDeleteRemovesAnEmptyOne();
    void pastesASpreadsheetsRowsAtItsTabs();
    void pastesLinesWithoutTabsAsRows();
    void pastesRowsIntoACellBeingTypedInto();
    void pastesNoRowForTheLineEndsAtTheEnd();
    void roundingCountsEachRowRounded();
    void roundingTellsEveryCellOfEachRowAgain();
    void thresholdsSplitRegularFromOvertime_data();
    void thresholdsSplitRegularFromOvertime();
    void clockStripShowsTheTimeReachedAndTheSpan();
    void copiesTheTotalsAsTheCommandLinePrintsThem();
    void showsTheWeeklyRefusalInPlaceOfRegularAndOvertime();
    void exportsTheCountedRowsAsCsv();
    void savesTheSheetAsRowsThatOpenReadsBack();
    void clearIsTakenBackByUndo();
    void undoTakesBackEachChangeInTurn();
    void tellsWhenAFileCannotBeOpenedOrWritten();
    void keepsTheSheetAndSettingsAcrossRuns();
    void keepsTheSheetWhenTheProgramIsKilled();
    void keepsACellBeingTypedIntoWhenTheProgramIsKilled();
    void showsTheTotalsAsACellIsTyped();
    void showsTheSheetReadOnlyWhileAnotherCopyHoldsIt();
    void takesTheSheetOverOnceTheOtherCopyHasLetItGo();
    void keepsAnUnreadableSheetAside();
    void keepsTheSettingsOfAnUnreadableSheet();
    void tellsWhenTheSheetCannotBeKept();
    void worksFromTheKeyboardAlone();
    void escapeClosesTheWindowKeepingTheSheet();
    void opensOnceFromTheOptionsMenuAfterDateCalculation();

private:
    TimesheetWindow *open(ListLock *lock = nullptr);
    void closeWindow();
    void reopen();
    // Where a window opened by open() keeps its sheet: a line for each row, its five typed cells
    // separated by tabs. Tests read it to see what was kept, and write it to play another copy's
    // save or a damaged file.
    QString keptFile() const {
        return QDir(folder_->path()).filePath(QStringLiteral("timesheet.txt"));
    }
    // Builds a path in the test's folder without creating anything, so it serves as well for a
    // file or folder that is meant to be missing.
    QString fileNamed(const QString &name) const { return QDir(folder_->path()).filePath(name); }
    // Goes through sheet_, so a window must be open. After closeWindow or reopen it has to be
    // called again: the model is then the new window's.
    SheetModel &rows() const { return *sheet_->rows(); }

    // Shared by the main window and the timesheet window, so its count covers both. An empty list
    // at the end of a test means that neither one complained.
    testing::RecordingMessageSink messages_;
    // toOpen and toSave are the answers given to the next dialog, and an empty toSave plays
    // Cancel. The titles of the dialogs shown collect in asked.
    testing::FakeFileDialogs dialogs_;
    // The folder goes from the disk with the object, when the next init puts a new one in its
    // place. By then cleanup has closed the windows that write to it.
    std::unique_ptr<QTemporaryDir> folder_;
    // The main window is built on a reference to this opener. init therefore makes the opener
    // first, and cleanup deletes the window before the next init replaces the opener.
    std::unique_ptr<WindowOpener> windows_;
    // These turn null by themselves when the window is destroyed. A null one therefore proves that
    // a closed window is gone and not merely hidden.
    QPointer<MainWindow> main_;
    QPointer<TimesheetWindow> sheet_;
};

// Test mode holds for the whole process, so once is enough, as long as it is set before a menu
// item opens a timesheet. Windows made by open() are given folder_ and do not depend on it.
void TimesheetWindowTest::initTestCase() {
    // The main window's menu opens the window on the user's data folder:
    // Qt's test folder here.
    QStandardPaths::setTestModeEnabled(true);
}

void TimesheetWindowTest::init() {
    messages_.clear();
    // Replaces the whole fake, so neither a path nor a recorded dialog title is left from the test
    // before.
    dialogs_ = {};
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    windows_ = std::make_unique<WindowOpener>();
    main_ = new MainWindow({messages_, *windows_});
    // Makes File > Exit and cleanup's closing destroy the window, which turns main_ null.
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    // Waiting for an active window matters to what follows: without one the application has no
    // focus widget for Type and Press to send keys to.
    QVERIFY(open() != nullptr);
}

// The order counts. Closing posts a deferred delete for windows that delete themselves,
// sendPostedEvents carries it out without an event loop, and the QPointers of those windows are
// then null, so the deletes below do nothing. A window that refuses to close, as one with an
// unkept sheet does, is still there and is removed by the deletes.
void TimesheetWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete sheet_;
    delete main_;
}

// The menu test keeps its sheet in the user data folder and not in folder_, so no temporary folder
// takes that sheet away with it.
void TimesheetWindowTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

// Opens the timesheet over folder_ and returns it once it is active, or null if it does not become
// so within Qt's wait. sheet_ is set in either case. The factory captures setup by reference, so
// it is good just for the length of this call.
TimesheetWindow *TimesheetWindowTest::open(ListLock *lock) {
    TimesheetSetup setup{folder_->path(), dialogs_};
    // Null unless a test passes its own lock, as the two tests with OtherCopy do.
    setup.lock = lock;
    sheet_ = windows_->open<TimesheetWindow>(
        [this, &setup] { return new TimesheetWindow(messages_, setup); });
    QApplication::setActiveWindow(sheet_);
    return QTest::qWaitForWindowActive(sheet_) ? sheet_.data() : nullptr;
}

// Goes on only if the window accepts the close, then flushes the deferred delete so that it is
// destroyed before the next step. A failed check inside ends this helper, not the test that called
// it.
void TimesheetWindowTest::closeWindow() {
    QVERIFY(sheet_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet_.isNull());
}

// Plays a second run of the program: the new window has nothing to go on but the folder's files.
// The main window stays open throughout.
void TimesheetWindowTest::reopen() {
    closeWindow();
    QVERIFY(open() != nullptr);
}

void TimesheetWindowTest::opensResizableAndEmptyWithTheFocusInTheSheet() {
    QCOMPARE(sheet_->windowTitle(), QStringLiteral("Timesheet"));
    QVERIFY(sheet_->parentWidget() == nullptr);
    // A window of fixed size has equal minimum and maximum sizes, so their difference is the sign
    // that it can be resized.
    QVERIFY(sheet_->minimumSize() != sheet_->maximumSize());
    QCOMPARE(QApplication::focusWidget(), sheet_->sheet());
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("0:00:00 0.00 0:00:00 0.00 0:00:00 0.00 0 0"));
    QCOMPARE(sheet_->roundingStep()->currentText(), QStringLiteral("off"));
    QCOMPARE(sheet_->roundingMode()->currentText(), QStringLiteral("nearest"));
    QVERIFY(!sheet_->sheetNote()->isVisible());
    // With no row counted there is nothing to export. The button's enabled state is checked again
    // where rows have been typed.
    QVERIFY(!sheet_->action(kExportCsv)->isEnabled());
    for (int column = 0; column < kColumnCount; ++column) {
        // The headings come from the model and the expected texts from the layout's column table,
        // so this fails if the two fall out of step in order or wording.
        QCOMPARE(rows().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString::fromLatin1(kColumns[static_cast<std::size_t>(column)].heading));
    }
}

// Measures at the least size, where the fields are narrowest. The longest texts are made up rather
// than counted, since no short sheet reaches them; the day count given is that of the whole days
// in 999999999 hours.
void TimesheetWindowTest::fitsEveryCaptionAndResultAtItsLeastSize() {
    // One row over midnight and one not counted, so that both the "+1 day" text and the mark
    // appear in the table.
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t22:30\t6:15\t30m\tnight\n\t25:00\t9:00\n"));
    sheet_->resize(sheet_->minimumSize());
    // Lets the layout work that the resize posted run first; the captions are measured against the
    // sizes it gives.
    QTest::qWait(0);
    testing::VerifyCaptionsFit(sheet_);
    // The widest each result gets: a total of nearly 10^9 hours, and a
    // time reached with its fraction and days.
    testing::VerifyTextsFitTheirFields({{sheet_->result(kWorked), "999999999:59:59.999999"},
                                        {sheet_->result(kWorkedHours), "999999999.99"},
                                        {sheet_->result(kRowsCounted), "99999999"},
                                        {sheet_->reached(), "23:59:59.999999"},
                                        {sheet_->reachedDays(), "-41666666"},
                                        {sheet_->span(), "23:59:59"}});
    // The computed cells show their texts whole.
    const QFontMetrics metrics(sheet_->sheet()->font());
    // Strictly less, since a text exactly as wide as its column would leave no room at all around
    // it.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("\u00d7 not counted")) <
            sheet_->sheet()->columnWidth(kWorkedColumn));
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("+1 day")) <
            sheet_->sheet()->columnWidth(kNextDayColumn));
    testing::SaveScreenshot(sheet_, QStringLiteral("timesheet-least"));
    sheet_->resize(ToPixels(kStartClient).size());
    testing::SaveScreenshot(sheet_, QStringLiteral("timesheet"));
}

void TimesheetWindowTest::typingRowsShowsTheirWorkedTimeAndTheTotals() {
    TypeRow({"2026-01-05", "9:00", "17:30", "30m", "day"});
    // 9:00 to 17:30 is 8:30, less the 30m break 8:00. The cells keep the text as typed; just the
    // worked time has a form of its own.
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("2026-01-05|9:00|17:30|30m|day|8:00:00|"));
    // Enter went on to the next row's date.
    QCOMPARE(sheet_->sheet()->currentIndex(), rows().index(1, kDateColumn));
    TypeRow({"2026-01-05", "22:30", "6:15"});
    // An out time before the in time is taken as the next day's: 1:30 up to midnight and 6:15
    // after it make 7:45, and the last column says so.
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("2026-01-05|22:30|6:15|||7:45:00|+1 day"));
    // 8:00 and 7:45 make 15:45, or 15.75 hours. Both rows bear the same date, hence one day and
    // two rows.
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("15:45:00 15.75 15:45:00 15.75 0:00:00 0.00 1 2"));
    // A row without a date is a day of its own.
    TypeRow({"", "9am", "5pm"});
    QCOMPARE(RowLine(rows(), 2), QStringLiteral("|9am|5pm|||8:00:00|"));
    // The row without a date adds 8:00 and a second day.
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("23:45:00 23.75 23:45:00 23.75 0:00:00 0.00 2 3"));
    // The three rows typed and the blank one below them.
    QCOMPARE(rows().rowCount(), 4);
    // Rows are numbered from 1 in words, so the row at index 1 is "Row 2".
    QCOMPARE(rows().data(rows().index(1, kWorkedColumn), Qt::AccessibleDescriptionRole),
             QStringLiteral("Row 2: worked 7:45:00, +1 day"));

    // A change of one cell counts the row again.
    sheet_->sheet()->setCurrentIndex(rows().index(0, kBreakColumn));
    // Typing on a cell that is not being edited replaces its text: "30m" becomes "1h", not
    // "30m1h". The row falls from 8:00 to 7:30 and the total from 23:45 to 23:15.
    Type(QStringLiteral("1h"));
    Press(Qt::Key_Tab);
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("2026-01-05|9:00|17:30|1h|day|7:30:00|"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("23:15:00"));
    QVERIFY(sheet_->action(kExportCsv)->isEnabled());
}

// Three ways for a row not to count: an hour past 23, equal in and out times, which are taken
// neither as nothing worked nor as a full day, and a break of "30", which has no unit. Such rows
// stay in the sheet and add nothing to the totals.
void TimesheetWindowTest::rowNotCountedShowsItsMarkAndReason() {
    TypeRow({"", "25:00", "9:00"});
    TypeRow({"", "9:00", "9:00"});
    TypeRow({"", "9:00", "17:00", "30"});
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|25:00|9:00|||\u00d7 not counted|"));
    const QModelIndex mark = rows().index(0, kWorkedColumn);
    QCOMPARE(rows().data(mark, Qt::ToolTipRole).toString(), QStringLiteral("in: hour past 23"));
    // Every cell of the row says why, to the mouse and to a screen reader.
    QCOMPARE(rows().data(rows().index(0, kInColumn), Qt::ToolTipRole).toString(),
             QStringLiteral("in: hour past 23"));
    QCOMPARE(rows().data(rows().index(0, kDateColumn), Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Row 1: not counted, in: hour past 23"));
    QCOMPARE(rows().data(rows().index(1, kWorkedColumn), Qt::ToolTipRole).toString(),
             QStringLiteral("in and out are the same time"));
    // Just the start is compared: it is the part that names the cell at fault.
    QVERIFY(rows()
                .data(rows().index(2, kWorkedColumn), Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("break: ")));
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("0:00:00 0.00 0:00:00 0.00 0:00:00 0.00 0 0"));

    // Mended, the row counts and its mark goes.
    sheet_->sheet()->setCurrentIndex(rows().index(0, kInColumn));
    // 23:00 to 9:00 goes over midnight and gives 10:00. The tooltip goes back to the column's own
    // text, so a reason does not outlive its cause.
    Type(QStringLiteral("23:00"));
    Press(Qt::Key_Tab);
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|23:00|9:00|||10:00:00|+1 day"));
    QCOMPARE(rows().data(mark, Qt::ToolTipRole).toString(),
             QString::fromLatin1(kColumns[kWorkedColumn].tooltip));
    // The other two rows are still unmended, so one row counts.
    QCOMPARE(sheet_->result(kRowsCounted)->text(), QStringLiteral("1"));
}

void TimesheetWindowTest::tabGoesThroughTheCellsAndOnBelowTheSheet() {
    SheetTable *table = sheet_->sheet();
    TypeRow({"2026-01-05", "9:00", "17:00"});
    table->setCurrentIndex(rows().index(0, kDateColumn));
    // The typed cells in order, the computed ones passed over, then the
    // next row's.
    for (const int column : {kInColumn, kOutColumn, kBreakColumn, kNoteColumn}) {
        // Tab alone opens no editor, so the focus stays with the table while the current cell
        // moves.
        Press(Qt::Key_Tab);
        QCOMPARE(table->currentIndex(), rows().index(0, column));
        QCOMPARE(QApplication::focusWidget(), table);
    }
    Press(Qt::Key_Tab);
    QCOMPARE(table->currentIndex(), rows().index(1, kDateColumn));
    // From the date, kTypedColumns - 1 Tabs reach the note: four steps across Date, In, Out, Break
    // and Note. This is the blank last row, and tabbing along it adds no row.
    for (int step = 0; step < kTypedColumns - 1; ++step) {
        Press(Qt::Key_Tab);
    }
    QCOMPARE(table->currentIndex(), rows().index(1, kNoteColumn));
    // From the last cell the keyboard goes on to the rules below.
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheet_->roundingStep());
    // Coming back from the rules below, the focus is the table's again.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table);
    // Typed into, a cell's Tab ends the editing there and goes on.
    table->setCurrentIndex(rows().index(1, kBreakColumn));
    Type(QStringLiteral("note?"));
    Press(Qt::Key_Tab);
    QCOMPARE(table->currentIndex(), rows().index(1, kNoteColumn));
    // The text is kept as typed although "note?" is no duration. A cell is not emptied or put
    // right for being wrong.
    QCOMPARE(rows().cells(1).breakTime, std::string("note?"));
    // Shift+Tab goes back, over the row's start to the last row's note.
    table->setCurrentIndex(rows().index(1, kDateColumn));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(table->currentIndex(), rows().index(0, kNoteColumn));
}

void TimesheetWindowTest::enterAddsARowAndDeleteRemovesAnEmptyOne() {
    SheetTable *table = sheet_->sheet();
    TypeRow({"", "9:00", "12:00"});
    TypeRow({"", "13:00", "17:00"});
    // Two typed rows and the blank one. The Enter that ends the second row moves on to the blank
    // row and does not add another.
    QCOMPARE(rows().rowCount(), 3);
    // Enter on a row not being edited adds an empty one below it.
    table->setCurrentIndex(rows().index(0, kOutColumn));
    // Here no editor is open, so Enter inserts: the afternoon row moves from index 1 to 2 and the
    // new row's date becomes current. The Delete that follows relies on that.
    Press(Qt::Key_Return);
    QCOMPARE(rows().rowCount(), 4);
    QCOMPARE(table->currentIndex(), rows().index(1, kDateColumn));
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("||||||"));
    QCOMPARE(RowLine(rows(), 2), QStringLiteral("|13:00|17:00|||4:00:00|"));
    // Delete removes the empty row; on a row with text it empties the cell.
    Press(Qt::Key_Delete);
    QCOMPARE(rows().rowCount(), 3);
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("|13:00|17:00|||4:00:00|"));
    table->setCurrentIndex(rows().index(1, kOutColumn));
    Press(Qt::Key_Delete);
    QCOMPARE(rows().rowCount(), 3);
    // With its Out gone the row no longer counts, which leaves the 3:00 from 9:00 to 12:00.
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("|13:00||||\u00d7 not counted|"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("3:00:00"));
    // The empty row at the end stays, to type into.
    table->setCurrentIndex(rows().index(2, kDateColumn));
    Press(Qt::Key_Delete);
    QCOMPARE(rows().rowCount(), 3);
    QCOMPARE(RowLine(rows(), 2), QStringLiteral("||||||"));
}

void TimesheetWindowTest::pastesASpreadsheetsRowsAtItsTabs() {
    // Lines ending in \r\n, to see that the carriage return does not end up in the last cell.
    QApplication::clipboard()->setText(
        QStringLiteral("2026-01-05\t9:00\t17:30\t30m\tfirst\r\n2026-01-06\t8:00\t16:00\r\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-05|9:00|17:30|30m|first|8:00:00|\n"
                                                "2026-01-06|8:00|16:00|||8:00:00|\n"
                                                "||||||"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:00:00"));
    QCOMPARE(sheet_->result(kDays)->text(), QStringLiteral("2"));
    // From the current cell on, the cells past the note left out; the rows
    // below are written over as a spreadsheet's are.
    sheet_->sheet()->setCurrentIndex(rows().index(1, kOutColumn));
    // Begun at Out, the three cells Out, Break and Note take "18:00", "1h" and "late"; the fourth
    // text has no cell to go to. The second line falls on the blank row, so a new blank one
    // appears below it.
    QApplication::clipboard()->setText(QStringLiteral("18:00\t1h\tlate\tignored\n20:00\t\tnext\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // 8:00 to 18:00 less 1h is 9:00. The row pasted below has no In and is not counted, so two
    // rows count and not three.
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-05|9:00|17:30|30m|first|8:00:00|\n"
                                                "2026-01-06|8:00|18:00|1h|late|9:00:00|\n"
                                                "||20:00||next|\u00d7 not counted|\n"
                                                "||||||"));
    QCOMPARE(sheet_->result(kRowsCounted)->text(), QStringLiteral("2"));
}

void TimesheetWindowTest::pastesLinesWithoutTabsAsRows() {
    // A line without tabs is read as a row: an optional date, the two times with or without spaces
    // round the dash, a break, and a note after "#". The cells take the times as they were
    // written, so "9am" stays "9am".
    QApplication::clipboard()->setText(
        QStringLiteral("2026-01-07 9am - 5pm 1h # long day\n22:30-06:15 30m\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // 9am to 5pm less 1h is 7:00; 22:30 to 06:15 is 7:45, less 30m 7:15.
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-07|9am|5pm|1h|long day|7:00:00|\n"
                                                "|22:30|06:15|30m||7:15:00|+1 day\n"
                                                "||||||"));
    // Words that make no row go into the cell they are pasted on, as typed.
    sheet_->sheet()->setCurrentIndex(rows().index(1, kNoteColumn));
    QApplication::clipboard()->setText(QStringLiteral("night shift"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("|22:30|06:15|30m|night shift|7:15:00|+1 day"));
    // A spreadsheet's rows and a row typed elsewhere, pasted together: each
    // line as it is written.
    sheet_->sheet()->setCurrentIndex(rows().index(2, kDateColumn));
    QApplication::clipboard()->setText(
        QStringLiteral("2026-01-08\t7:45 AM\t4:15 PM\t45m\ttue\n2026-01-09 9:00-17:00 1h # fri\n"));
    // The form is settled line by line and not once for the whole paste: the first line has tabs
    // and the second has none. 7:45 AM to 4:15 PM is 8:30, less 45m 7:45.
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(RowLine(rows(), 2), QStringLiteral("2026-01-08|7:45 AM|4:15 PM|45m|tue|7:45:00|"));
    QCOMPARE(RowLine(rows(), 3), QStringLiteral("2026-01-09|9:00|17:00|1h|fri|7:00:00|"));
}

void TimesheetWindowTest::pastesNoRowForTheLineEndsAtTheEnd() {
    sheet_->sheet()->paste(QStringLiteral("\t9:00\t17:00\n\t9:00\t17:00\n"));
    // A column copied with the blank cell below it.
    sheet_->sheet()->setCurrentIndex(rows().index(0, kBreakColumn));
    // Single values, one to a line, go down the column. The last empty line would be a third row
    // if the line ends at the end were counted.
    QApplication::clipboard()->setText(QStringLiteral("15m\n20m\n\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SheetLines(rows()), QStringLiteral("|9:00|17:00|15m||7:45:00|\n"
                                                "|9:00|17:00|20m||7:40:00|\n"
                                                "||||||"));
    // The current cell ends on the last row written, in the column where the paste began. A row
    // made from the empty line would have put it one further down.
    QCOMPARE(sheet_->sheet()->currentIndex(), rows().index(1, kBreakColumn));
}

void TimesheetWindowTest::pastesRowsIntoACellBeingTypedInto() {
    // F2 opens the empty date's editor; the rows pasted there are the
    // table's, from that cell on, not that one cell's text.
    Press(Qt::Key_F2);
    // Proves that the editor is open; otherwise the paste below would be one on the table, which
    // other tests cover.
    QVERIFY(QApplication::focusWidget() != sheet_->sheet());
    QApplication::clipboard()->setText(
        QStringLiteral("2026-01-05\t9:00\t17:00\n2026-01-06\t8:00\t16:00\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-05|9:00|17:00|||8:00:00|\n"
                                                "2026-01-06|8:00|16:00|||8:00:00|\n"
                                                "||||||"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:00:00"));
    // Typing begun in a cell, a tabbed line is written from that cell on
    // as on a cell not being edited: the typing first, then the paste over
    // it.
    sheet_->sheet()->setCurrentIndex(rows().index(2, kNoteColumn));
    Type(QStringLiteral("typed"));
    // Moving the current cell ends the editing, so "typed" is in the note before the date is
    // begun.
    sheet_->sheet()->setCurrentIndex(rows().index(2, kDateColumn));
    Type(QStringLiteral("2026-01-07"));
    QApplication::clipboard()->setText(QStringLiteral("2026-01-08\t10:00\t11:00"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // The pasted date replaces the one just typed, while the note, past the three cells pasted,
    // keeps "typed".
    QCOMPARE(RowLine(rows(), 2), QStringLiteral("2026-01-08|10:00|11:00||typed|1:00:00|"));
    QCOMPARE(QApplication::focusWidget(), sheet_->sheet());
    // Words without tabs or line ends are typing, the editor's own.
    sheet_->sheet()->setCurrentIndex(rows().index(1, kNoteColumn));
    // Still being edited, with the cursor after "late ", so the pasted words join the typing and
    // the Tab below writes both as one note.
    Type(QStringLiteral("late "));
    QApplication::clipboard()->setText(QStringLiteral("night shift"));
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Tab);
    QCOMPARE(RowLine(rows(), 1),
             QStringLiteral("2026-01-06|8:00|16:00||late night shift|8:00:00|"));
}

// The rows come to 8:07 and 8:08, on either side of 8:07:30, the middle between two quarter hours.
// Their sum of 16:15 is itself a whole number of quarters, so rounding the total would change
// nothing; 16:30 for "up" and 16:00 for "down" can come only from rounding each row before adding.
void TimesheetWindowTest::roundingCountsEachRowRounded() {
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t9:00\t17:07\n2026-01-06\t9:00\t17:08\n"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:15:00"));
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("15 min"));
    // Nearest: 8:07 down, 8:08 up.
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("2026-01-05|9:00|17:07|||8:00:00|"));
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("2026-01-06|9:00|17:08|||8:15:00|"));
    // 8:00 and 8:15 happen to give the unrounded sum again, which is why the two rows are checked
    // above one by one.
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("16:15:00 16.25 16:15:00 16.25 0:00:00 0.00 2 2"));
    sheet_->roundingMode()->setCurrentIndex(sheet_->roundingMode()->findText("up"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:30:00"));
    sheet_->roundingMode()->setCurrentIndex(sheet_->roundingMode()->findText("down"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:00:00"));
    QCOMPARE(RowLine(rows(), 1), QStringLiteral("2026-01-06|9:00|17:08|||8:00:00|"));
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("off"));
    // With the step off the typed times count in full again: the rounding was not written into the
    // cells.
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("16:15:00"));
}

void TimesheetWindowTest::roundingTellsEveryCellOfEachRowAgain() {
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t9:00\t17:08\n"));
    // Made after the paste, so that the signals of the paste are not counted.
    QSignalSpy changed(&rows(), &SheetModel::dataChanged);
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("15 min"));
    // The view and a screen reader are told of every cell, since each
    // one's description says the rounded time.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), rows().index(0, 0));
    QCOMPARE(changed[0][1].toModelIndex(), rows().index(rows().rowCount() - 1, kColumnCount - 1));
    QCOMPARE(rows().data(rows().index(0, kNoteColumn), Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Row 1: worked 8:15:00"));
}

void TimesheetWindowTest::thresholdsSplitRegularFromOvertime_data() {
    // Each row below is a run of the test of the same name without "_data", with its own init and
    // cleanup, so no threshold carries over from one to the next.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("daily");
    QTest::addColumn<QString>("weekly");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("note");
    // Monday to Friday of one week: four days of 10:00 and one of 6:00, 46:00 in all.
    const QString week = QStringLiteral("2026-01-05\t8:00\t18:00\n2026-01-06\t8:00\t18:00\n"
                                        "2026-01-07\t8:00\t18:00\n2026-01-08\t8:00\t18:00\n"
                                        "2026-01-09\t8:00\t14:00\n");
    QTest::newRow("none") << week << ""
                          << ""
                          << "46:00:00 46.00 46:00:00 46.00 0:00:00 0.00 5 5"
                          << "";
    // Each of the four long days gives 8:00 regular and 2:00 overtime, and the short one 6:00
    // regular: 4 x 8 + 6 = 38, and 4 x 2 = 8.
    QTest::newRow("daily") << week << "8h"
                           << ""
                           << "46:00:00 46.00 38:00:00 38.00 8:00:00 8.00 5 5"
                           << "";
    // The week's first 40 hours are regular and the other 6 overtime, however they fall on the
    // days.
    QTest::newRow("weekly") << week << ""
                            << "40h"
                            << "46:00:00 46.00 40:00:00 40.00 6:00:00 6.00 5 5"
                            << "";
    // By the day alone, 9:00 would leave 42 regular hours and 4 overtime. The week allows 36, so
    // 46 - 36 = 10 hours are overtime. The 4 hours over the daily limit are not counted a second
    // time, which would give 14.
    QTest::newRow("both") << week << "9:00"
                          << "36h"
                          << "46:00:00 46.00 36:00:00 36.00 10:00:00 10.00 5 5"
                          << "";
    // A row without a date belongs to no week, so the split is refused while the worked total
    // still counts it. Each refusal has two spaces after it because the field for the hours that
    // follows is empty.
    QTest::newRow("weekly, a row without a date") << week + QStringLiteral("\t9:00\t10:00\n") << ""
                                                  << "40h"
                                                  << "47:00:00 47.00 Weekly overtime needs a "
                                                     "date on every row  Weekly overtime needs a "
                                                     "date on every row  6 6"
                                                  << "";
    // "8" has no unit and is refused rather than taken as hours. The four split figures are left
    // empty; the worked ones do not depend on the threshold and stay.
    QTest::newRow("daily that is no duration") << week << "8"
                                               << ""
                                               << "46:00:00 46.00     5 5"
                                               << "daily: plain number: write 30m, 1h or 0:30";
}

void TimesheetWindowTest::thresholdsSplitRegularFromOvertime() {
    QFETCH(QString, sheet);
    QFETCH(QString, daily);
    QFETCH(QString, weekly);
    QFETCH(QString, totals);
    QFETCH(QString, note);
    sheet_->sheet()->paste(sheet);
    sheet_->dailyThreshold()->setFocus();
    // An empty threshold sends no keys, and the field stays as it opened, empty. Totals are
    // counted again while the text is being typed, so what is compared is the state after the last
    // key.
    QTest::keyClicks(sheet_->dailyThreshold(), daily);
    sheet_->weeklyThreshold()->setFocus();
    QTest::keyClicks(sheet_->weeklyThreshold(), weekly);
    QCOMPARE(TotalsLine(*sheet_), totals);
    QCOMPARE(sheet_->totalsNote()->text(), note);
    // The daily field tells its own trouble to a screen reader and stays silent otherwise; the
    // weekly refusal is not its to tell.
    QCOMPARE(sheet_->dailyThreshold()->accessibleDescription(),
             note.startsWith(QStringLiteral("daily")) ? note : QString());
}

void TimesheetWindowTest::clockStripShowsTheTimeReachedAndTheSpan() {
    sheet_->clockTime()->setFocus();
    QTest::keyClicks(sheet_->clockTime(), QStringLiteral("22:30"));
    QTest::keyClicks(sheet_->clockStep(), QStringLiteral("7h 45m"));
    // 22:30 and 7:45 make 30:15, which is 06:15 a day later. Times of day have a two-digit hour
    // here, while a length of time such as 7:45:00 does not.
    QCOMPARE(sheet_->reached()->text(), QStringLiteral("06:15:00"));
    QCOMPARE(sheet_->reachedDays()->text(), QStringLiteral("+1"));
    // Space chooses a radio button as the keyboard does, and the result must follow without either
    // field being typed in again: 22:30 less 7:45 is 14:45, on the same day.
    QTest::keyClick(sheet_->clockSubtract(), Qt::Key_Space);
    QVERIFY(sheet_->clockSubtract()->isChecked());
    QCOMPARE(sheet_->reached()->text(), QStringLiteral("14:45:00"));
    QCOMPARE(sheet_->reachedDays()->text(), QStringLiteral("0"));
    QCOMPARE(sheet_->clockNote()->text(), QString());

    QTest::keyClicks(sheet_->spanFrom(), QStringLiteral("22:30"));
    QTest::keyClicks(sheet_->spanTo(), QStringLiteral("6:15"));
    QCOMPARE(sheet_->span()->text(), QStringLiteral("7:45:00"));
    // A time that is none empties its result and says why.
    sheet_->clockTime()->selectAll();
    QTest::keyClicks(sheet_->clockTime(), QStringLiteral("13pm"));
    QCOMPARE(sheet_->reached()->text(), QString());
    QCOMPARE(sheet_->reachedDays()->text(), QString());
    QCOMPARE(sheet_->clockNote()->text(), QStringLiteral("time: 12-hour clock goes to 12"));
    // The two halves of the strip are counted apart, so a bad clock time leaves the span alone.
    QCOMPARE(sheet_->span()->text(), QStringLiteral("7:45:00"));
}

void TimesheetWindowTest::copiesTheTotalsAsTheCommandLinePrintsThem() {
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t9:00\t18:15\n"));
    // 9:15 worked against a day of 8h leaves 1:15 over, which is 1.25 in hours.
    QTest::keyClicks(sheet_->dailyThreshold(), QStringLiteral("8h"));
    // Emptied first, so that text left by an earlier test cannot pass for the copy.
    QApplication::clipboard()->clear();
    sheet_->action(kCopyTotals)->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("worked 9:15:00\nhours 9.25\nregular 8:00:00\nregular_hours 8.00\n"
                            "overtime 1:15:00\novertime_hours 1.25\ndays 1\nrows 1\n"));
}

void TimesheetWindowTest::showsTheWeeklyRefusalInPlaceOfRegularAndOvertime() {
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t9:00\t17:00\n\t9:00\t10:00\n"));
    QTest::keyClicks(sheet_->weeklyThreshold(), QStringLiteral("40h"));
    const QString refusal = QStringLiteral("Weekly overtime needs a date on every row");
    // The refusal stands in the text, the tooltip and the accessible description, so it can still
    // be read in full where the field cuts it short.
    for (const Result field : {kRegular, kOvertime}) {
        QCOMPARE(sheet_->result(field)->text(), refusal);
        QCOMPARE(sheet_->result(field)->toolTip(), refusal);
        QCOMPARE(sheet_->result(field)->accessibleDescription(), refusal);
    }
    // The two fields in hours stay empty, and so does the note below: the reason is told in the
    // fields that it concerns.
    QCOMPARE(sheet_->result(kRegularHours)->text(), QString());
    QCOMPARE(sheet_->result(kOvertimeHours)->text(), QString());
    QCOMPARE(sheet_->totalsNote()->text(), QString());
    // Copied, it is what the command line says of such a sheet: no totals.
    sheet_->action(kCopyTotals)->click();
    QCOMPARE(QApplication::clipboard()->text(), refusal + QLatin1Char('\n'));
    // With a date on every row the figures come back, and their tooltip.
    sheet_->sheet()->setCurrentIndex(rows().index(1, kDateColumn));
    // With a date the second row belongs to a week, and 8:00 and 1:00 make 9:00 regular, well
    // under 40h.
    Type(QStringLiteral("2026-01-06"));
    Press(Qt::Key_Tab);
    QCOMPARE(sheet_->result(kRegular)->text(), QStringLiteral("9:00:00"));
    QCOMPARE(sheet_->result(kRegular)->toolTip(), QString::fromLatin1(kResultTooltip));
    QCOMPARE(sheet_->result(kOvertime)->accessibleDescription(), QString());
}

void TimesheetWindowTest::exportsTheCountedRowsAsCsv() {
    // A note with a comma, a note that begins like a formula, a row whose in and out are equal,
    // and one over midnight: each takes a different path through the export.
    sheet_->sheet()->paste(QStringLiteral("2026-01-05\t9:00\t17:30\t30m\tfirst, then\n"
                                          "\t22:00\t24:00\t\t=SUM(A1)\n"
                                          "\t9:00\t9:00\n"
                                          "2026-01-06\t23:00\t0:10\t\tnight\n"));
    // 23:00 to 0:10 is 1:10, nearer to 1:15 than to 1:00, so the last row is exported as 1:15:00
    // and 1.25.
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("15 min"));
    dialogs_.toSave = fileNamed(QStringLiteral("hours.csv"));
    // The file begins with the UTF-8 byte order mark and ends its lines in \r\n. The comma puts
    // its note in quotes, the "=" gets an apostrophe before it so that a spreadsheet takes it as
    // text, and an empty break is written as 0:00:00. An out time of 24:00 still belongs to the
    // same day, hence "no".
    sheet_->action(kExportCsv)->click();
    QCOMPARE(dialogs_.asked, QStringList{QStringLiteral("Export CSV")});
    // Counted rows only, each worked time rounded as the totals count it.
    QCOMPARE(FileBytes(dialogs_.toSave),
             QByteArray("\xEF\xBB\xBF"
                        "date,in,out,break,worked,hours,next_day,note\r\n"
                        "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"first, then\"\r\n"
                        ",22:00:00,24:00:00,0:00:00,2:00:00,2.00,no,'=SUM(A1)\r\n"
                        "2026-01-06,23:00:00,00:10:00,0:00:00,1:15:00,1.25,yes,night\r\n"));
    QVERIFY(messages_.messages.isEmpty());
    // Cancelled, nothing is written.
    dialogs_.toSave.clear();
    sheet_->action(kExportCsv)->click();
    QVERIFY(messages_.messages.isEmpty());
}

void TimesheetWindowTest::savesTheSheetAsRowsThatOpenReadsBack() {
    sheet_->sheet()->paste(QStringLiteral("2026-1-5\t9am\t5:30pm\t30m\tfirst\n"
                                          "\t25:00\t9:00\t\tmend me\n"));
    dialogs_.toSave = fileNamed(QStringLiteral("sheet.txt"));
    // "2026-1-5" and "9am" come out as 2026-01-05 and 09:00:00, since a counted row has values to
    // write. The row with 25:00 has no such value, so its text is written unchanged and can be
    // mended after reading back.
    sheet_->action(kSaveSheet)->click();
    // A counted row in the row grammar's own forms, another as typed.
    QCOMPARE(FileBytes(dialogs_.toSave),
             QByteArray("2026-01-05 09:00:00 17:30:00 0:30:00 # first\n25:00 9:00 # mend me\n"));
    // Emptied before opening, so that the rows seen afterwards can have come only from the file.
    sheet_->action(kClearSheet)->click();
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
    dialogs_.toOpen = dialogs_.toSave;
    sheet_->action(kOpenSheet)->click();
    // The first row now shows the file's forms and not "9am" and "5:30pm" as first typed; its
    // worked time is the same.
    QCOMPARE(SheetLines(rows()),
             QStringLiteral("2026-01-05|09:00:00|17:30:00|0:30:00|first|8:00:00|\n"
                            "|25:00|9:00||mend me|\u00d7 not counted|\n"
                            "||||||"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:00:00"));
    QCOMPARE(QApplication::focusWidget(), sheet_->sheet());
    QVERIFY(messages_.messages.isEmpty());
}

void TimesheetWindowTest::clearIsTakenBackByUndo() {
    sheet_->sheet()->paste(QStringLiteral("\t9:00\t17:00\n"));
    const QString before = SheetLines(rows());
    sheet_->action(kClearSheet)->click();
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("0:00:00"));
    // click() presses a button without giving it the focus, so the table still has the keyboard
    // and gets the Ctrl+Z. The whole clearing is one step to undo.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(SheetLines(rows()), before);
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:00:00"));
}

void TimesheetWindowTest::undoTakesBackEachChangeInTurn() {
    SheetTable *table = sheet_->sheet();
    // The whole paste is the first of the changes, although it writes two rows.
    table->paste(QStringLiteral("\t9:00\t17:00\n\t10:00\t11:00\n"));
    // Typing in two cells, a row added and removed again, a cell emptied.
    table->setCurrentIndex(rows().index(0, kOutColumn));
    Type(QStringLiteral("18:00"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("1h"));
    Press(Qt::Key_Tab);
    table->setCurrentIndex(rows().index(0, kOutColumn));
    // Return adds an empty row under the first one and Delete removes it again. The sheet looks
    // untouched, but these are two changes to undo.
    Press(Qt::Key_Return);
    Press(Qt::Key_Delete);
    table->setCurrentIndex(rows().index(0, kInColumn));
    Press(Qt::Key_Delete);
    // The part that the later steps leave alone, written once for the expected texts.
    const QString second = QStringLiteral("|10:00|11:00|||1:00:00|\n||||||");
    QCOMPARE(SheetLines(rows()), QStringLiteral("||18:00|1h||\u00d7 not counted|\n") + second);
    // Each Ctrl+Z takes back one change, the last first; the typing in a
    // cell is one change however many keys it took.
    const QStringList before{
        QStringLiteral("|9:00|18:00|1h||8:00:00|\n") + second,
        QStringLiteral("|9:00|18:00|1h||8:00:00|\n||||||\n") + second,
        QStringLiteral("|9:00|18:00|1h||8:00:00|\n") + second,
        QStringLiteral("|9:00|18:00|||9:00:00|\n") + second,
        QStringLiteral("|9:00|17:00|||8:00:00|\n") + second,
        QStringLiteral("||||||"),
        QStringLiteral("||||||"),
    };
    // Six changes were made: the paste, two cells typed, a row added, the row removed and a cell
    // emptied. Seven undos follow: the sixth takes back the paste, and the seventh finds nothing
    // left and must leave the empty sheet as it is.
    for (const QString &sheet : before) {
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(SheetLines(rows()), sheet);
    }
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("0:00:00"));
}

void TimesheetWindowTest::tellsWhenAFileCannotBeOpenedOrWritten() {
    dialogs_.toOpen = fileNamed(QStringLiteral("missing.txt"));
    sheet_->action(kOpenSheet)->click();
    QCOMPARE(messages_.messages.size(), 1);
    QCOMPARE(messages_.messages.first(),
             (Message{QStringLiteral("Timesheet"),
                      QDir::toNativeSeparators(dialogs_.toOpen) +
                          QStringLiteral("\ncould not be opened: it cannot be read."),
                      MessageIcon::Warning}));
    // Export is off while no row counts, so a row must be there before its failure can be tried.
    sheet_->sheet()->paste(QStringLiteral("\t9:00\t17:00\n"));
    // The folder named does not exist, so the file cannot be made.
    dialogs_.toSave = fileNamed(QStringLiteral("no folder/hours.csv"));
    sheet_->action(kExportCsv)->click();
    QCOMPARE(messages_.messages.size(), 2);
    QCOMPARE(messages_.messages.last().text,
             QDir::toNativeSeparators(dialogs_.toSave) + QStringLiteral("\ncould not be written."));
    // A failed export changes nothing in the sheet.
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:00:00"));
}

void TimesheetWindowTest::keepsTheSheetAndSettingsAcrossRuns() {
    // The "#" in the note is there on purpose: the kept file separates cells by tabs, so the sign
    // comes back as part of the note and does not begin one.
    TypeRow({"2026-01-05", "9:00", "17:30", "30m", "day # one"});
    // Kept once the typing pauses, with the window still open.
    QTRY_COMPARE(FileBytes(keptFile()), QByteArray("2026-01-05\t9:00\t17:30\t30m\tday # one\n"));
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("30 min"));
    sheet_->roundingMode()->setCurrentIndex(sheet_->roundingMode()->findText("down"));
    // keyClicks hands the keys to the field without moving the focus, so the TypeRow below still
    // goes to the table, on the row after the first.
    QTest::keyClicks(sheet_->dailyThreshold(), QStringLiteral("7h"));
    TypeRow({"", "22:00", "6:00"});
    // Closing keeps at once what was typed last.
    reopen();
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-05|9:00|17:30|30m|day # one|8:00:00|\n"
                                                "|22:00|6:00|||8:00:00|+1 day\n"
                                                "||||||"));
    QCOMPARE(sheet_->roundingStep()->currentText(), QStringLiteral("30 min"));
    QCOMPARE(sheet_->roundingMode()->currentText(), QStringLiteral("down"));
    QCOMPARE(sheet_->dailyThreshold()->text(), QStringLiteral("7h"));
    // Both rows are 8:00 and a day each, so a daily limit of 7h leaves 7:00 regular and 1:00
    // overtime in either: 14:00 and 2:00.
    QCOMPARE(TotalsLine(*sheet_), QStringLiteral("16:00:00 16.00 14:00:00 14.00 2:00:00 2.00 2 2"));
    QVERIFY(messages_.messages.isEmpty());
    // File > Exit keeps at once what was typed last.
    sheet_->sheet()->setCurrentIndex(rows().index(2, kInColumn));
    TypeRow({"8:00", "9:00"});
    main_->exitItem()->trigger();
    // Carries out the window's own deletion at once; the check for a null sheet_ depends on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet_.isNull());
    // The blank row at the end is not written. A row with empty cells keeps its four tabs, so each
    // cell is found again by its place.
    QCOMPARE(FileBytes(keptFile()), QByteArray("2026-01-05\t9:00\t17:30\t30m\tday # one\n"
                                               "\t22:00\t6:00\t\t\n"
                                               "\t8:00\t9:00\t\t\n"));
}

void TimesheetWindowTest::keepsTheSheetWhenTheProgramIsKilled() {
    // The sheet is the typist's alone while it runs.
    closeWindow();
    QProcess typist;
    // The arguments are the folder to keep the sheet in, followed by the rows to type, their cells
    // separated by tabs.
    QVERIFY(testing::StartTypist(typist, QStringLiteral("sheet_typist"),
                                 {folder_->path(), QStringLiteral("2026-01-05\t9:00\t17:00"),
                                  QStringLiteral("\t22:30\t6:15\t30m")}));
    QTRY_COMPARE_WITH_TIMEOUT(FileBytes(keptFile()),
                              QByteArray("2026-01-05\t9:00\t17:00\t\t\n\t22:30\t6:15\t30m\t\n"),
                              30000);
    // Killed: no close, no exit, nothing more written.
    typist.kill();
    // The process must have ended before the next open; until then it still holds the sheet.
    QVERIFY(typist.waitForFinished(30000));
    // Shows that the process was cut off and did not leave by its normal way out, where it could
    // have saved.
    QCOMPARE(typist.exitStatus(), QProcess::CrashExit);
    // The lock the killed copy left is taken over.
    QVERIFY(open() != nullptr);
    QVERIFY(!sheet_->sheetNote()->isVisible());
    QCOMPARE(SheetLines(rows()), QStringLiteral("2026-01-05|9:00|17:00|||8:00:00|\n"
                                                "|22:30|6:15|30m||7:15:00|+1 day\n"
                                                "||||||"));
    // 8:00 and 7:15: both rows came back from the file written while the other process ran.
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("15:15:00"));
}

void TimesheetWindowTest::keepsACellBeingTypedIntoWhenTheProgramIsKilled() {
    closeWindow();
    QProcess typist;
    // The text after "--typing" is left in an open editor, not ended by Tab or Enter.
    QVERIFY(testing::StartTypist(typist, QStringLiteral("sheet_typist"),
                                 {folder_->path(), QStringLiteral("\t9:00\t17:00"),
                                  QStringLiteral("--typing"), QStringLiteral("2026-01-06")}));
    // Its editor still open, the cell is kept as typed so far.
    QTRY_COMPARE_WITH_TIMEOUT(FileBytes(keptFile()),
                              QByteArray("\t9:00\t17:00\t\t\n2026-01-06\t\t\t\t\n"), 30000);
    typist.kill();
    QVERIFY(typist.waitForFinished(30000));
    QVERIFY(open() != nullptr);
    // A date alone makes no counted row, but it is kept and read back like any other text.
    QCOMPARE(rows().cells(1).date, std::string("2026-01-06"));
}

void TimesheetWindowTest::showsTheTotalsAsACellIsTyped() {
    TypeRow({"", "9:00", "17:00"});
    sheet_->sheet()->setCurrentIndex(rows().index(0, kOutColumn));
    Press(Qt::Key_F2);
    // Puts the cursor at the end with nothing selected, so that Backspace takes off the last
    // character and not the whole text.
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    // The row and the totals follow each keystroke, the editor still open.
    QVERIFY(QApplication::focusWidget() != sheet_->sheet());
    // "17:0" is no time, so for this one keystroke the row does not count and the total falls to
    // nothing. The "5" makes it 17:05 and gives 8:05.
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|9:00|17:0|||\u00d7 not counted|"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("0:00:00"));
    Type(QStringLiteral("5"));
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|9:00|17:05|||8:05:00|"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:05:00"));
    // Escape takes the typing back, in the cell and the totals.
    Press(Qt::Key_Escape);
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|9:00|17:00|||8:00:00|"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:00:00"));
    QVERIFY(sheet_->isVisible());
}

void TimesheetWindowTest::showsTheSheetReadOnlyWhileAnotherCopyHoldsIt() {
    QVERIFY(WriteBytes(keptFile(), "\t9:00\t17:00\t\t\n"));
    closeWindow();
    // Written once the window is closed, so what is on the disk is the other copy's text and
    // nothing of this one's.
    QVERIFY(WriteBytes(keptFile(), "\t9:00\t17:00\t\tother's\n"));
    OtherCopy other;
    QVERIFY(open(&other) != nullptr);
    QVERIFY(sheet_->sheetNote()->isVisible());
    QCOMPARE(sheet_->sheetNote()->text(), kOpenElsewhere);
    QCOMPARE(SheetLines(rows()), QStringLiteral("|9:00|17:00||other's|8:00:00|\n||||||"));
    QCOMPARE(sheet_->result(kWorked)->text(), QStringLiteral("8:00:00"));
    // Nothing typed, pasted, deleted or cleared changes it.
    sheet_->sheet()->setCurrentIndex(rows().index(0, kInColumn));
    // The keys open no editor: the sheet below still reads as it did, with "9:00" in the In cell.
    Type(QStringLiteral("1"));
    Press(Qt::Key_Delete);
    QApplication::clipboard()->setText(QStringLiteral("\t1:00\t2:00\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SheetLines(rows()), QStringLiteral("|9:00|17:00||other's|8:00:00|\n||||||"));
    QVERIFY(!sheet_->action(kClearSheet)->isEnabled());
    QVERIFY(!sheet_->action(kOpenSheet)->isEnabled());
    QVERIFY(!sheet_->roundingStep()->isEnabled());
    QVERIFY(!sheet_->dailyThreshold()->isEnabled());
    // What it shows can still be saved and exported.
    QVERIFY(sheet_->action(kSaveSheet)->isEnabled());
    QVERIFY(sheet_->action(kExportCsv)->isEnabled());
    closeWindow();
    // Closing must not write the sheet here, or it would overwrite what the holder saves.
    QCOMPARE(FileBytes(keptFile()), QByteArray("\t9:00\t17:00\t\tother's\n"));
}

void TimesheetWindowTest::takesTheSheetOverOnceTheOtherCopyHasLetItGo() {
    closeWindow();
    QVERIFY(WriteBytes(keptFile(), "\t9:00\t10:00\t\t\n"));
    OtherCopy other;
    QVERIFY(open(&other) != nullptr);
    QVERIFY(sheet_->takeOverButton()->isVisible());
    // Still held, the sheet stays read-only, as the other copy saved it
    // last, and the note says why.
    QVERIFY(WriteBytes(keptFile(), "\t9:00\t11:00\t\t\n"));
    sheet_->takeOverButton()->click();
    QCOMPARE(sheet_->sheetNote()->text(),
             QStringLiteral("The other copy of Hourvane v2 still has this sheet open: close its "
                            "Timesheet, or that copy, then take the sheet over."));
    QVERIFY(sheet_->takeOverButton()->isVisible());
    QVERIFY(!sheet_->action(kClearSheet)->isEnabled());
    QCOMPARE(SheetLines(rows()), QStringLiteral("|9:00|11:00|||2:00:00|\n||||||"));
    // The other copy saves its sheet, and its settings, as it lets it go.
    QVERIFY(WriteBytes(keptFile(), "\t9:00\t12:00\t\t\n"));
    // The settings have a file of their own beside the sheet. Both are written before the button
    // is pressed, so the window has to read both again as it takes over.
    QVERIFY(
        WriteBytes(fileNamed(QStringLiteral("timesheet.ini")), "[General]\nDailyThreshold=2h\n"));
    // From here take() says yes, and the same button that was refused above succeeds.
    other.holds = false;
    sheet_->takeOverButton()->click();
    QVERIFY(!sheet_->sheetNote()->isVisible());
    QVERIFY(!sheet_->takeOverButton()->isVisible());
    QVERIFY(sheet_->action(kClearSheet)->isEnabled());
    QVERIFY(sheet_->dailyThreshold()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), sheet_->sheet());
    QCOMPARE(SheetLines(rows()), QStringLiteral("|9:00|12:00|||3:00:00|\n||||||"));
    QCOMPARE(sheet_->dailyThreshold()->text(), QStringLiteral("2h"));
    // 9:00 to 12:00 is 3:00, and the other copy's daily limit of 2h leaves 1:00 over: the settings
    // read are in force, not just shown.
    QCOMPARE(sheet_->result(kOvertime)->text(), QStringLiteral("1:00:00"));
    // Held here now, the sheet is kept as it is typed.
    sheet_->sheet()->setCurrentIndex(rows().index(1, kInColumn));
    // Begun on the In cell, so the two texts are the in and out times and the date stays empty.
    TypeRow({"13:00", "14:00"});
    QTRY_COMPARE(FileBytes(keptFile()), QByteArray("\t9:00\t12:00\t\t\n\t13:00\t14:00\t\t\n"));
    QVERIFY(messages_.messages.isEmpty());
}

void TimesheetWindowTest::keepsAnUnreadableSheetAside() {
    closeWindow();
    // The byte 0xFF does not occur in UTF-8, so this one byte makes the whole file unreadable as
    // text.
    QVERIFY(WriteBytes(keptFile(), QByteArray("\t9:00\t17:00\xff\n")));
    QVERIFY(open() != nullptr);
    QTRY_COMPARE(messages_.messages.size(), 1);
    const QString keptAs = fileNamed(QStringLiteral("timesheet.unreadable.txt"));
    QCOMPARE(messages_.messages.first().text,
             QStringLiteral("The sheet saved last time could not be read: it is not UTF-8 text. "
                            "It has been kept, unchanged, as\n%1\nThe sheet starts empty.")
                 .arg(QDir::toNativeSeparators(keptAs)));
    // The same bytes as before, the bad one included: the file is put aside, not repaired or
    // written anew.
    QCOMPARE(FileBytes(keptAs), QByteArray("\t9:00\t17:00\xff\n"));
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
}

void TimesheetWindowTest::keepsTheSettingsOfAnUnreadableSheet() {
    sheet_->roundingStep()->setCurrentIndex(sheet_->roundingStep()->findText("15 min"));
    sheet_->roundingMode()->setCurrentIndex(sheet_->roundingMode()->findText("up"));
    QTest::keyClicks(sheet_->dailyThreshold(), QStringLiteral("8h"));
    QTest::keyClicks(sheet_->weeklyThreshold(), QStringLiteral("40h"));
    TypeRow({"", "9:00", "17:00"});
    closeWindow();
    // Just the sheet is damaged, and after the close, which has already kept the settings.
    QVERIFY(WriteBytes(keptFile(), QByteArray("\t9:00\t17:00\xff\n")));
    QVERIFY(open() != nullptr);
    QTRY_COMPARE(messages_.messages.size(), 1);
    QVERIFY(QFileInfo::exists(fileNamed(QStringLiteral("timesheet.unreadable.txt"))));
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
    // The sheet starts empty under the rules it was counted by.
    QCOMPARE(sheet_->roundingStep()->currentText(), QStringLiteral("15 min"));
    QCOMPARE(sheet_->roundingMode()->currentText(), QStringLiteral("up"));
    QCOMPARE(sheet_->dailyThreshold()->text(), QStringLiteral("8h"));
    QCOMPARE(sheet_->weeklyThreshold()->text(), QStringLiteral("40h"));
    // And they are kept on, not written over by the defaults.
    TypeRow({"", "9:00", "17:01"});
    reopen();
    QCOMPARE(sheet_->roundingStep()->currentText(), QStringLiteral("15 min"));
    QCOMPARE(sheet_->weeklyThreshold()->text(), QStringLiteral("40h"));
    // 9:00 to 17:01 is 8:01, and a step of 15 min upward makes it 8:15. The row shows the rules at
    // work after the second opening.
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|9:00|17:01|||8:15:00|"));
}

void TimesheetWindowTest::worksFromTheKeyboardAlone() {
    // A row typed, then Tab through the cells and on through every control
    // below, top to bottom; of plus and minus, the one chosen.
    TypeRow({"", "9:00", "17:00"});
    // Enter left the keyboard on the blank row's date. Four Tabs reach its note, and the fifth
    // leaves the table for the first control below.
    for (int cell = 0; cell < kTypedColumns; ++cell) {
        Press(Qt::Key_Tab);
    }
    QStringList names{QApplication::focusWidget()->objectName()};
    // The first name is taken before the loop, so 24 more Tabs give 25 names. ClockSubtract is
    // missing from them since Tab stops at the chosen button of a pair; the arrow keys or Space
    // reach the other.
    for (int i = 0; i < 24; ++i) {
        Press(Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(names.join(QLatin1Char(' ')),
             QStringLiteral("RoundingStep RoundingMode Daily Weekly Worked WorkedHours Regular "
                            "RegularHours Overtime OvertimeHours Days RowsCounted ClockTime "
                            "ClockAdd ClockStep Reached ReachedDays SpanFrom SpanTo Span "
                            "CopyTotals ExportCsv OpenSheet SaveSheet ClearSheet"));
    // Access keys reach the fields by their captions, the sheet too, and
    // Enter presses the button that has the focus.
    QTest::keyClick(sheet_, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sheet_->dailyThreshold());
    Type(QStringLiteral("7h"));
    // A day of 7h against the 8:00 worked.
    QCOMPARE(sheet_->result(kOvertime)->text(), QStringLiteral("1:00:00"));
    QTest::keyClick(sheet_, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sheet_->clockTime());
    QTest::keyClick(sheet_, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sheet_->sheet());
    sheet_->action(kClearSheet)->setFocus();
    Press(Qt::Key_Return);
    QCOMPARE(SheetLines(rows()), QStringLiteral("||||||"));
}

void TimesheetWindowTest::escapeClosesTheWindowKeepingTheSheet() {
    sheet_->sheet()->setCurrentIndex(rows().index(0, kInColumn));
    Type(QStringLiteral("9:00"));
    // Escape in a cell being typed into takes the typing back, and leaves
    // the window open.
    Press(Qt::Key_Escape);
    QVERIFY(sheet_->isVisible());
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("||||||"));
    // The Escape above left the In cell current, so the row begins there.
    TypeRow({"9:00", "10:00"});
    // With no editor open, Escape closes the window, and the row typed just before must be on the
    // disk by then.
    Press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("\t9:00\t10:00\t\t\n"));
    QVERIFY(messages_.messages.isEmpty());
}

void TimesheetWindowTest::tellsWhenTheSheetCannotBeKept() {
    closeWindow();
    // A file where the folder should be: nothing can be written there.
    const QString blocked = fileNamed(QStringLiteral("data"));
    QVERIFY(WriteBytes(blocked, "not a folder"));
    // Made here and not by windows_, over the blocked path, so this test also deletes it. If a
    // check fails before that, cleanup does so through sheet_.
    sheet_ = new TimesheetWindow(messages_, {blocked, dialogs_});
    sheet_->show();
    QApplication::setActiveWindow(sheet_);
    QVERIFY(QTest::qWaitForWindowActive(sheet_));
    TypeRow({"", "9:00", "17:00"});
    // The first message comes when the typing pauses, without anything having been closed.
    QTRY_COMPARE(messages_.messages.size(), 1);
    QVERIFY2(messages_.messages[0].text.startsWith(
                 QLatin1String("The sheet could not be saved for next time, to\n")),
             qPrintable(messages_.messages[0].text));
    // The first close leaves the sheet on the screen, saying so again.
    QVERIFY(!sheet_->close());
    QCOMPARE(messages_.messages.size(), 2);
    QCOMPARE(messages_.messages[1].title, QStringLiteral("Timesheet"));
    QCOMPARE(RowLine(rows(), 0), QStringLiteral("|9:00|17:00|||8:00:00|"));
    // A row typed since is as unkept: the next close refuses again.
    TypeRow({"", "18:00", "19:00"});
    QVERIFY(!sheet_->close());
    QCOMPARE(messages_.messages.size(), 3);
    // Saved elsewhere with what was typed last, the sheet may go.
    TypeRow({"", "20:00", "21:00"});
    dialogs_.toSave = fileNamed(QStringLiteral("elsewhere.txt"));
    // A save to a file of the user's choice counts as keeping the sheet: it holds the three rows,
    // and the next close is let through.
    sheet_->action(kSaveSheet)->click();
    QCOMPARE(FileBytes(dialogs_.toSave),
             QByteArray("09:00:00 17:00:00\n18:00:00 19:00:00\n20:00:00 21:00:00\n"));
    QVERIFY(sheet_->close());
    delete sheet_;
}

void TimesheetWindowTest::opensOnceFromTheOptionsMenuAfterDateCalculation() {
    // Leaves no timesheet open, so the one found below is the one the menu made.
    closeWindow();
    QStringList items;
    for (const QAction *item : main_->findChild<QMenu *>(QStringLiteral("mnuOptions"))->actions()) {
        items << item->text();
    }
    // The texts include the "&" of the access key. Were the Timesheet item missing, indexOf would
    // give -1, which the right side cannot be, so the check fails then too.
    QCOMPARE(items.indexOf(QStringLiteral("Time&sheet")),
             items.indexOf(QStringLiteral("Date &Calculation")) + 1);
    QWidget *opened = testing::OpenByMenu(*main_, QStringLiteral("Timesheet"));
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->windowTitle(), QStringLiteral("Timesheet"));
    // Opened again, the same window comes to the front unchanged.
    auto *first = qobject_cast<TimesheetWindow *>(opened);
    first->sheet()->paste(QStringLiteral("\t9:00\t10:00\n"));
    main_->timesheetItem()->trigger();
    // The same pointer, with the pasted row still counted: the second choice did not make a window
    // or read the sheet again.
    QCOMPARE(testing::FindShown<TimesheetWindow>(), first);
    QCOMPARE(first->result(kWorked)->text(), QStringLiteral("1:00:00"));
    // Closed, it is made afresh.
    QPointer<TimesheetWindow> gone(first);
    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    main_->timesheetItem()->trigger();
    QVERIFY(testing::FindShown<TimesheetWindow>() != nullptr);
    QVERIFY(testing::FindShown<TimesheetWindow>() != gone.data());
}

// Supplies main with a QApplication, which the widgets need. The .moc file below is included
// because a class with Q_OBJECT declared in a .cpp file has its generated code compiled along with
// it.
QTEST_MAIN(TimesheetWindowTest)
#include "timesheet_window_test.moc"
