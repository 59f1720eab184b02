#include "app/calculator/calculator_panel.h"
#include "app/common/file_lock.h"
#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "program_windows.h"
#include "support/fake_file_dialogs.h"
#include "support/files.h"
#include "support/program_loop.h"
#include "support/recording_message_sink.h"
#include "support/typist.h"
#include "support/window_checks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>
#include <QUrl>
#include <QtTest>
#include <memory>

using namespace hourvane;
using namespace hourvane::sum_layout;
using hourvane::testing::FileBytes;
using hourvane::testing::WriteBytes;

namespace {

// The texts of Total, Total in hours, in minutes, in seconds, Lines counted
// and Average, in that order.
QString ResultLine(const TimeSumWindow &sum) {
    QStringList texts;
    for (const Result result :
         {kTotal, kInHours, kInMinutes, kInSeconds, kLinesCounted, kAverage}) {
        texts << sum.result(result)->text();
    }
    return texts.join(QLatin1Char(' '));
}

// What the column beside the lines shows, line by line, joined by "|".
QString ReadingsLine(const LinesEditor &durations) {
    QStringList readings;
    for (int line = 0; line < durations.blockCount(); ++line) {
        readings << durations.readingShown(line);
    }
    return readings.join(QLatin1Char('|'));
}

// The reading's tooltip as the user gets it, resting the mouse on the
// column beside the line; "(still shown)" when the last one did not go.
QString TooltipBeside(LinesEditor &durations, int line) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("(still shown)");
    }
    const QTextBlock block = durations.document()->findBlockByNumber(line);
    const QRect cursor = durations.cursorRect(QTextCursor(block));
    QWidget *column = durations.readingsColumn();
    const QPoint at(column->width() / 2, cursor.center().y());
    QHelpEvent help(QEvent::ToolTip, at, column->mapToGlobal(at));
    QApplication::sendEvent(column, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Drags the data onto the widget and drops it at the point, as a file
// manager does; false when the widget did not take it.
bool DropOn(QWidget *widget, const QPoint &at, const QMimeData &data) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

// Where the editor draws the text cursor standing at the position.
QPoint PointAt(const LinesEditor &durations, int position) {
    QTextCursor cursor(durations.document());
    cursor.setPosition(position);
    return durations.cursorRect(cursor).center();
}

// Four lines of 18:15:00 in all.
const QByteArray kFourLines("8:15\n0:45\n7:30\n1:45\n");

// The lines as the editor holds them; its plain text would show no-break
// spaces as spaces.
QString ListText(const LinesEditor &durations) {
    QStringList lines;
    for (QTextBlock block = durations.document()->firstBlock(); block.isValid();
         block = block.next()) {
        lines << block.text();
    }
    return lines.join(QLatin1Char('\n'));
}

// What no list is: text in Latin-1, a file larger than any list, a folder.
const QByteArray kLatin1List("1h\ncaf\xE9\n");

bool MakeNoList(const QString &path, const QString &kind) {
    if (kind == QLatin1String("latin-1")) {
        return WriteBytes(path, kLatin1List);
    }
    if (kind == QLatin1String("large")) {
        // Sparse: it takes no room on the disk.
        QFile large(path);
        return large.open(QIODevice::WriteOnly) && large.resize(64 * 1024 * 1024 + 1);
    }
    return QDir().mkdir(path);
}

void AddNoListRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("not UTF-8") << "latin-1"
                               << "it is not UTF-8 text";
    QTest::newRow("larger than 64 MiB") << "large"
                                        << "it is larger than 64 MiB";
    QTest::newRow("a folder") << "folder"
                              << "it cannot be read";
}

// The lines not counted as "LINE: reason", numbered from 1 as the command
// line numbers them.
QStringList NotCountedLines(const LinesEditor &durations) {
    QStringList lines;
    for (int line = 0; line < durations.blockCount(); ++line) {
        if (durations.readingShown(line) == QStringLiteral("\u00d7 not counted")) {
            lines << QStringLiteral("%1: %2").arg(line + 1).arg(durations.readingTooltip(line));
        }
    }
    return lines;
}

// Another running copy of the program, as the window's claim on the list
// finds it: holding the list until it lets it go.
class OtherCopy final : public ListLock {
public:
    bool holds = true;
    bool take() override { return !holds; }
};

const QString kOpenElsewhere = QStringLiteral(
    "This list is open in the Time Sum of another copy of Hourvane v2, which saves it. It is "
    "shown here as last saved, and cannot be changed.");
const QString kStillOpenElsewhere =
    QStringLiteral("The other copy of Hourvane v2 still has this list open: close its Time Sum, "
                   "or that copy, then take the list over.");
const QString kSeparate = QStringLiteral(
    "A separate list, not saved for next time; the other copy's list stays as it is. Save As... "
    "keeps this one in a file of your choice.");

} // namespace

class TimeSumWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensResizableAndEmptyWithTheFocusInTheList();
    void fitsEveryCaptionAtItsLeastSize();
    void typingLinesShowsTheirReadingsAndTotal_data();
    void typingLinesShowsTheirReadingsAndTotal();
    void lineNotCountedShowsItsReason();
    void screenReaderHearsNotesAndInvisibleCharacters();
    void plainNumbersCountInTheUnitChosen();
    void colonTimesReadTwoPartsInTheUnitsChosen();
    void everyKindOfEditLeavesWhatReadingAfreshGives();
    void editsWhileALongListIsReadLeaveWhatReadingAfreshGives();
    void sendToCalculatorFillsTheFirstSet_data();
    void sendToCalculatorFillsTheFirstSet();
    void sendToCalculatorIsDisabledWithoutATimeSet();
    void sendToCalculatorSaysWhyItIsGreyed();
    void copiesTheTotalAsShown();
    void clearAndOpenAreUndone();
    void opensAndSavesUtf8TextFiles();
    void fileDialogsOpenInTheFolderLastUsed();
    void readsListFilesAsTheCommandLineDoes_data();
    void readsListFilesAsTheCommandLineDoes();
    void refusesToOpenAFileThatIsNoList_data();
    void refusesToOpenAFileThatIsNoList();
    void dropsATextFileWhereItFalls();
    void dropsAFileAsWholeLines_data();
    void dropsAFileAsWholeLines();
    void pastesAFileAsWholeLines();
    void keepsTheListAsItIsTypedAndWhenClosedOrEnded();
    void keepsTheListWhenTheProgramIsKilled();
    void readsALongListInPartsAndKeepsItWhenClosedMidway();
    void keepsTheChoiceOfColonTimesWithTheList();
    void showsTheListUnchangedWhileAnotherCopyHoldsIt();
    void takesTheListOverOnceTheOtherCopyHasLetItGo();
    void startsASeparateListThatIsNotKept();
    void twoRunningCopiesNeverWriteOverEachOthersList();
    void keepsAnUnreadableListAside_data();
    void keepsAnUnreadableListAside();
    void tellsOnceWhenTheListCannotBeKept();
    void leavesNothingInTheWorkingFolderWithoutADataFolder();
    void endingTheProgramKeepsTheListAndClosesEveryWindow();
    void exitLeavesAListThatCannotBeKeptOnTheScreen();
    void worksFromTheKeyboard();
    void escapeClosesTheWindowKeepingTheList();
    void escapeClosesAnOpenListBeforeTheWindow();
    void opensOnceFromTheMainWindowAndAfreshAfterClosing();

private:
    TimeSumWindow *open();
    // Opens the window while another copy holds the list.
    TimeSumWindow *openWhileHeldBy(OtherCopy &other);
    void closeWindow();
    void reopen();
    void type(const QString &lines);
    // Ends the program as the test's row says, by File > Exit or by closing
    // the main window, in its own event loop; the code it ends with, 1 when
    // it goes on.
    int exitProgram();
    QString keptFile() const {
        return QDir(folder_->path()).filePath(QStringLiteral("time-sum.txt"));
    }
    QString choicesFile() const {
        return QDir(folder_->path()).filePath(QStringLiteral("time-sum.ini"));
    }

    testing::RecordingMessageSink messages_;
    testing::FakeFileDialogs dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<MainWindow> main_;
    QPointer<TimeSumWindow> sum_;
};

void TimeSumWindowTest::initTestCase() {
    // The main window's menu opens the window on the user's data folder:
    // Qt's test folder here.
    QStandardPaths::setTestModeEnabled(true);
}

