#include "app/common/window_opener.h"
#include "app/date/date_window.h"
#include "support/atspi_reader.h"
#include "support/recording_message_sink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest>
#include <memory>

using namespace hourvane;

// What a screen reader on Linux reads of the Date Analysis Engine's lists,
// asked through the real AT-SPI bridge by a reader of its own
// (read_lists_through_atspi.py): Qt's accessibility interface can show a value
// that the bridge never passes on. It runs on a real X display with a D-Bus
// session and the accessibility bus, which support/accessibility_bus.py starts.
class DateListsAtSpiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsGiveTheirLabelAndTheirChoiceToScreenReaders();

private:
    // The lines the reader prints for each drop-down list of the program, in
    // the order of the tree.
    QStringList readThroughAtSpi();

    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<DateWindow> date_;
};

void DateListsAtSpiTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    date_ = windows_->open<DateWindow>([this] { return new DateWindow({messages_, *windows_}); });
    QApplication::setActiveWindow(date_);
    QVERIFY(QTest::qWaitForWindowActive(date_));
}

void DateListsAtSpiTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete date_;
}

QStringList DateListsAtSpiTest::readThroughAtSpi() {
    return testing::ReadThroughAtSpi(QStringLiteral(HOURVANE_PYTHON),
                                     QStringLiteral(HOURVANE_ATSPI_READER));
}

// A screen reader says what a list is for and what is chosen in it ("Day,
// 15, combo box"): the list is labelled by its caption, named by its choice
// (AT-SPI gives a drop-down list no value of its own), and the item chosen is
// the one selected among its items, even while the list is closed.
void DateListsAtSpiTest::listsGiveTheirLabelAndTheirChoiceToScreenReaders() {
    // Chosen from the keyboard as a person would: 14 in the open list of
    // days, then 15 on the closed list; March on a list never opened.
    QComboBox *day = date_->dayList();
    QComboBox *month = date_->monthList();
    day->setFocus();
    QTest::keyClick(day, Qt::Key_F4);
    QTRY_VERIFY(day->view()->isVisible());
    for (int i = 1; i < 14; ++i) {
        QTest::keyClick(day->view(), Qt::Key_Down);
    }
    QTest::keyClick(day->view(), Qt::Key_Return);
    QTRY_VERIFY(!day->view()->isVisible());
    QCOMPARE(day->currentText(), QStringLiteral("14"));
    QTest::keyClick(day, Qt::Key_Down);
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Down);
    QTest::keyClick(month, Qt::Key_Down);
    QCOMPARE(day->currentText(), QStringLiteral("15"));
    QCOMPARE(month->currentText(), QStringLiteral("March"));

    // Qt labels each control of a group box by the group's title too.
    const QStringList expected{
        QStringLiteral("combo box named \"15\", labelled by \"Day\", \"Date Analysis Engine\", "
                       "selected items \"15\""),
        QStringLiteral("combo box named \"March\", labelled by \"Month\", "
                       "\"Date Analysis Engine\", selected items \"March\""),
    };
    QCOMPARE(readThroughAtSpi(), expected);
}

QTEST_MAIN(DateListsAtSpiTest)
#include "date_lists_atspi_test.moc"
