#include "app/common/window_opener.h"
#include "app/timesheet/sheet_model.h"
#include "app/timesheet/sheet_table.h"
#include "app/timesheet/timesheet_window.h"
#include "app/widgets/text_box.h"
#include "support/atspi_reader.h"
#include "support/fake_file_dialogs.h"
#include "support/recording_message_sink.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utility>

using namespace hourvane;

namespace {

// Keys as the user presses them, each to the control that has the keyboard
// then: the table, or the cell's editor that typing opened.
void Type(const QString &text) {
    for (const QChar character : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
}

void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Types a row's cells from the current one on, Tab between them, and ends
// it with Enter.
void TypeRow(const QStringList &cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            Press(Qt::Key_Tab);
        }
        Type(cells[i]);
    }
    Press(Qt::Key_Return);
}

// The line the reader prints of a text field: its name, the captions that
// label it, its description and its text.
QString FieldLine(const QString &name, const QString &label, const QString &description,
                  const QString &text) {
    return QStringLiteral("text \"%1\", labelled by %2, described \"%3\": \"%4\"")
        .arg(name,
             label.isEmpty() ? QStringLiteral("none") : QLatin1Char('"') + label + QLatin1Char('"'),
             description, text);
}

// A result field under the table, labelled by its caption.
QString ResultLine(const QString &name, const QString &text) {
    return FieldLine(name, name, QStringLiteral("Results Can Be Copied, Not Edited"), text);
}

// The lines of a reading with the first that begins with `prefix` made
// `line`; a reading with no such line cannot be the one expected.
QStringList WithLine(QStringList lines, const QString &prefix, const QString &line) {
    for (QString &each : lines) {
        if (each.startsWith(prefix)) {
            each = line;
            return lines;
        }
    }
    return lines << QStringLiteral("no line begins ") + prefix;
}

} // namespace

// What a screen reader on Linux reads of the Timesheet, asked through the
// real AT-SPI bridge by a reader of its own (read_timesheet_through_atspi.py):
// the table's columns and the reading of each row, which Qt gives its cells
// as their descriptions, the totals and the clock strip's fields by name
// with their texts. It runs on a real X display with a D-Bus session and the
// accessibility bus, which support/accessibility_bus.py starts.
class TimesheetAtSpiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetTotalsAndClockReachScreenReaders();

private:
    // The lines the reader prints, in the order of the tree.
    QStringList readThroughAtSpi();

    testing::RecordingMessageSink messages_;
    testing::FakeFileDialogs dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<TimesheetWindow> sheet_;
};

void TimesheetAtSpiTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    windows_ = std::make_unique<WindowOpener>();
    const TimesheetSetup setup{folder_->path(), dialogs_};
    sheet_ = windows_->open<TimesheetWindow>(
        [this, &setup] { return new TimesheetWindow(messages_, setup); });
    QApplication::setActiveWindow(sheet_);
    QVERIFY(QTest::qWaitForWindowActive(sheet_));
}

void TimesheetAtSpiTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete sheet_;
}

QStringList TimesheetAtSpiTest::readThroughAtSpi() {
    return testing::ReadThroughAtSpi(QStringLiteral(HOURVANE_PYTHON),
                                     QStringLiteral(HOURVANE_ATSPI_READER));
}