void TimeSumWindowTest::init() {
    messages_.clear();
    dialogs_ = {};
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    windows_ = std::make_unique<WindowOpener>();
    main_ = new MainWindow({messages_, *windows_});
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(open() != nullptr);
}

void TimeSumWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete sum_;
    delete main_;
}

// The program's kept list and settings stay out of the next run.
void TimeSumWindowTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

TimeSumWindow *TimeSumWindowTest::open() {
    sum_ = windows_->open<TimeSumWindow>([this] {
        return new TimeSumWindow(messages_, {folder_->path(), dialogs_,
                                             main_ != nullptr ? main_->calculator() : nullptr});
    });
    QApplication::setActiveWindow(sum_);
    return QTest::qWaitForWindowActive(sum_) ? sum_.data() : nullptr;
}

TimeSumWindow *TimeSumWindowTest::openWhileHeldBy(OtherCopy &other) {
    TimeSumSetup setup{folder_->path(), dialogs_, main_->calculator()};
    setup.lock = &other;
    sum_ = windows_->open<TimeSumWindow>(
        [this, &setup] { return new TimeSumWindow(messages_, setup); });
    QApplication::setActiveWindow(sum_);
    return QTest::qWaitForWindowActive(sum_) ? sum_.data() : nullptr;
}

void TimeSumWindowTest::closeWindow() {
    QVERIFY(sum_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
}

// Closes the window and opens it afresh on the same folder.
void TimeSumWindowTest::reopen() {
    closeWindow();
    QVERIFY(open() != nullptr);
}

// Types the lines after what the list holds, Return between them.
void TimeSumWindowTest::type(const QString &lines) {
    LinesEditor *durations = sum_->durations();
    durations->setFocus();
    durations->moveCursor(QTextCursor::End);
    const QStringList each = lines.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < each.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(durations, Qt::Key_Return);
        }
        QTest::keyClicks(durations, each[i]);
    }
}

void TimeSumWindowTest::opensResizableAndEmptyWithTheFocusInTheList() {
    QCOMPARE(sum_->windowTitle(), QStringLiteral("Time Sum"));
    QVERIFY(sum_->parentWidget() == nullptr);
    QCOMPARE(sum_->size(), ToPixels(kStartClient).size());
    QCOMPARE(sum_->minimumSize(), ToPixels(kLeastClient).size());
    QVERIFY(sum_->maximumWidth() > sum_->width() && sum_->maximumHeight() > sum_->height());
    QCOMPARE(QApplication::focusWidget(), sum_->durations());
    QCOMPARE(ResultLine(*sum_), QStringLiteral("0:00:00 0 0 0 0 "));
    QCOMPARE(sum_->notCountedLabel()->text(), QStringLiteral("Not counted: 0 lines"));
    QVERIFY(!sum_->goToNotCountedButton()->isEnabled());
    for (const Result result :
         {kTotal, kInHours, kInMinutes, kInSeconds, kLinesCounted, kAverage}) {
        QVERIFY(sum_->result(result)->isReadOnly());
    }
    // Opened and closed, nothing typed, it leaves no file behind.
    reopen();
    QVERIFY(!QFileInfo::exists(keptFile()));
}

void TimeSumWindowTest::fitsEveryCaptionAtItsLeastSize() {
    sum_->durations()->setPlainText(QStringLiteral("1:30\n2h 15m\n1,5h"));
    sum_->resize(sum_->minimumSize());
    QTest::qWait(0);
    testing::VerifyCaptionsFit(sum_);
    testing::SaveScreenshot(sum_, QStringLiteral("time-sum-least"));
    sum_->resize(ToPixels(kStartClient).size());
    testing::SaveScreenshot(sum_, QStringLiteral("time-sum"));
}

void TimeSumWindowTest::typingLinesShowsTheirReadingsAndTotal_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("readings");
    QTest::addColumn<QString>("results"); // total, hours, minutes, seconds, lines, average
    QTest::addColumn<QString>("notCounted");
    QTest::newRow("two sets") << "1:30:45\n2h 45m 30s"
                              << "1:30:45|2:45:30"
                              << "4:16:15 4.270833 256.25 15375 2 2:08:07.5"
                              << "Not counted: 0 lines";
    QTest::newRow("tenths added exactly") << "0.1h\n0.2h"
                                          << "0:06:00|0:12:00"
                                          << "0:18:00 0.3 18 1080 2 0:09:00"
                                          << "Not counted: 0 lines";
    QTest::newRow("notes, blanks, a refusal, a subtraction")
        << "1h # standup\n\n# lunch\n1,5h\n-0:30"
        << "1:00:00|||\u00d7 not counted|-0:30:00"
        << "0:30:00 0.5 30 1800 2 0:15:00"
        << "Not counted: 1 line";
    QTest::newRow("negative") << "1h\n-2h 30m"
                              << "1:00:00|-2:30:00"
                              << "-1:30:00 -1.5 -90 -5400 2 -0:45:00"
                              << "Not counted: 0 lines";
    QTest::newRow("too large a total shows no number")
        << "999999999h\n1h\nx\ny"
        << "999999999:00:00|1:00:00|\u00d7 not counted|\u00d7 not counted"
        << "too large     "
        << "Not counted: 2 lines";
    QTest::newRow("an entry too large is not counted")
        << "1000000000h\n0:00:00.0000005"
        << "\u00d7 not counted|0:00:00.000001"
        << "0:00:00.000001 0 0 0.000001 1 0:00:00.000001"
        << "Not counted: 1 line";
}

void TimeSumWindowTest::typingLinesShowsTheirReadingsAndTotal() {
    QFETCH(QString, lines);
    QFETCH(QString, readings);
    QFETCH(QString, results);
    QFETCH(QString, notCounted);
    type(lines);
    QCOMPARE(ReadingsLine(*sum_->durations()), readings);
    QCOMPARE(ResultLine(*sum_), results);
    QCOMPARE(sum_->notCountedLabel()->text(), notCounted);
    QCOMPARE(sum_->goToNotCountedButton()->isEnabled(),
             !notCounted.endsWith(QLatin1String(" 0 lines")));
    QCOMPARE(sum_->action(kCopyTotal)->isEnabled(),
             !results.startsWith(QLatin1String("too large")));
    QCOMPARE(sum_->action(kSendTotal)->isEnabled(),
             !results.startsWith(QLatin1String("too large")) &&
                 !results.startsWith(QLatin1Char('-')));
}

void TimeSumWindowTest::lineNotCountedShowsItsReason() {
    type(QStringLiteral("1h\n\n1,5h\n2 hours 3 hours\n12345:00:00.123456"));
    LinesEditor *durations = sum_->durations();
    QCOMPARE(TooltipBeside(*durations, 2),
             QStringLiteral("comma: use a period as the decimal point"));
    QCOMPARE(TooltipBeside(*durations, 3), QStringLiteral("unit \"h\" twice"));
    // A counted line has no tooltip, unless its reading is too wide to show
    // whole.
    QCOMPARE(TooltipBeside(*durations, 0), QString());
    QCOMPARE(TooltipBeside(*durations, 1), QString());
    QCOMPARE(TooltipBeside(*durations, 4), QStringLiteral("12345:00:00.123456"));

    // A screen reader hears the reading of the line the cursor is on.
    QTest::keyClick(durations, Qt::Key_Up);
    QCOMPARE(durations->accessibleDescription(),
             QStringLiteral("Line 4: not counted, unit \"h\" twice"));
    QCOMPARE(durations->readingsColumn()->accessibleDescription(),
             durations->accessibleDescription());
    QTest::keyClick(durations, Qt::Key_Up);
    QTest::keyClick(durations, Qt::Key_Up);
    QCOMPARE(durations->accessibleDescription(), QStringLiteral("Line 2: blank"));
    QTest::keyClick(durations, Qt::Key_Up);
    QCOMPARE(durations->accessibleDescription(), QStringLiteral("Line 1: 1:00:00"));

    // Go To First takes the cursor to the first line not counted.
    sum_->goToNotCountedButton()->click();
    QCOMPARE(QApplication::focusWidget(), durations);
    QCOMPARE(durations->textCursor().blockNumber(), 2);
    QCOMPARE(durations->textCursor().positionInBlock(), 0);
    QVERIFY(messages_.messages.isEmpty());
}

