#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/sum/sum_layout.h"
#include "app/sum/time_sum_window.h"
#include "app/timesheet/timesheet_layout.h"
#include "app/widgets/twips.h"
#include "program_windows.h"
#include "support/recording_message_sink.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace hourvane;

// Every window opens at the client size of its layout, whatever the window
// system, and the user cannot resize it: the window system is told a fixed
// size and offered no maximise button. The Time Sum and the Timesheet alone,
// which hold long lists, open at their start size and may be resized down to
// their least. Run on the offscreen
// platform and again on real display servers, X11 and Wayland, where the window system has a say.
// Where a window appears is the window system's choice there and is not looked at: a Wayland client
// cannot even learn it.
class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyWindowOpensAtItsClientSizeAndKeepsIt_data();
    void everyWindowOpensAtItsClientSizeAndKeepsIt();
    void timeSumOpensAtItsStartSizeAndResizesDownToItsLeast();
    void timesheetOpensAtItsStartSizeAndResizesDownToItsLeast();

private:
    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<MainWindow> main_;
};

void WindowSizeTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    main_ = new MainWindow({messages_, *windows_});
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void WindowSizeTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
}

// The program's kept list and settings stay out of the next run.
void WindowSizeTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

void WindowSizeTest::everyWindowOpensAtItsClientSizeAndKeepsIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientTwips"); // the client area of the layout
    QTest::newRow("Main") << "Main" << QSize(9795, 3975);
    QTest::newRow("Date") << "Date" << QSize(8775, 3975);
    QTest::newRow("Information") << "Information" << QSize(5055, 4950);
    QTest::newRow("frmAbout") << "frmAbout" << QSize(5730, 2505);
    QTest::newRow("DateCalculation") << "DateCalculation" << QSize(8775, 6675);
}

void WindowSizeTest::everyWindowOpensAtItsClientSizeAndKeepsIt() {
    QFETCH(QString, window);
    QFETCH(QSize, clientTwips);
    QWidget *opened = testing::OpenByMenu(*main_, window);
    QVERIFY2(opened != nullptr, qPrintable(window));
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    // The client area, below the menu bar where the window has one.
    const auto *mainWindow = qobject_cast<QMainWindow *>(opened);
    const QWidget *client = mainWindow != nullptr ? mainWindow->centralWidget() : opened;
    QCOMPARE(client->size(), ToPixels({0, 0, clientTwips.width(), clientTwips.height()}).size());
    if (mainWindow != nullptr) {
        QCOMPARE(client->y(), mainWindow->menuBar()->geometry().bottom() + 1);
        QCOMPARE(opened->height(), mainWindow->menuBar()->height() + client->height());
    }

    // Fixed: the window system got the size it was asked for, and it is both
    // the least and the most the window may take.
    const QWindow *handle = opened->windowHandle();
    QCOMPARE(handle->size(), opened->size());
    QCOMPARE(handle->minimumSize(), opened->size());
    QCOMPARE(handle->maximumSize(), opened->size());
    QVERIFY(!(opened->windowFlags() & Qt::WindowMaximizeButtonHint));

    // Asked to maximise, as the maximise button of Qt's own title bar on
    // Wayland asks, the window stays as it is, and the program goes on.
    const QSize size = opened->size();
    QWindow *shown = opened->windowHandle();
    shown->setWindowStates(shown->windowStates() | Qt::WindowMaximized);
    // Long enough for a compositor to answer twice and the window to follow.
    QTest::qWait(300);
    QVERIFY(!shown->windowStates().testFlag(Qt::WindowMaximized));
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->size(), size);
    QCOMPARE(shown->size(), size);
}

void WindowSizeTest::timeSumOpensAtItsStartSizeAndResizesDownToItsLeast() {
    QWidget *opened = testing::OpenByMenu(*main_, QStringLiteral("TimeSum"));
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QSize start = ToPixels(sum_layout::kStartClient).size();
    const QSize least = ToPixels(sum_layout::kLeastClient).size();
    QCOMPARE(opened->size(), start);
    QCOMPARE(opened->windowHandle()->size(), start);
    // The window system is told the least size and no most.
    QCOMPARE(opened->windowHandle()->minimumSize(), least);
    QVERIFY(opened->windowHandle()->maximumSize().width() > start.width());
    QVERIFY(opened->windowHandle()->maximumSize().height() > start.height());

    const QSize larger = start + QSize(120, 90);
    opened->resize(larger);
    QTRY_COMPARE(opened->windowHandle()->size(), larger);
    opened->resize(least - QSize(50, 50));
    QTRY_COMPARE(opened->windowHandle()->size(), least);
    QCOMPARE(opened->size(), least);
}

void WindowSizeTest::timesheetOpensAtItsStartSizeAndResizesDownToItsLeast() {
    QWidget *opened = testing::OpenByMenu(*main_, QStringLiteral("Timesheet"));
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QSize start = ToPixels(timesheet_layout::kStartClient).size();
    const QSize least = ToPixels(timesheet_layout::kLeastClient).size();
    QCOMPARE(opened->size(), start);
    QCOMPARE(opened->windowHandle()->minimumSize(), least);
    QVERIFY(opened->windowHandle()->maximumSize().width() > start.width());
    QVERIFY(opened->windowHandle()->maximumSize().height() > start.height());
    opened->resize(least - QSize(50, 50));
    QTRY_COMPARE(opened->windowHandle()->size(), least);
    QCOMPARE(opened->size(), least);
}

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
