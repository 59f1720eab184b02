#include "app/calculator/calculator_panel.h"
#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/timesheet/sheet_model.h"
#include "app/timesheet/sheet_table.h"
#include "app/timesheet/timesheet_window.h"
#include "program_windows.h"
#include "support/recording_message_sink.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

QRect GlobalPlace(const QWidget *widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// What a step of the Tab chain from `widget` to `other` is read by: the
// widget, or the group it stands in when `other` stands outside that group,
// so that Tab goes through a group's contents before it moves on beside or
// below the group. A frame drawn beneath the controls around it (it holds
// the other widget's place) is no group of its own.
QRect PlaceInStep(const QWidget *widget, const QWidget *other) {
    const QWidget *group = widget;
    while (group->parentWidget() != nullptr && !group->parentWidget()->isAncestorOf(other)) {
        group = group->parentWidget();
    }
    const QRect place = GlobalPlace(group);
    return place.contains(GlobalPlace(other)) ? GlobalPlace(widget) : place;
}

// A step in the reading order: to the right on the same row, or to a row
// below. Two places that lie beside each other at all are on one row, so
// that a taller control, a button beside a field or a column of buttons
// beside a group of fields, still counts as the row it stands in.
bool ReadsOnward(const QRect &from, const QRect &to) {
    const bool sameRow = to.top() <= from.bottom() && from.top() <= to.bottom();
    return sameRow ? to.center().x() > from.center().x() : to.center().y() > from.center().y();
}

QString NameOf(const QWidget *widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

// Tab goes through each window in the order it is read, left to right along
// a row and row after row, as a sighted keyboard user expects it to go.
class TabOrderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();

private:
    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<MainWindow> main_;
};

void TabOrderTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    main_ = new MainWindow({messages_, *windows_});
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void TabOrderTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
}

// The program's kept list and settings stay out of the next run.
void TabOrderTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

void TabOrderTest::tabFollowsTheReadingOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shown"); // "constant" after "X", "not counted" with a refused line
    // The steps that go back: in reading order only the one from the last
    // control round to the first.
    QTest::addColumn<QStringList>("back");
    // The main window, the About window and the Date Analysis Engine keep
    // the tab order they were designed with, which goes back where it
    // finishes a column before the next.
    QTest::newRow("Main") << "Main"
                          << "" << QStringList{"Command4 -> Display(3)", "Option3 -> Display(0)"};
    QTest::newRow("Main with the constant")
        << "Main"
        << "constant"
        << QStringList{"Command4 -> Command5", "Option3 -> Display(9)", "Display(9) -> Display(0)"};
    QTest::newRow("Date") << "Date"
                          << ""
                          << QStringList{"Year -> Analyze", "Clear -> Range",
                                         "Display(36) -> MonthLabel", "YearLabel -> Light1",
                                         "Light2 -> Day"};
    QTest::newRow("Information") << "Information"
                                 << "" << QStringList{};
    QTest::newRow("frmAbout") << "frmAbout"
                              << "" << QStringList{"cmdOK -> picIcon", "cmdSysInfo -> Label3"};
    QTest::newRow("TimeSum") << "TimeSum"
                             << "" << QStringList{"ClearList -> Durations"};
    QTest::newRow("TimeSum with a line not counted")
        << "TimeSum"
        << "not counted" << QStringList{"ClearList -> Durations"};
    // Tab goes through the sheet's cells first, which the window's own test
    // follows; from the last cell it goes on below.
    QTest::newRow("Timesheet") << "Timesheet"
                               << "last cell" << QStringList{"ClearSheet -> Sheet"};
    QTest::newRow("DateCalculation") << "DateCalculation"
                                     << "" << QStringList{"AboutFrom -> FromDate"};
}

// Walks the chain by real Tab presses, from the control that has the focus
// as the window opens until Tab comes back to it, and names every step
// that goes back, left on its row or up to a row above.
void TabOrderTest::tabFollowsTheReadingOrder() {
    QFETCH(QString, window);
    QFETCH(QString, shown);
    QFETCH(QStringList, back);
    if (shown == QLatin1String("constant")) {
        main_->calculator()->multiplyButton()->click();
    }
    QWidget *opened = testing::OpenByMenu(*main_, window);
    QVERIFY2(opened != nullptr, qPrintable(window));
    QApplication::setActiveWindow(opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    if (shown == QLatin1String("not counted")) {
        // Go To First takes the focus once there is a line to go to.
        auto *sum = qobject_cast<TimeSumWindow *>(opened);
        QVERIFY(sum != nullptr);
        QTest::keyClicks(sum->durations(), QStringLiteral("1,5h"));
        QVERIFY(sum->goToNotCountedButton()->isEnabled());
    }
    if (shown == QLatin1String("last cell")) {
        auto *sheet = qobject_cast<TimesheetWindow *>(opened);
        QVERIFY(sheet != nullptr);
        sheet->sheet()->setCurrentIndex(
            sheet->rows()->index(0, timesheet_layout::kTypedColumns - 1));
    }
    QWidget *first = QApplication::focusWidget();
    if (first == nullptr || !opened->isAncestorOf(first)) {
        // No control of the window takes the focus; Tab leaves it so.
        QTest::keyClick(opened, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == nullptr ||
                !opened->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(back.isEmpty());
        return;
    }

    QList<QWidget *> chain{first};
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *reached = QApplication::focusWidget();
        QVERIFY2(
            reached != nullptr && opened->isAncestorOf(reached),
            qPrintable(QStringLiteral("Tab left the window after %1").arg(NameOf(chain.last()))));
        if (reached == first) {
            break;
        }
        chain << reached;
    }
    QVERIFY2(chain.size() > 1, "Tab reaches a single control");

    QStringList names;
    QStringList backwards;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QWidget *from = chain[i];
        const QWidget *to = chain[(i + 1) % chain.size()];
        names << NameOf(from);
        if (!ReadsOnward(PlaceInStep(from, to), PlaceInStep(to, from))) {
            backwards << NameOf(from) + QStringLiteral(" -> ") + NameOf(to);
        }
    }
    QVERIFY2(backwards == back, qPrintable(QStringLiteral("%1 goes back at %2 (chain: %3)")
                                               .arg(window, backwards.join(QStringLiteral(", ")),
                                                    names.join(QLatin1Char(' ')))));
}

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