void TimeSumWindowTest::screenReaderHearsNotesAndInvisibleCharacters() {
    LinesEditor *durations = sum_->durations();
    durations->setFocus();
    // As a file or a paste brings them: a NUL, a byte-order mark inside a
    // line, a zero-width space in a note.
    const QString lines = QStringLiteral("1h\n# lunch\n2h") + QChar(0) +
                          QStringLiteral(" 30m\n\uFEFF1h\n3h # a\u200Bb");
    durations->textCursor().insertText(lines);
    QCOMPARE(ReadingsLine(*durations),
             QStringLiteral("1:00:00||\u00D7 not counted|\u00D7 not counted|3:00:00"));
    QCOMPARE(TooltipBeside(*durations, 2), QStringLiteral("an invisible character (U+0000)"));
    QCOMPARE(TooltipBeside(*durations, 3), QStringLiteral("an invisible character (U+FEFF)"));

    const auto describedAt = [durations](int line) {
        QTextCursor cursor(durations->document()->findBlockByNumber(line));
        durations->setTextCursor(cursor);
        return durations->accessibleDescription();
    };
    QCOMPARE(describedAt(1), QStringLiteral("Line 2: note"));
    QCOMPARE(describedAt(2),
             QStringLiteral("Line 3: not counted, an invisible character (U+0000)"));
    QCOMPARE(describedAt(3),
             QStringLiteral("Line 4: not counted, an invisible character (U+FEFF)"));

    // The list's text reaches a screen reader whole, each invisible character
    // as its mark in its place; the offsets are the document's.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(durations);
    QVERIFY(list != nullptr && list->textInterface() != nullptr);
    const QString marked = QStringLiteral("1h\n# lunch\n2h\u2400 30m\n\u24231h\n3h # a\u2423b");
    QCOMPARE(list->textInterface()->characterCount(), int(marked.size()));
    QCOMPARE(list->textInterface()->text(0, -1), marked);
    QCOMPARE(list->text(QAccessible::Value), marked);
    const int third = durations->document()->findBlockByNumber(2).position();
    QCOMPARE(list->textInterface()->text(third, third + 7), QStringLiteral("2h\u2400 30m"));
    list->textInterface()->setCursorPosition(third + 2);
    QCOMPARE(durations->textCursor().position(), third + 2);
    QCOMPARE(list->textInterface()->cursorPosition(), third + 2);
    // What a screen reader edits is the list itself.
    list->editableTextInterface()->replaceText(third + 2, third + 3, QStringLiteral(" "));
    QCOMPARE(durations->document()->findBlockByNumber(2).text(), QStringLiteral("2h  30m"));
    QCOMPARE(durations->readingShown(2), QStringLiteral("2:30:00"));
    QCOMPARE(list->role(), QAccessible::EditableText);
    QVERIFY(list->state().editable && list->state().multiLine);
}

void TimeSumWindowTest::plainNumbersCountInTheUnitChosen() {
    type(QStringLiteral("7.5\n90\n1h"));
    QCOMPARE(TooltipBeside(*sum_->durations(), 0),
             QStringLiteral("no unit: add h, m or s, or write h:mm"));
    QComboBox *plain = sum_->plainNumbersList();
    const QStringList items{plain->itemText(0), plain->itemText(1), plain->itemText(2),
                            plain->itemText(3)};
    QCOMPARE(items, QStringList({"not counted", "hours", "minutes", "seconds"}));
    plain->setCurrentIndex(2);
    QCOMPARE(ReadingsLine(*sum_->durations()), QStringLiteral("0:07:30|1:30:00|1:00:00"));
    QCOMPARE(sum_->notCountedLabel()->text(), QStringLiteral("Not counted: 0 lines"));
    // A line typed now is read in the unit chosen too.
    type(QStringLiteral("\n30"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:07:30"));
    plain->setCurrentIndex(1);
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("128:30:00"));
    plain->setCurrentIndex(0);
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("1:00:00"));
}