// A screen reader reads the sheet as a table under its headings, and each
// cell with its row's reading as its description: a row not counted says
// why wherever the reader is in it, and says it no more once mended. The
// rounding lists are read as the Date Analysis Engine's are; each field
// below by its name, with its text, and a threshold that is no duration
// with why as its description.
void TimesheetAtSpiTest::sheetTotalsAndClockReachScreenReaders() {
    TypeRow({"2026-01-05", "9:00", "17:30", "30m", "day"});
    TypeRow({"", "25:00", "9:00"});
    // 15 min, chosen on the closed list.
    sheet_->roundingStep()->setFocus();
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Down);
    }
    sheet_->dailyThreshold()->setFocus();
    Type(QStringLiteral("7h"));
    sheet_->clockTime()->setFocus();
    Type(QStringLiteral("22:30"));
    sheet_->clockStep()->setFocus();
    Type(QStringLiteral("7h 45m"));
    sheet_->spanFrom()->setFocus();
    Type(QStringLiteral("22:30"));
    sheet_->spanTo()->setFocus();
    Type(QStringLiteral("6:15"));
    QCOMPARE(sheet_->roundingStep()->currentText(), QStringLiteral("15 min"));

    const QString noDuration = QStringLiteral("weekly: plain number: write 30m, 1h or 0:30");
    const QString weeklyTip =
        QStringLiteral("Overtime Above This Much An ISO Week: 40h; Empty For None");
    const QStringList expected{
        QStringLiteral("table \"Sheet\", 3 rows, columns \"Date\", \"In\", \"Out\", "
                       "\"Break\", \"Note\", \"Worked\", \"+1 day\""),
        QStringLiteral("column headers named \"Date\", \"In\", \"Out\", \"Break\", "
                       "\"Note\", \"Worked\", \"Ends the next day\""),
        QStringLiteral("row 1: \"2026-01-05\" | \"9:00\" | \"17:30\" | \"30m\" | \"day\" | "
                       "\"8:00:00\" | \"\", described \"Row 1: worked 8:00:00\""),
        QStringLiteral("row 2: \"\" | \"25:00\" | \"9:00\" | \"\" | \"\" | "
                       "\"\u00d7 not counted\" | \"\", described "
                       "\"Row 2: not counted, in: hour past 23\""),
        QStringLiteral("row 3: \"\" | \"\" | \"\" | \"\" | \"\" | \"\" | \"\", "
                       "described \"Row 3: blank\""),
        QStringLiteral("combo box named \"15 min\", labelled by \"Round to\", "
                       "selected items \"15 min\""),
        QStringLiteral("combo box named \"nearest\", labelled by \"Rounding mode\", "
                       "selected items \"nearest\""),
        FieldLine(QStringLiteral("Daily overtime threshold"), QStringLiteral("Daily over:"),
                  QStringLiteral("Overtime Above This Much A Day: 8h, 8:00; Empty For None"),
                  QStringLiteral("7h")),
        FieldLine(QStringLiteral("Weekly overtime threshold"), QStringLiteral("Weekly over:"),
                  weeklyTip, QString()),
        ResultLine(QStringLiteral("Worked"), QStringLiteral("8:00:00")),
        ResultLine(QStringLiteral("Worked in hours"), QStringLiteral("8.00")),
        ResultLine(QStringLiteral("Regular"), QStringLiteral("7:00:00")),
        ResultLine(QStringLiteral("Regular in hours"), QStringLiteral("7.00")),
        ResultLine(QStringLiteral("Overtime"), QStringLiteral("1:00:00")),
        ResultLine(QStringLiteral("Overtime in hours"), QStringLiteral("1.00")),
        ResultLine(QStringLiteral("Days"), QStringLiteral("1")),
        ResultLine(QStringLiteral("Rows counted"), QStringLiteral("1")),
        QStringLiteral("note \"Note on the totals\""),
        FieldLine(QStringLiteral("Clock time"), QStringLiteral("Time:"),
                  QStringLiteral("A Time Of Day: 22:30, 10:30pm"), QStringLiteral("22:30")),
        QStringLiteral("radio button \"Plus\", checked"),
        QStringLiteral("radio button \"Minus\", not checked"),
        // Its place between Plus and Minus and Time reached says what it
        // is for; it has no caption.
        FieldLine(QStringLiteral("Duration added or subtracted"), QString(),
                  QStringLiteral("A Duration: 7h 45m, 7:45"), QStringLiteral("7h 45m")),
        FieldLine(QStringLiteral("Time reached"), QStringLiteral("gives"),
                  QStringLiteral("Results Can Be Copied, Not Edited"), QStringLiteral("06:15:00")),
        FieldLine(QStringLiteral("Day offset of the time reached"), QStringLiteral("days"),
                  QStringLiteral("The Days Passed: +1 Is The Next Day"), QStringLiteral("+1")),
        FieldLine(QStringLiteral("Span from"), QStringLiteral("From:"),
                  QStringLiteral("A Time Of Day: 22:30"), QStringLiteral("22:30")),
        FieldLine(QStringLiteral("Span to"), QStringLiteral("To:"),
                  QStringLiteral("A Time Of Day, Crossing Midnight When Earlier"),
                  QStringLiteral("6:15")),
        FieldLine(QStringLiteral("Duration between"), QStringLiteral("is"),
                  QStringLiteral("Results Can Be Copied, Not Edited"), QStringLiteral("7:45:00")),
        QStringLiteral("note \"Note on the clock times\""),
    };
    QCOMPARE(readThroughAtSpi(), expected);

    // The row mended, and a weekly threshold that is no duration: the
    // regular and overtime figures go, and the note under them says why.
    sheet_->sheet()->setFocus();
    sheet_->sheet()->setCurrentIndex(sheet_->rows()->index(1, timesheet_layout::kInColumn));
    Type(QStringLiteral("23:00"));
    Press(Qt::Key_Tab);
    sheet_->weeklyThreshold()->setFocus();
    Type(QStringLiteral("40"));
    QStringList mended = WithLine(expected, QStringLiteral("row 2:"),
                                  QStringLiteral("row 2: \"\" | \"23:00\" | \"9:00\" | \"\" | "
                                                 "\"\" | \"10:00:00\" | \"+1 day\", described "
                                                 "\"Row 2: worked 10:00:00, +1 day\""));
    mended = WithLine(mended, QStringLiteral("text \"Weekly"),
                      FieldLine(QStringLiteral("Weekly overtime threshold"),
                                QStringLiteral("Weekly over:"), noDuration, QStringLiteral("40")));
    const QList<std::pair<QString, QString>> totals{
        {QStringLiteral("Worked"), QStringLiteral("18:00:00")},
        {QStringLiteral("Worked in hours"), QStringLiteral("18.00")},
        {QStringLiteral("Regular"), QString()},
        {QStringLiteral("Regular in hours"), QString()},
        {QStringLiteral("Overtime"), QString()},
        {QStringLiteral("Overtime in hours"), QString()},
        // A row without a date is a day of its own.
        {QStringLiteral("Days"), QStringLiteral("2")},
        {QStringLiteral("Rows counted"), QStringLiteral("2")},
    };
    for (const auto &[name, text] : totals) {
        mended = WithLine(mended, QStringLiteral("text \"%1\"").arg(name), ResultLine(name, text));
    }
    mended = WithLine(mended, QStringLiteral("note \"Note on the totals\""),
                      QStringLiteral("note \"%1\"").arg(noDuration));
    QCOMPARE(readThroughAtSpi(), mended);
}

QTEST_MAIN(TimesheetAtSpiTest)
#include "timesheet_atspi_test.moc"
