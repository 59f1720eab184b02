#include "app/common/message_sink.h"
#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"
#include "program_windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

// What a message box was while it was shown.
struct ShownBox {
    QString title;
    const QWindow *transientParent = nullptr;
    int width = 0;
    QMargins frame; // the title bar and border the window system adds
    bool hadKeyboard = false;
};

// On X11, the window that the window manager has made active, as it tells
// every client in the root window's _NET_ACTIVE_WINDOW; read with xprop.
WId WindowManagersActiveWindow() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    xprop.waitForFinished();
    // "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x400015"
    return xprop.readAllStandardOutput().split('#').last().trimmed().toULongLong(nullptr, 16);
}

// Waits until the window has the keyboard, and on X11 until the window
// manager, too, knows it has: a window manager that has not yet taken in
// that the focus moved to a box has nothing to give back when it closes.
bool WaitForKeyboard(QWidget *window) {
    if (!QTest::qWaitForWindowActive(window)) {
        return false;
    }
    return QGuiApplication::platformName() != QLatin1String("xcb") ||
           QTest::qWaitFor([window] { return WindowManagersActiveWindow() == window->winId(); });
}

// Presses the button, and answers the message box that it opens with Enter
// once the box has the keyboard, as the user would.
ShownBox PressAndAnswer(QPushButton *button) {
    ShownBox shown;
    // Runs in the box's own event loop, while the press waits for the box.
    QTimer::singleShot(0, button, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return; // no box: the test fails on the empty title
        }
        const bool active = WaitForKeyboard(box);
        // The box lays itself out again, as Qt has it do whenever its layout
        // may have changed, for instance once the compositor has shown it.
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &relayout);
        const QWindow *handle = box->windowHandle();
        shown = {box->windowTitle(), handle->transientParent(), box->width(),
                 handle->frameMargins(), active};
        QTest::keyClick(box, Qt::Key_Return);
    });
    button->click();
    return shown;
}

// On Wayland Qt draws the title bar itself, with a 3-pixel border round the
// window and a 30-pixel bar. It centres the title, in the application font
// at 14 pixels, over the whole bar and shows it only as far as 5 pixels
// before the minimise button, the first of three 18-pixel buttons with 5
// pixels between them and 8 after the last.
constexpr QMargins kQtTitleBar{3, 30, 3, 3};

bool ShowsTitleWholeInQtsTitleBar(const ShownBox &shown) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const int title = QFontMetrics(font).horizontalAdvance(shown.title);
    const int outerWidth = shown.frame.left() + shown.width + shown.frame.right();
    const int minimiseLeft = outerWidth - (8 + 3 * 18 + 2 * 5);
    return (outerWidth + title) / 2 <= minimiseLeft - 5;
}

} // namespace

// The program's own message boxes, shown from its windows as the user meets
// them: each is the transient child of the window that shows it, whole in
// its title bar, and once it is closed that window has the keyboard again.
// Run offscreen and on real display servers: X11 managed by openbox, which
// gives the keyboard back to no utility window by itself, and a headless
// weston, where Qt draws the title bars.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsTheChildOfItsWindowWithItsTitleWhole_data();
    void opensAsTheChildOfItsWindowWithItsTitleWhole();
    void givesTheKeyboardBackToItsWindow_data();
    void givesTheKeyboardBackToItsWindow();
    void escapeClosesAboutAfterItsMessage();

private:
    void addWindowsAndButtons();
    // Fills in the row's field, if it has one, and finds its button.
    QPushButton *prepare(QWidget *window);

    BoxMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<MainWindow> main_;
};

void MessageBoxTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    // Without the system's services, System Info... finds no tool and says so.
    main_ = new MainWindow({messages_, *windows_});
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void MessageBoxTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
}

// A window, what is typed into one of its fields, and the button that then
// makes it show a message. "No Negative Values" is the shortest text of a
// box, so its box is the narrowest.
void MessageBoxTest::addWindowsAndButtons() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("Main, Convert of a negative value")
        << QStringLiteral("Main") << QStringLiteral("Text1") << QStringLiteral("-1")
        << QStringLiteral("Command9") << QStringLiteral("Reminder");
    QTest::newRow("Date, Analyze without a year")
        << QStringLiteral("Date") << QString() << QString() << QStringLiteral("Analyze")
        << QStringLiteral("Reminder");
    QTest::newRow("frmAbout, System Info... with no tool")
        << QStringLiteral("frmAbout") << QString() << QString() << QStringLiteral("cmdSysInfo")
        << QStringLiteral("Hourvane v2");
}

QPushButton *MessageBoxTest::prepare(QWidget *window) {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    if (!field.isEmpty()) {
        window->findChild<TextBox *>(field)->write(typed);
    }
    return window->findChild<QPushButton *>(button);
}

void MessageBoxTest::opensAsTheChildOfItsWindowWithItsTitleWhole_data() {
    addWindowsAndButtons();
}

void MessageBoxTest::opensAsTheChildOfItsWindowWithItsTitleWhole() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QWidget *opened = testing::OpenByMenu(*main_, window);
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    const ShownBox shown = PressAndAnswer(prepare(opened));

    QCOMPARE(shown.title, title);
    // The compositor or window manager keeps it over its window and may
    // place it there; where it puts it, a Wayland client cannot learn.
    QCOMPARE(shown.transientParent, opened->windowHandle());
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QCOMPARE(shown.frame, kQtTitleBar);
        QVERIFY2(ShowsTitleWholeInQtsTitleBar(shown),
                 qPrintable(QStringLiteral("\"%1\" is cut at a width of %2")
                                .arg(shown.title)
                                .arg(shown.width)));
    }
}

void MessageBoxTest::givesTheKeyboardBackToItsWindow_data() {
    addWindowsAndButtons();
}

void MessageBoxTest::givesTheKeyboardBackToItsWindow() {
    QFETCH(QString, window);
    QVERIFY(WaitForKeyboard(main_));
    QWidget *opened = testing::OpenByMenu(*main_, window);
    QVERIFY(WaitForKeyboard(opened));
    QPushButton *pressed = prepare(opened);
    pressed->setFocus();

    // The box took the keyboard from the window while it was shown.
    QVERIFY(PressAndAnswer(pressed).hadKeyboard);

    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(QApplication::activeWindow(), opened);
    QCOMPARE(QApplication::focusWidget(), pressed);
}

void MessageBoxTest::escapeClosesAboutAfterItsMessage() {
    QVERIFY(WaitForKeyboard(main_));
    const QPointer<QWidget> about = testing::OpenByMenu(*main_, QStringLiteral("frmAbout"));
    QVERIFY(WaitForKeyboard(about));
    auto *sysInfo = about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    sysInfo->setFocus();
    QVERIFY(PressAndAnswer(sysInfo).hadKeyboard);
    QVERIFY(QTest::qWaitForWindowActive(about));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    QVERIFY(main_->isVisible());
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