void TimeSumWindowTest::colonTimesReadTwoPartsInTheUnitsChosen() {
    type(QStringLiteral("3:45\n90:30\n1:30:00"));
    QComboBox *colon = sum_->colonTimesList();
    QCOMPARE(colon->count(), 2);
    QCOMPARE((QStringList{colon->itemText(0), colon->itemText(1)}), QStringList({"h:mm", "m:ss"}));
    QCOMPARE(colon->currentText(), QStringLiteral("h:mm"));
    QCOMPARE(ReadingsLine(*sum_->durations()), QStringLiteral("3:45:00|90:30:00|1:30:00"));
    colon->setCurrentIndex(1);
    QCOMPARE(ReadingsLine(*sum_->durations()), QStringLiteral("0:03:45|1:30:30|1:30:00"));
    QCOMPARE(ResultLine(*sum_), QStringLiteral("3:04:15 3.070833 184.25 11055 3 1:01:25"));
    // Lines typed now are read so too, and the advice to write a clock form
    // names the one chosen.
    type(QStringLiteral("\n0:59.5\n7.5"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:05:14.5"));
    QCOMPARE(TooltipBeside(*sum_->durations(), 4),
             QStringLiteral("no unit: add h, m or s, or write m:ss"));
    // Plain numbers are another choice, which leaves this one as it is.
    sum_->plainNumbersList()->setCurrentIndex(2);
    QCOMPARE(colon->currentText(), QStringLiteral("m:ss"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:12:44.5"));
    // A screen reader hears the line as read, and the list's choice.
    sum_->durations()->moveCursor(QTextCursor::Start);
    QCOMPARE(sum_->durations()->accessibleDescription(), QStringLiteral("Line 1: 0:03:45"));
    QCOMPARE(QAccessible::queryAccessibleInterface(colon)->text(QAccessible::Value),
             QStringLiteral("m:ss"));
    QTest::keyClick(sum_, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), colon);
    colon->setCurrentIndex(0);
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("96:52:00"));
}

// The window reads only the lines an edit touches; whatever the edit, the
// readings and the total are those of the same list read from scratch.
void TimeSumWindowTest::everyKindOfEditLeavesWhatReadingAfreshGives() {
    LinesEditor *durations = sum_->durations();
    type(QStringLiteral("1h\n2h\nx\n3h"));
    // Return in the middle of a line, Backspace joining two, Delete.
    durations->moveCursor(QTextCursor::Start);
    durations->moveCursor(QTextCursor::Down);
    durations->moveCursor(QTextCursor::Right);
    QTest::keyClick(durations, Qt::Key_Return); // "2" and "h"
    QTest::keyClick(durations, Qt::Key_Backspace);
    QTest::keyClick(durations, Qt::Key_Backspace); // "h" joined to "1h"
    durations->moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClick(durations, Qt::Key_Delete); // the next line joined
    // Several lines pasted over a selection across lines.
    QTextCursor across = durations->textCursor();
    across.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    durations->setTextCursor(across);
    QApplication::clipboard()->setText(QStringLiteral("0:30\r\n0:45\n\n-1:00"));
    durations->paste();
    durations->undo();
    durations->redo();
    durations->selectAll();
    QTest::keyClicks(durations, QStringLiteral("5m"));
    durations->undo();

    const QString text = durations->toPlainText();
    const QString readings = ReadingsLine(*durations);
    const QString results = ResultLine(*sum_);
    const QString notCounted = sum_->notCountedLabel()->text();
    QTemporaryDir otherFolder;
    TimeSumWindow fresh(messages_, {otherFolder.path(), dialogs_, nullptr});
    fresh.durations()->setPlainText(text);
    QCOMPARE(fresh.durations()->blockCount(), durations->blockCount());
    QCOMPARE(ReadingsLine(*fresh.durations()), readings);
    QCOMPARE(ResultLine(fresh), results);
    QCOMPARE(fresh.notCountedLabel()->text(), notCounted);
}

// Lines typed, pasted and deleted while a long paste is still being read,
// before its unread lines, among them, across their start and after them.
void TimeSumWindowTest::editsWhileALongListIsReadLeaveWhatReadingAfreshGives() {
    QStringList many;
    for (int i = 0; i < 300'000; ++i) {
        many << (i % 1000 == 999 ? QStringLiteral("x") : QStringLiteral("%1m").arg(i % 7 + 1));
    }
    LinesEditor *durations = sum_->durations();
    durations->setPlainText(QStringLiteral("4h\n4h"));
    QTextDocument *document = durations->document();
    const auto at = [document](int line) { return QTextCursor(document->findBlockByNumber(line)); };
    // Pasted between two lines, with lines read after the unread ones.
    at(1).insertText(many.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Each edit among the unread lines reads one more part of them.
    at(10).insertText(QStringLiteral("2h\n1,5h\n"));
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\n3h"));
    at(60'000).insertText(QStringLiteral("5"));
    QTextCursor across = at(60'000);
    across.setPosition(document->findBlockByNumber(70'000).position(), QTextCursor::KeepAnchor);
    across.removeSelectedText();
    at(100'000).insertText(QStringLiteral("0:3"));
    at(5).insertText(QStringLiteral("-"));
    QVERIFY(!sum_->readingsSettled());
    QSignalSpy read(sum_.data(), &TimeSumWindow::linesRead);
    QVERIFY(read.wait(60'000));

    QTemporaryDir otherFolder;
    TimeSumWindow fresh(messages_, {otherFolder.path(), dialogs_, nullptr});
    QSignalSpy freshRead(&fresh, &TimeSumWindow::linesRead);
    fresh.durations()->setPlainText(ListText(*durations));
    QVERIFY(fresh.readingsSettled() || freshRead.wait(60'000));
    QCOMPARE(fresh.durations()->blockCount(), durations->blockCount());
    QCOMPARE(ReadingsLine(*fresh.durations()), ReadingsLine(*durations));
    QCOMPARE(ResultLine(fresh), ResultLine(*sum_));
    QCOMPARE(fresh.notCountedLabel()->text(), sum_->notCountedLabel()->text());
}

void TimeSumWindowTest::sendToCalculatorFillsTheFirstSet_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("firstSet"); // hours:minutes:seconds
    // What "=" shows after "+" with the second set empty, or the message it
    // refuses the set with.
    QTest::addColumn<QString>("result");
    QTest::newRow("whole seconds") << "1:30:45\n2:45:30"
                                   << "4:16:15"
                                   << "4:16:15";
    QTest::newRow("a fraction of a second") << "27:22:03.5"
                                            << "27:22:3.5"
                                            << "27:22:3.5";
    QTest::newRow("nothing") << ""
                             << "0:0:0"
                             << "0:0:0";
    // The calculator shows so small a number in its own way.
    QTest::newRow("a millionth of a second") << "0:00:00.000001\n1h"
                                             << "1:0:0.000001"
                                             << "1:0:1E-06";
    QTest::newRow("the most the calculator adds") << "999:59:59.999999"
                                                  << "999:59:59.999999"
                                                  << "999:59:59.999999";
}

// The first set reads back to the same total: "+" with an empty second set
// and "=" give it back.
void TimeSumWindowTest::sendToCalculatorFillsTheFirstSet() {
    QFETCH(QString, lines);
    QFETCH(QString, firstSet);
    QFETCH(QString, result);
    type(lines);
    QVERIFY(sum_->action(kSendTotal)->isEnabled());
    sum_->action(kSendTotal)->click();
    CalculatorPanel *calculator = main_->calculator();
    const QStringList sent{calculator->firstHours()->text(), calculator->firstMinutes()->text(),
                           calculator->firstSeconds()->text()};
    QCOMPARE(sent.join(QLatin1Char(':')), firstSet);
    QVERIFY(QTest::qWaitForWindowActive(main_));
    calculator->addButton()->click();
    calculator->calculateButton()->click();
    QVERIFY(messages_.messages.isEmpty());
    const QStringList shown{calculator->resultHours()->text(), calculator->resultMinutes()->text(),
                            calculator->resultSeconds()->text()};
    QCOMPARE(shown.join(QLatin1Char(':')), result);
}

void TimeSumWindowTest::sendToCalculatorIsDisabledWithoutATimeSet() {
    QPushButton *send = sum_->action(kSendTotal);
    type(QStringLiteral("1h\n-2h"));
    QVERIFY(!send->isEnabled());
    type(QStringLiteral("\n1h"));
    QVERIFY(send->isEnabled());
    type(QStringLiteral("\n999999999h\n999999999h"));
    QVERIFY(!send->isEnabled());
    sum_->action(kClearList)->click();
    QVERIFY(send->isEnabled());
    // Without the main window there is no calculator to send to; the Time
    // Sum stays, as the program's other windows do.
    main_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_->isVisible());
    QTRY_VERIFY(!send->isEnabled());
    send->click();
    type(QStringLiteral("\n1h"));
    QVERIFY(!send->isEnabled());
}

// Greyed, Send To Calculator says why, to the mouse and to a screen reader,
// after every change of the total.
void TimeSumWindowTest::sendToCalculatorSaysWhyItIsGreyed() {
    QPushButton *send = sum_->action(kSendTotal);
    const auto description = [send] {
        return QAccessible::queryAccessibleInterface(send)->text(QAccessible::Description);
    };
    const QString sendable = QStringLiteral("Put The Total Into The Calculator's First Set");
    const QString tooLarge = QStringLiteral("The Calculator Takes Totals Up To 999 Hours");
    const QString negative = QStringLiteral("The Calculator Takes No Negative Totals");
    QCOMPARE(send->toolTip(), sendable);

    type(QStringLiteral("218347:48:20"));
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->toolTip(), tooLarge);
    QCOMPARE(description(), tooLarge);
    send->click();
    QCOMPARE(main_->calculator()->firstHours()->text(), QString());

    sum_->action(kClearList)->click();
    QVERIFY(send->isEnabled());
    QCOMPARE(send->toolTip(), sendable);
    QCOMPARE(description(), sendable);
    sum_->durations()->undo();
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->toolTip(), tooLarge);

    const QString file = QDir(folder_->path()).filePath(QStringLiteral("debt.txt"));
    QVERIFY(WriteBytes(file, "-1h\n"));
    dialogs_.toOpen = file;
    sum_->action(kOpenList)->click();
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->toolTip(), negative);
    QCOMPARE(description(), negative);

    // A file dropped, then lines typed up to the most the calculator takes
    // and past it.
    QVERIFY(WriteBytes(file, "1000h\n"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QVERIFY(DropOn(sum_->durations()->viewport(), PointAt(*sum_->durations(), 0), data));
    type(QStringLiteral("\n0:00:00.000001\n-0:00:00.000001"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("999:00:00"));
    QVERIFY(send->isEnabled());
    QTest::keyClick(sum_->durations(), Qt::Key_Backspace);
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("999:00:00.000001"));
    QVERIFY(send->isEnabled());
    type(QStringLiteral("\n1h"));
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->toolTip(), tooLarge);

    // The kept list, when the window opens again.
    reopen();
    send = sum_->action(kSendTotal);
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("1000:00:00.000001"));
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->toolTip(), tooLarge);
}

void TimeSumWindowTest::copiesTheTotalAsShown() {
    type(QStringLiteral("27:22:03.5"));
    QApplication::clipboard()->clear();
    sum_->action(kCopyTotal)->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("27:22:03.5"));
}

void TimeSumWindowTest::clearAndOpenAreUndone() {
    type(QStringLiteral("1h\n2h"));
    sum_->action(kClearList)->click();
    QCOMPARE(sum_->durations()->toPlainText(), QString());
    QCOMPARE(ResultLine(*sum_), QStringLiteral("0:00:00 0 0 0 0 "));
    QCOMPARE(QApplication::focusWidget(), sum_->durations());
    QTest::keyClick(sum_->durations(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h\n2h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:00:00"));

    const QString file = QDir(folder_->path()).filePath(QStringLiteral("other.txt"));
    QVERIFY(WriteBytes(file, "5m\n"));
    dialogs_.toOpen = file;
    sum_->action(kOpenList)->click();
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("5m"));
    sum_->durations()->undo();
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h\n2h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:00:00"));
}

void TimeSumWindowTest::opensAndSavesUtf8TextFiles() {
    // A byte-order mark, Windows line ends, a no-break space that the
    // window must keep as it is, and a line end after the last line.
    const QString file = QDir(folder_->path()).filePath(QStringLiteral("week.txt"));
    QVERIFY(WriteBytes(file, "\xEF\xBB\xBF"
                             "1:30\r\n2h\xC2\xA0"
                             "15m\r\n\r\n# caf\xC3\xA9\r\n"));
    dialogs_.toOpen = file;
    sum_->action(kOpenList)->click();
    QCOMPARE(dialogs_.asked, QStringList{QStringLiteral("Open List")});
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1:30\n2h\u00a015m\n\n# caf\u00e9"));
    QCOMPARE(ReadingsLine(*sum_->durations()), QStringLiteral("1:30:00|\u00d7 not counted||"));

    const QString saved = QDir(folder_->path()).filePath(QStringLiteral("saved.txt"));
    dialogs_.toSave = saved;
    sum_->action(kSaveList)->click();
    QCOMPARE(FileBytes(saved), QByteArray("1:30\n2h\xC2\xA0"
                                          "15m\n\n# caf\xC3\xA9\n"));
    // Opened again, the saved file gives the same list.
    dialogs_.toOpen = saved;
    sum_->action(kOpenList)->click();
    QCOMPARE(sum_->durations()->blockCount(), 4);
    // A cancelled dialog changes nothing.
    dialogs_.toOpen.clear();
    dialogs_.toSave.clear();
    sum_->action(kOpenList)->click();
    sum_->action(kSaveList)->click();
    QCOMPARE(sum_->durations()->blockCount(), 4);
    QVERIFY(messages_.messages.isEmpty());

    // A file that cannot be written leaves the list and says so.
    dialogs_.toSave = QDir(folder_->path()).filePath(QStringLiteral("no such folder/saved.txt"));
    sum_->action(kSaveList)->click();
    QCOMPARE(messages_.messages.size(), 1);
    QCOMPARE(messages_.messages[0].title, QStringLiteral("Time Sum"));
    QVERIFY2(messages_.messages[0].text.endsWith(QLatin1String("\ncould not be written.")),
             qPrintable(messages_.messages[0].text));
}

// Open... and Save As... open in the folder a list was last opened from or
// saved to, also in the next run; before that, and once that folder has
// gone, in the user's Documents folder, never in the working folder.
void TimeSumWindowTest::fileDialogsOpenInTheFolderLastUsed() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString lists = QDir(elsewhere.path()).filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(lists));

    sum_->action(kOpenList)->click();
    sum_->action(kSaveList)->click();
    QCOMPARE(dialogs_.startedIn, QStringList({documents, documents}));

    type(QStringLiteral("1h"));
    dialogs_.toSave = QDir(lists).filePath(QStringLiteral("week.txt"));
    sum_->action(kSaveList)->click();
    dialogs_.toSave.clear();
    sum_->action(kOpenList)->click();
    QCOMPARE(dialogs_.startedIn.last(), lists);

    // The next run of the program opens its window afresh.
    reopen();
    sum_->action(kSaveList)->click();
    QCOMPARE(dialogs_.startedIn.last(), lists);
    dialogs_.toOpen = QDir(elsewhere.path()).filePath(QStringLiteral("day.txt"));
    QVERIFY(WriteBytes(dialogs_.toOpen, "2h\n"));
    sum_->action(kOpenList)->click();
    dialogs_.toOpen.clear();
    sum_->action(kOpenList)->click();
    QCOMPARE(dialogs_.startedIn.last(), elsewhere.path());

    QVERIFY(elsewhere.remove());
    sum_->action(kOpenList)->click();
    QCOMPARE(dialogs_.startedIn.last(), documents);
    QVERIFY(messages_.messages.isEmpty());
}

// The files beside the command line's expectations of them: each opened
// gives the same total, lines counted and lines not counted as
// `hourvane-cli sum` gives (tests/cli/check_list_files.cmake).
void TimeSumWindowTest::readsListFilesAsTheCommandLineDoes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QStringList>("notCounted");
    QFile expected(QStringLiteral(HOURVANE_LIST_FILES "/expected_sums.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!expected.atEnd()) {
        const QString row = QString::fromUtf8(expected.readLine()).trimmed();
        if (row.isEmpty() || row.startsWith(QLatin1Char('#'))) {
            continue;
        }
        QStringList fields = row.split(QStringLiteral(" | "));
        QVERIFY2(fields.size() >= 3, qPrintable(row));
        const QString file = fields.takeFirst();
        const QString total = fields.takeFirst();
        const QString counted = fields.takeFirst();
        QTest::newRow(qPrintable(file)) << file << total << counted << fields;
        ++rows;
    }
    QVERIFY(rows > 0);
}

void TimeSumWindowTest::readsListFilesAsTheCommandLineDoes() {
    QFETCH(QString, file);
    QFETCH(QString, total);
    QFETCH(QString, counted);
    QFETCH(QStringList, notCounted);
    dialogs_.toOpen = QStringLiteral(HOURVANE_LIST_FILES "/") + file;
    sum_->action(kOpenList)->click();
    QCOMPARE(messages_.messages, QList<Message>());
    QCOMPARE(sum_->result(kTotal)->text(), total);
    QCOMPARE(sum_->result(kLinesCounted)->text(), counted);
    QCOMPARE(NotCountedLines(*sum_->durations()), notCounted);
}

void TimeSumWindowTest::refusesToOpenAFileThatIsNoList_data() {
    // Text that is not UTF-8 is opened, its lines not counted: a kept list
    // alone is put aside for it (keepsAnUnreadableListAside).
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("larger than 64 MiB") << "large"
                                        << "it is larger than 64 MiB";
    QTest::newRow("a folder") << "folder"
                              << "it cannot be read";
    QTest::newRow("missing") << "missing"
                             << "it cannot be read";
}

void TimeSumWindowTest::refusesToOpenAFileThatIsNoList() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString file = QDir(folder_->path()).filePath(kind);
    if (kind != QLatin1String("missing")) {
        QVERIFY(MakeNoList(file, kind));
    }
    type(QStringLiteral("1h"));
    dialogs_.toOpen = file;
    sum_->action(kOpenList)->click();
    QCOMPARE(messages_.messages.size(), 1);
    QCOMPARE(messages_.messages[0].text, QDir::toNativeSeparators(file) +
                                             QStringLiteral("\ncould not be opened: ") + why +
                                             QLatin1Char('.'));
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h"));
}

void TimeSumWindowTest::dropsATextFileWhereItFalls() {
    const QString file = QDir(folder_->path()).filePath(QStringLiteral("dropped.txt"));
    QVERIFY(WriteBytes(file, "0:15\n0:45\n"));
    type(QStringLiteral("1h\n"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint lastLine = sum_->durations()->cursorRect().center();
    QVERIFY(DropOn(sum_->durations()->viewport(), lastLine, data));
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n0:15\n0:45"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("2:00:00"));
    // One edit, which one Undo takes back.
    sum_->durations()->undo();
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n"));

    // A file that is no list is not inserted; the message comes once the
    // drop is over.
    QVERIFY(MakeNoList(file, QStringLiteral("large")));
    QVERIFY(DropOn(sum_->durations()->viewport(), lastLine, data));
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n"));
    QVERIFY(messages_.messages.isEmpty());
    QTRY_COMPARE(messages_.messages.size(), 1);
    QVERIFY(messages_.messages[0].text.endsWith(QLatin1String("it is larger than 64 MiB.")));
}

void TimeSumWindowTest::dropsAFileAsWholeLines_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dropAt"); // the position in what was typed
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("total");
    QTest::newRow("after a line typed without Enter")
        << "1h" << 2 << kFourLines << "1h\n8:15\n0:45\n7:30\n1:45"
        << "19:15:00";
    QTest::newRow("at a line's start") << "1h" << 0 << kFourLines << "8:15\n0:45\n7:30\n1:45\n1h"
                                       << "19:15:00";
    QTest::newRow("inside a line")
        << "1h 30m" << 3 << kFourLines << "1h \n8:15\n0:45\n7:30\n1:45\n30m"
        << "19:45:00";
    QTest::newRow("into an empty list") << "" << 0 << kFourLines << "8:15\n0:45\n7:30\n1:45"
                                        << "18:15:00";
    QTest::newRow("CR LF lines, the last not ended")
        << "1h" << 2 << QByteArray("8:15\r\n0:45\r\n7:30\r\n1:45") << "1h\n8:15\n0:45\n7:30\n1:45"
        << "19:15:00";
    QTest::newRow("CR LF lines, inside a line")
        << "1h 30m" << 3 << QByteArray("8:15\r\n0:45\r\n7:30\r\n1:45\r\n")
        << "1h \n8:15\n0:45\n7:30\n1:45\n30m"
        << "19:45:00";
}

void TimeSumWindowTest::dropsAFileAsWholeLines() {
    QFETCH(QString, typed);
    QFETCH(int, dropAt);
    QFETCH(QByteArray, file);
    QFETCH(QString, list);
    QFETCH(QString, total);
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("four.txt"));
    QVERIFY(WriteBytes(path, file));
    type(typed);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    LinesEditor *durations = sum_->durations();
    QVERIFY(DropOn(durations->viewport(), PointAt(*durations, dropAt), data));
    QCOMPARE(ListText(*durations), list);
    QCOMPARE(sum_->result(kTotal)->text(), total);
    QCOMPARE(sum_->notCountedLabel()->text(), QStringLiteral("Not counted: 0 lines"));
    // The file's lines and the breaks around them are one edit.
    durations->undo();
    QCOMPARE(ListText(*durations), typed);
}

// Files pasted go in as files dropped, at the text cursor.
void TimeSumWindowTest::pastesAFileAsWholeLines() {
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("four.txt"));
    QVERIFY(WriteBytes(path, kFourLines));
    const QString other = QDir(folder_->path()).filePath(QStringLiteral("other.txt"));
    QVERIFY(WriteBytes(other, "5m"));
    type(QStringLiteral("1h\n2h"));
    LinesEditor *durations = sum_->durations();
    QTextCursor cursor = durations->textCursor();
    cursor.setPosition(2);
    durations->setTextCursor(cursor);
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(other)});
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(durations, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ListText(*durations), QStringLiteral("1h\n8:15\n0:45\n7:30\n1:45\n5m\n2h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("21:20:00"));
    durations->undo();
    QCOMPARE(ListText(*durations), QStringLiteral("1h\n2h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:00:00"));
}

void TimeSumWindowTest::keepsTheListAsItIsTypedAndWhenClosedOrEnded() {
    type(QStringLiteral("1:30\n2h"));
    // Kept once the typing pauses, with the window still open.
    QTRY_COMPARE(FileBytes(keptFile()), QByteArray("1:30\n2h\n"));
    type(QStringLiteral("\n1,5h"));
    // Closing keeps at once what was typed last.
    reopen();
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1:30\n2h\n1,5h"));
    QCOMPARE(ReadingsLine(*sum_->durations()),
             QStringLiteral("1:30:00|2:00:00|\u00d7 not counted"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:30:00"));
    // The typing goes on at the end; there is nothing before to undo.
    QCOMPARE(sum_->durations()->textCursor().position(),
             sum_->durations()->document()->characterCount() - 1);
    QVERIFY(!sum_->durations()->document()->isUndoAvailable());
    // Cleared to nothing, it comes back as nothing.
    sum_->action(kClearList)->click();
    reopen();
    QCOMPARE(sum_->durations()->toPlainText(), QString());
    QVERIFY(messages_.messages.isEmpty());
    // File > Exit keeps at once what was typed last.
    type(QStringLiteral("45m"));
    main_->exitItem()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("45m\n"));
}

// A list too long to read at once is read a part at a time, the window
// painting in between; closed before the last part, it keeps every line.
void TimeSumWindowTest::readsALongListInPartsAndKeepsItWhenClosedMidway() {
    QStringList many(100'000, QStringLiteral("1m"));
    many[70'000] = QStringLiteral("1,5h");
    const QString lines = many.join(QLatin1Char('\n'));
    sum_->durations()->setPlainText(lines);
    QVERIFY(!sum_->readingsSettled());
    closeWindow();
    QCOMPARE(FileBytes(keptFile()), (lines + QLatin1Char('\n')).toUtf8());

    // Opened again, the list is read in parts; what needs the total reads
    // the rest first.
    QVERIFY(open() != nullptr);
    QVERIFY(!sum_->readingsSettled());
    QApplication::clipboard()->clear();
    sum_->action(kCopyTotal)->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1666:39:00"));
    QVERIFY(sum_->readingsSettled());
    QCOMPARE(sum_->notCountedLabel()->text(), QStringLiteral("Not counted: 1 line"));

    // A paste as long is read to its end while the event loop runs.
    QSignalSpy read(sum_.data(), &TimeSumWindow::linesRead);
    sum_->durations()->selectAll();
    QApplication::clipboard()->setText(lines + QStringLiteral("\n2h"));
    sum_->durations()->paste();
    QVERIFY(!sum_->readingsSettled());
    QVERIFY(read.wait(60'000));
    QVERIFY(sum_->readingsSettled());
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("1668:39:00"));
    QCOMPARE(sum_->result(kLinesCounted)->text(), QStringLiteral("100000"));

    // File > Exit before the last part keeps every line too.
    sum_->durations()->selectAll();
    QApplication::clipboard()->setText(lines);
    sum_->durations()->paste();
    QVERIFY(!sum_->readingsSettled());
    main_->exitItem()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), (lines + QLatin1Char('\n')).toUtf8());
    QVERIFY(messages_.messages.isEmpty());
}

void TimeSumWindowTest::keepsTheListWhenTheProgramIsKilled() {
    // The list is the typist's alone while it runs.
    closeWindow();
    QProcess typist;
    QVERIFY(testing::StartTypist(typist, QStringLiteral("list_typist"),
                                 {folder_->path(), QStringLiteral("1:30"), QStringLiteral("45m")}));
    QTRY_COMPARE_WITH_TIMEOUT(FileBytes(keptFile()), QByteArray("1:30\n45m\n"), 30000);
    // Killed: no close, no exit, nothing more written.
    typist.kill();
    QVERIFY(typist.waitForFinished(30000));
    QCOMPARE(typist.exitStatus(), QProcess::CrashExit);
    // The lock the killed copy left is taken over.
    QVERIFY(open() != nullptr);
    QVERIFY(!sum_->listNoteBar()->isVisible());
    QVERIFY(!sum_->durations()->isReadOnly());
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1:30\n45m"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("2:15:00"));
}

void TimeSumWindowTest::keepsTheChoiceOfColonTimesWithTheList() {
    // A list kept before there was a choice opens as h:mm.
    closeWindow();
    QVERIFY(WriteBytes(keptFile(), "3:45\n"));
    QVERIFY(open() != nullptr);
    QComboBox *colon = sum_->colonTimesList();
    QCOMPARE(colon->currentText(), QStringLiteral("h:mm"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:45:00"));
    // Chosen, m:ss is kept as a change of the lines is, once the typing
    // pauses, and the list opens again with it, read so.
    colon->setCurrentIndex(1);
    QTRY_VERIFY(QFileInfo::exists(choicesFile()));
    reopen();
    colon = sum_->colonTimesList();
    QCOMPARE(colon->currentText(), QStringLiteral("m:ss"));
    QCOMPARE(ReadingsLine(*sum_->durations()), QStringLiteral("0:03:45"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("0:03:45"));
    QCOMPARE(FileBytes(keptFile()), QByteArray("3:45\n"));
    // Chosen back, h:mm is kept at the close.
    colon->setCurrentIndex(0);
    reopen();
    QCOMPARE(sum_->colonTimesList()->currentText(), QStringLiteral("h:mm"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:45:00"));

    // While another copy holds the list, it is read as that copy keeps it,
    // and the choice is that copy's to change; taken over, the list comes
    // with the choice that copy left. (Each file of choices written here
    // differs in length from the one before, as Qt reads a file again only
    // then or once its time has changed.)
    closeWindow();
    QVERIFY(WriteBytes(choicesFile(), "[General]\nColonTimes=m:ss\n\n"));
    OtherCopy other;
    QVERIFY(openWhileHeldBy(other) != nullptr);
    colon = sum_->colonTimesList();
    QCOMPARE(colon->currentText(), QStringLiteral("m:ss"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("0:03:45"));
    QVERIFY(!colon->isEnabled());
    QVERIFY(WriteBytes(keptFile(), "3:45\n1:15\n"));
    QVERIFY(WriteBytes(choicesFile(), "[General]\nColonTimes=h:mm\n"));
    other.holds = false;
    sum_->takeOverButton()->click();
    QVERIFY(colon->isEnabled());
    QCOMPARE(colon->currentText(), QStringLiteral("h:mm"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("5:00:00"));
    QVERIFY(messages_.messages.isEmpty());
}

void TimeSumWindowTest::showsTheListUnchangedWhileAnotherCopyHoldsIt() {
    closeWindow();
    QVERIFY(WriteBytes(keptFile(), "1h\n2h\n"));
    OtherCopy other;
    QVERIFY(openWhileHeldBy(other) != nullptr);
    QVERIFY(sum_->listNoteBar()->isVisible());
    QCOMPARE(sum_->listNoteLabel()->text(), kOpenElsewhere);
    QVERIFY(sum_->takeOverButton()->isVisible());
    QVERIFY(sum_->startSeparateButton()->isVisible());
    testing::SaveScreenshot(sum_, QStringLiteral("time-sum-open-elsewhere"));
    sum_->resize(sum_->minimumSize());
    QTest::qWait(0);
    testing::VerifyCaptionsFit(sum_);
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n2h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("3:00:00"));
    // Nothing changes it here: typing, Open... or Clear.
    QVERIFY(sum_->durations()->isReadOnly());
    type(QStringLiteral("\n3h"));
    QVERIFY(!sum_->action(kOpenList)->isEnabled());
    QVERIFY(!sum_->action(kClearList)->isEnabled());
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n2h"));
    // The lines are still gone through from the keyboard, and saved as a copy.
    QTest::keyClick(sum_->durations(), Qt::Key_Up);
    QCOMPARE(sum_->durations()->accessibleDescription(), QStringLiteral("Line 1: 1:00:00"));
    const QString copy = QDir(folder_->path()).filePath(QStringLiteral("copy.txt"));
    dialogs_.toSave = copy;
    sum_->action(kSaveList)->click();
    QCOMPARE(FileBytes(copy), QByteArray("1h\n2h\n"));
    // Closed, and the program ended, it leaves the other copy's file alone.
    QVERIFY(WriteBytes(keptFile(), "5h\n"));
    main_->exitItem()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("5h\n"));
    QVERIFY(messages_.messages.isEmpty());
}

void TimeSumWindowTest::takesTheListOverOnceTheOtherCopyHasLetItGo() {
    closeWindow();
    QVERIFY(WriteBytes(keptFile(), "1h\n"));
    OtherCopy other;
    QVERIFY(openWhileHeldBy(other) != nullptr);
    // Still held, the list stays unchanged, as the other copy saved it last,
    // and the note says why.
    QVERIFY(WriteBytes(keptFile(), "1h\n2h\n"));
    sum_->takeOverButton()->click();
    QCOMPARE(sum_->listNoteLabel()->text(), kStillOpenElsewhere);
    QVERIFY(sum_->takeOverButton()->isVisible());
    QVERIFY(sum_->durations()->isReadOnly());
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n2h"));
    // The other copy saves its list as it lets it go.
    QVERIFY(WriteBytes(keptFile(), "1h\n2h\n3h\n"));
    other.holds = false;
    sum_->takeOverButton()->click();
    QVERIFY(!sum_->listNoteBar()->isVisible());
    QVERIFY(!sum_->durations()->isReadOnly());
    QVERIFY(sum_->action(kOpenList)->isEnabled());
    QVERIFY(sum_->action(kClearList)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), sum_->durations());
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n2h\n3h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("6:00:00"));
    // Held here now, the list is kept as it is typed.
    type(QStringLiteral("\n4h"));
    QTRY_COMPARE(FileBytes(keptFile()), QByteArray("1h\n2h\n3h\n4h\n"));
    QVERIFY(messages_.messages.isEmpty());
}

void TimeSumWindowTest::startsASeparateListThatIsNotKept() {
    closeWindow();
    QVERIFY(WriteBytes(keptFile(), "1h\n2h\n"));
    OtherCopy other;
    QVERIFY(openWhileHeldBy(other) != nullptr);
    sum_->startSeparateButton()->click();
    QCOMPARE(sum_->listNoteLabel()->text(), kSeparate);
    QVERIFY(sum_->listNoteBar()->isVisible());
    QVERIFY(!sum_->takeOverButton()->isVisible());
    QVERIFY(!sum_->startSeparateButton()->isVisible());
    QCOMPARE(QApplication::focusWidget(), sum_->durations());
    // It starts empty; Undo brings back the lines shown, to go on from.
    QCOMPARE(ListText(*sum_->durations()), QString());
    sum_->durations()->undo();
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("1h\n2h"));
    type(QStringLiteral("\n7h"));
    QCOMPARE(sum_->result(kTotal)->text(), QStringLiteral("10:00:00"));
    // Not kept, even once the other copy has let the list go: the close
    // keeps at once what it keeps, and leaves the file as it was. Kept
    // nowhere else, the list is not let go at the first close.
    other.holds = false;
    QVERIFY(!sum_->close());
    QCOMPARE(FileBytes(keptFile()), QByteArray("1h\n2h\n"));
    QCOMPARE(messages_.messages.size(), 1);
    QCOMPARE(messages_.messages[0],
             (Message{QStringLiteral("Time Sum"),
                      QStringLiteral("This separate list is not saved for next time. Save As... "
                                     "keeps it in a file of your choice; closing the window "
                                     "again lets it go."),
                      MessageIcon::Warning}));
    const QString elsewhere = QDir(folder_->path()).filePath(QStringLiteral("elsewhere.txt"));
    dialogs_.toSave = elsewhere;
    sum_->action(kSaveList)->click();
    QCOMPARE(FileBytes(elsewhere), QByteArray("1h\n2h\n7h\n"));
    closeWindow();
    QCOMPARE(FileBytes(keptFile()), QByteArray("1h\n2h\n"));
    QCOMPARE(messages_.messages.size(), 1);
}

// Two copies of the program, this test and the typist: the second to open
// the Time Sum shows the list unchanged, and takes it over, as the first
// saved it, once the first has ended.
void TimeSumWindowTest::twoRunningCopiesNeverWriteOverEachOthersList() {
    closeWindow();
    QProcess typist;
    QVERIFY(testing::StartTypist(typist, QStringLiteral("list_typist"),
                                 {folder_->path(), QStringLiteral("6h")}));

    QVERIFY(open() != nullptr);
    QCOMPARE(sum_->listNoteLabel()->text(), kOpenElsewhere);
    QVERIFY(sum_->durations()->isReadOnly());
    type(QStringLiteral("7h"));
    sum_->takeOverButton()->click();
    QCOMPARE(sum_->listNoteLabel()->text(), kStillOpenElsewhere);

    // Ended as File > Exit ends the program, the typist saves its list and
    // lets it go.
    QFile end(QDir(folder_->path()).filePath(QStringLiteral("end")));
    QVERIFY(end.open(QIODevice::WriteOnly));
    end.close();
    QVERIFY(typist.waitForFinished(30000));
    QCOMPARE(typist.exitStatus(), QProcess::NormalExit);
    QCOMPARE(typist.exitCode(), 0);
    sum_->takeOverButton()->click();
    QVERIFY(!sum_->listNoteBar()->isVisible());
    QCOMPARE(ListText(*sum_->durations()), QStringLiteral("6h"));
    type(QStringLiteral("\n7h"));
    closeWindow();
    QCOMPARE(FileBytes(keptFile()), QByteArray("6h\n7h\n"));
}

void TimeSumWindowTest::keepsAnUnreadableListAside_data() {
    AddNoListRows();
}

void TimeSumWindowTest::keepsAnUnreadableListAside() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    closeWindow();
    const QDir folder(folder_->path());
    // One file kept aside from before, which must stay as it is too.
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("time-sum.unreadable.txt")), "before"));
    QVERIFY(MakeNoList(keptFile(), kind));
    QVERIFY(open() != nullptr);
    const QString aside = folder.filePath(QStringLiteral("time-sum.unreadable-2.txt"));
    QTRY_COMPARE(messages_.messages.size(), 1);
    QCOMPARE(
        messages_.messages[0],
        (Message{QStringLiteral("Time Sum"),
                 QStringLiteral("The list saved last time could not be read: ") + why +
                     QStringLiteral(". It has been kept, unchanged, as\n") +
                     QDir::toNativeSeparators(aside) + QStringLiteral("\nThe list starts empty."),
                 MessageIcon::Warning}));
    QCOMPARE(sum_->durations()->toPlainText(), QString());
    if (kind == QLatin1String("latin-1")) {
        QCOMPARE(FileBytes(aside), kLatin1List);
    }
    QCOMPARE(FileBytes(folder.filePath(QStringLiteral("time-sum.unreadable.txt"))),
             QByteArray("before"));
    // The new list is kept in the old one's place.
    type(QStringLiteral("2h"));
    reopen();
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("2h"));
    QCOMPARE(messages_.messages.size(), 1);
}

void TimeSumWindowTest::tellsOnceWhenTheListCannotBeKept() {
    closeWindow();
    // A file where the folder should be: nothing can be written there.
    const QString blocked = QDir(folder_->path()).filePath(QStringLiteral("data"));
    QVERIFY(WriteBytes(blocked, "not a folder"));
    sum_ = new TimeSumWindow(messages_, {blocked, dialogs_, nullptr});
    sum_->show();
    type(QStringLiteral("1h"));
    QTRY_COMPARE(messages_.messages.size(), 1);
    QVERIFY2(messages_.messages[0].text.startsWith(
                 QLatin1String("The list could not be saved for next time, to\n")),
             qPrintable(messages_.messages[0].text));
    type(QStringLiteral("\n2h"));
    QTest::qWait(1000);
    QCOMPARE(messages_.messages.size(), 1);
    // The first close leaves the list on the screen, saying so again.
    QVERIFY(!sum_->close());
    QCOMPARE(messages_.messages.size(), 2);
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h\n2h"));
    // A line typed since is as unkept: the next close refuses again.
    type(QStringLiteral("\n3h"));
    QVERIFY(!sum_->close());
    QCOMPARE(messages_.messages.size(), 3);
    // Saved elsewhere, the list may go.
    const QString elsewhere = QDir(folder_->path()).filePath(QStringLiteral("elsewhere.txt"));
    dialogs_.toSave = elsewhere;
    sum_->action(kSaveList)->click();
    QCOMPARE(FileBytes(elsewhere), QByteArray("1h\n2h\n3h\n"));
    QVERIFY(sum_->close());
    delete sum_;
}

// A system that names no folder for the program's data leaves the list
// unkept, and nothing of it goes where the program was started from.
void TimeSumWindowTest::leavesNothingInTheWorkingFolderWithoutADataFolder() {
    closeWindow();
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    sum_ = new TimeSumWindow(messages_, {QString(), dialogs_, nullptr});
    sum_->show();
    type(QStringLiteral("1h"));
    const QStringList left =
        QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY(!sum_->close());
    QVERIFY(sum_->close());
    delete sum_;
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(left, QStringList());
}

int TimeSumWindowTest::exitProgram() {
    return testing::RunProgramLoop([this] { main_->exitItem()->trigger(); });
}

// File > Exit closes the Time Sum with every other window, its list kept
// for next time.
void TimeSumWindowTest::endingTheProgramKeepsTheListAndClosesEveryWindow() {
    type(QStringLiteral("1h\n2h"));
    QCOMPARE(exitProgram(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main_.isNull());
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("1h\n2h\n"));
}

// File > Exit ends the program only once the list is kept: while it cannot
// be saved, the window stays on the screen with the list, saying so.
void TimeSumWindowTest::exitLeavesAListThatCannotBeKeptOnTheScreen() {
    closeWindow();
    const QString blocked = QDir(folder_->path()).filePath(QStringLiteral("data"));
    QVERIFY(WriteBytes(blocked, "not a folder"));
    sum_ = new TimeSumWindow(messages_, {blocked, dialogs_, nullptr});
    sum_->show();
    type(QStringLiteral("1h"));
    QTRY_COMPARE(messages_.messages.size(), 1);

    QCOMPARE(exitProgram(), 1);
    QVERIFY(sum_->isVisible());
    QCOMPARE(messages_.messages.size(), 2);
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h"));
    QVERIFY(sum_->close());
    delete sum_;
}

void TimeSumWindowTest::worksFromTheKeyboard() {
    // Tab leaves the list, through the choice, the results and the buttons.
    type(QStringLiteral("1,5h\n1h"));
    QList<QWidget *> reached{QApplication::focusWidget()};
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QStringList names;
    for (const QWidget *widget : reached) {
        names << widget->objectName();
    }
    QCOMPARE(names.join(QLatin1Char(' ')),
             QStringLiteral("Durations GoToNotCounted PlainNumbers ColonTimes Total TotalInHours "
                            "Average TotalInMinutes LinesCounted TotalInSeconds CopyTotal "
                            "SendTotal OpenList SaveList ClearList Durations"));
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1,5h\n1h"));

    // Access keys reach the list and the choice, and Enter presses the
    // button that has the focus.
    QTest::keyClick(sum_, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sum_->plainNumbersList());
    QTest::keyClick(sum_, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sum_->durations());
    QCOMPARE(sum_->durations()->textCursor().blockNumber(), 1);
    QTest::keyClick(sum_, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(sum_->durations()->textCursor().blockNumber(), 0);
    sum_->action(kClearList)->setFocus();
    QTest::keyClick(sum_->action(kClearList), Qt::Key_Return);
    QCOMPARE(sum_->durations()->toPlainText(), QString());
}

// Escape closes the window as its close box does: what was typed last is
// kept at once. Shift+Escape does not close it.
void TimeSumWindowTest::escapeClosesTheWindowKeepingTheList() {
    type(QStringLiteral("1:30"));
    QTRY_COMPARE(FileBytes(keptFile()), QByteArray("1:30\n"));
    type(QStringLiteral("\n2h"));
    QTest::keyClick(sum_->durations(), Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(sum_->isVisible());
    QTest::keyClick(sum_->durations(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("1:30\n2h\n"));
    QVERIFY(messages_.messages.isEmpty());

    // From a button too, and while the list cannot be kept, the first
    // Escape leaves it on the screen, saying so, as the close box does.
    const QString blocked = QDir(folder_->path()).filePath(QStringLiteral("data"));
    QVERIFY(WriteBytes(blocked, "not a folder"));
    sum_ = new TimeSumWindow(messages_, {blocked, dialogs_, nullptr});
    sum_->show();
    type(QStringLiteral("45m"));
    QTRY_COMPARE(messages_.messages.size(), 1);
    sum_->action(kCopyTotal)->setFocus();
    QTest::keyClick(sum_->action(kCopyTotal), Qt::Key_Escape);
    QCOMPARE(messages_.messages.size(), 2);
    QVERIFY(sum_->isVisible());
    QTest::keyClick(sum_->action(kCopyTotal), Qt::Key_Escape);
    QVERIFY(!sum_->isVisible());
    delete sum_;
}

// An open list of Plain numbers takes Escape for itself and closes; the
// next Escape closes the window.
void TimeSumWindowTest::escapeClosesAnOpenListBeforeTheWindow() {
    type(QStringLiteral("90"));
    QComboBox *plain = sum_->plainNumbersList();
    plain->setFocus();
    plain->showPopup();
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QTest::keyClick(popup->focusWidget() != nullptr ? popup->focusWidget() : popup, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(sum_->isVisible());
    QCOMPARE(QApplication::focusWidget(), plain);
    QTest::keyClick(plain, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sum_.isNull());
    QCOMPARE(FileBytes(keptFile()), QByteArray("90\n"));
}

void TimeSumWindowTest::opensOnceFromTheMainWindowAndAfreshAfterClosing() {
    closeWindow();
    testing::EmptyUserDataFolder();
    const QString userFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(QStringLiteral("time-sum.txt"));
    // After the items of the design.
    QCOMPARE(main_->timeSumItem()->text(), QStringLiteral("&Time Sum"));
    const QList<QAction *> items =
        main_->findChild<QMenu *>(QStringLiteral("mnuOptions"))->actions();
    QCOMPARE(items.indexOf(main_->timeSumItem()), items.indexOf(main_->hideFractionItem()) + 1);

    main_->timeSumItem()->trigger();
    sum_ = windows_->find<TimeSumWindow>();
    QVERIFY(sum_ != nullptr);
    QVERIFY(sum_->isVisible());
    QVERIFY(sum_->parentWidget() == nullptr);
    QCOMPARE(sum_->keptAt(), userFile);
    type(QStringLiteral("1h"));
    main_->timeSumItem()->trigger();
    QCOMPARE(windows_->find<TimeSumWindow>(), sum_.data());
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h"));
    // Sent from the window the menu opened, the total reaches this calculator.
    sum_->action(kSendTotal)->click();
    QCOMPARE(main_->calculator()->firstHours()->text(), QStringLiteral("1"));

    closeWindow();
    main_->timeSumItem()->trigger();
    sum_ = windows_->find<TimeSumWindow>();
    QVERIFY(sum_ != nullptr);
    QCOMPARE(sum_->durations()->toPlainText(), QStringLiteral("1h"));
    closeWindow();
    QVERIFY(QFile::remove(userFile));
}

QTEST_MAIN(TimeSumWindowTest)
#include "time_sum_window_test.moc"
