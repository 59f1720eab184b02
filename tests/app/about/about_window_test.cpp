/*
 * Tests the About window by opening it the way a user does, through the main window's menu item,
 * with fakes standing in for the registry, program starting, file tests and links. Before each
 * test, init builds fresh fakes and windows, triggers the menu item and waits until About is
 * active, because the key tests send their keys to whichever widget has the focus. The tests then
 * drive the window by mouse, key or accessibility action, and read the result from the widgets,
 * the recorded messages and the fakes. Closing a window only posts its deletion, so tests that
 * expect it gone deliver that event themselves. cleanup removes whatever windows are left.
 */
#include "app/about/about_window.h"
#include "app/about/feedback_address.h"
#include "app/common/window_opener.h"
#include "app/resources/program_icon.h"
#include "app/services/os_services.h"
#include "app/shell/main_window.h"
#include "app/widgets/link_label.h"
#include "app/widgets/twips.h"
#include "platform/platform_fakes.h"
#include "support/recording_message_sink.h"
#include "support/window_checks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

// The About window's view of the system, all fakes: nothing is started and
// no mail opens.
class FakeOsServices final : public OsServices {
public:
    // The window under test reaches the fakes through these interface references, while the tests
    // use the public members below to prepare answers and to read what was recorded.
    RegistryReader &registry() override { return registry_; }
    ProgramStarter &programs() override { return programs_; }
    FileTest &files() override { return files_; }
    LinkOpener &links() override { return links_; }

    testing::FakeRegistry registry_;
    testing::FakeProgramStarter programs_;
    testing::FakeFileTest files_;
    testing::RecordingLinkOpener links_;
};

// Compared as a whole with what the sink recorded, so a change to the title, the text or the icon
// each fails the tests that use it.
const Message kUnavailable{QStringLiteral("Hourvane v2"),
                           QStringLiteral("System Information Is Unavailable At This Time"),
                           MessageIcon::None};

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and, for a test with data, around
    // every row, so no row sees the focus or the messages of another.
    void init();
    void cleanup();

    void opensCaptionedWithFocusOnOK();
    void isAFixedToolWindowWithoutOwnerCentred();
    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills the
    // table, the second runs once for each row. Renaming one without the other breaks the pair.
    void placesEveryControlAtItsTwips_data();
    void placesEveryControlAtItsTwips();
    void drawsTheSeparatorLinesToTheRightEdge();
    void showsTheAddressAsALinkAboveLabel2();
    void fitsEveryCaptionInItsControl();
    void tabsFromOKToTheIconToSystemInfoToTheAddress();
    void theIconShowsTheKeyboardFocus();
    void theDefaultButtonShowsTheKeyboardFocus();
    void theFocusedAddressOpensTheMailLinkByKey();
    void keys_data();
    void keys();
    void okButtonClosesAndDiscards();
    void systemInfoWithNothingRegisteredShowsTheMessage();
    void systemInfoStartsTheRegisteredTool();
    void clickingTheAddressOnceOpensTheMailLink();
    void aScreenReaderOpensTheMailLinkAsAClickDoes();
    void helpAboutTwiceGivesOneWindow();
    void showsTheProgramIcon();
    void programIconIsDrawnForEverySizeAndScale();
    void staysUsableAfterMainCloses();
    // Last: it runs the program's event loop until the program ends.
    void programEndsWithItsLastWindow();

private:
    // Finds a control by its object name and returns null when there is none. Most callers use the
    // result unchecked, so renaming a control in the window means changing the names here too.
    QWidget *control(const char *name) const;

    testing::RecordingMessageSink messages_;
    // Made anew by init. The old opener and services are replaced only after cleanup has deleted
    // the windows that were built with them.
    std::unique_ptr<WindowOpener> windows_;
    std::unique_ptr<FakeOsServices> os_;
    // A QPointer turns null when its window is deleted, by whatever path. The tests use that to
    // tell a discarded window from one merely hidden.
    QPointer<MainWindow> main_;
    QPointer<AboutWindow> about_;
};

void AboutWindowTest::init() {
    messages_.clear();
    windows_ = std::make_unique<WindowOpener>();
    os_ = std::make_unique<FakeOsServices>();
    main_ = new MainWindow({messages_, *windows_, *os_});
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    // Goes through the menu action instead of constructing AboutWindow, so the opener knows the
    // window and find can return it.
    main_->aboutItem()->trigger();
    about_ = windows_->find<AboutWindow>();
    // A failed check here returns from init, and Qt Test then skips the test function, which would
    // otherwise use a null window.
    QVERIFY(about_ != nullptr);
    // Until the window is active, QApplication::focusWidget() may be null or belong to the main
    // window, and the simulated keys would go astray.
    QVERIFY(QTest::qWaitForWindowActive(about_));
}

// The order matters: closing posts the deletion of windows set to delete on close, and no event
// loop runs here, so the event is delivered by hand. The deletes that follow catch a window that
// survived this; for one already gone the QPointer is null and delete does nothing.
void AboutWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete about_;
    delete main_;
}

QWidget *AboutWindowTest::control(const char *name) const {
    return about_->findChild<QWidget *>(QString::fromLatin1(name));
}

void AboutWindowTest::opensCaptionedWithFocusOnOK() {
    testing::SaveScreenshot(about_, QStringLiteral("about"));
    QCOMPARE(about_->windowTitle(), QStringLiteral("About Hourvane v2"));
    QCOMPARE(QApplication::focusWidget(), about_->okButton());
    QVERIFY(about_->okButton()->isDefault());
    QCOMPARE(about_->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(about_->sysInfoButton()->text(), QStringLiteral("&System Info..."));
    QCOMPARE(qobject_cast<QLabel *>(control("lblTitle"))->text(), QStringLiteral("Hourvane v2"));
    QCOMPARE(qobject_cast<QLabel *>(control("lblVersion"))->text(), QStringLiteral("Version 2.0"));
    QCOMPARE(qobject_cast<QLabel *>(control("Label2"))->text(),
             QStringLiteral("Send comments or feedback to"));
    QCOMPARE(about_->feedbackLink()->text(), QString::fromUtf8(kFeedbackAddress));
    const QFont title = control("lblTitle")->font();
    QCOMPARE(title.pointSizeF(), 13.5);
    QVERIFY(title.bold());
    QCOMPARE(control("lblTitle")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Opening the window must have no effect of its own: no message shown and no program started.
    QVERIFY(messages_.messages.isEmpty());
    QVERIFY(os_->programs_.started.empty());
}

void AboutWindowTest::isAFixedToolWindowWithoutOwnerCentred() {
    // Without a parent the window is not destroyed along with the main window, which
    // staysUsableAfterMainCloses depends on.
    QCOMPARE(about_->parentWidget(), nullptr);
    QVERIFY(!about_->isModal());
    // A tool window is kept out of the taskbar.
    QCOMPARE(about_->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = about_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // At 15 twips to a pixel, the rate at which the icon's 540 twips make 36 pixels, this is 382
    // by 167 pixels. Equal minimum and maximum sizes are what make the window fixed.
    const QSize client = ToPixels({0, 0, 5730, 2505}).size();
    QCOMPARE(about_->size(), client);
    QCOMPARE(about_->minimumSize(), client);
    QCOMPARE(about_->maximumSize(), client);
    // Centred before it is shown, when the border the system adds is not
    // known yet: off by at most that border.
    const QPoint offCentre =
        about_->frameGeometry().center() - about_->screen()->availableGeometry().center();
    // Half the border is the most the centre can shift, and one pixel more allows for rounding.
    // With a border 16 pixels wide in total, x may be off by 9.
    const QSize border = about_->frameGeometry().size() - about_->size();
    QVERIFY2(qAbs(offCentre.x()) <= border.width() / 2 + 1 &&
                 qAbs(offCentre.y()) <= border.height() / 2 + 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void AboutWindowTest::placesEveryControlAtItsTwips_data() {
    // The columns have to exist before the first row is added. The numbers in the rows are left,
    // top, width and height in twips.
    testing::AddPlaceColumns();
    const auto row = testing::AddPlaceRow;
    row("picIcon", 240, 240, 540, 540);
    row("lblTitle", 1050, 120, 3885, 405);
    row("lblVersion", 1080, 600, 1365, 225);
    row("Label2", 120, 960, 5415, 255);
    // Label3 overlaps Label2: it starts at 3480 while Label2 reaches to 120 + 5415 = 5535, at
    // nearly the same height. Which of the two lies on top therefore matters, and
    // showsTheAddressAsALinkAboveLabel2 checks it.
    row("Label3", 3480, 949, 2175, 255);
    row("cmdOK", 4245, 1560, 1260, 345);
    row("cmdSysInfo", 4260, 2040, 1245, 345);
}

void AboutWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(about_);
}

void AboutWindowTest::drawsTheSeparatorLinesToTheRightEdge() {
    const QImage image = about_->grab().toImage();
    struct Line {
        const char *name;
        int twipsTop;
        int pixels;
        QColor colour;
    };
    // A white line two pixels thick and a grey one a single pixel thick. Their tops are given in
    // twips but their thickness in pixels, so only the position goes through TwipsToPixels.
    for (const Line &line : {Line{"Line1(0)", 1320, 2, QColor(255, 255, 255)},
                             Line{"Line1(1)", 1440, 1, QColor(128, 128, 128)}}) {
        const QWidget *widget = control(line.name);
        QVERIFY2(widget != nullptr, line.name);
        QCOMPARE(widget->y(), TwipsToPixels(line.twipsTop));
        QCOMPARE(widget->height(), line.pixels);
        QCOMPARE(widget->x(), 0);
        // QRect::right() is the last column inside the rectangle, so a window 382 pixels wide
        // needs at least 381 here.
        QVERIFY2(widget->geometry().right() >= about_->width() - 1, line.name);
        // Samples the first, middle and last column on every row of the line, in the grabbed
        // picture, so something drawn over the line there is noticed as well as a wrong colour.
        for (const int x : {0, about_->width() / 2, about_->width() - 1}) {
            for (int y = widget->y(); y < widget->y() + line.pixels; ++y) {
                QCOMPARE(image.pixelColor(x, y), line.colour);
            }
        }
    }
}

void AboutWindowTest::showsTheAddressAsALinkAboveLabel2() {
    QLabel *link = about_->feedbackLink();
    QCOMPARE(link->toolTip(), QStringLiteral("Click Once"));
    const QFont font = link->font();
    QVERIFY(font.underline());
    QVERIFY(font.bold());
    QCOMPARE(font.pointSizeF(), 9.75);
    QCOMPARE(link->palette().color(QPalette::WindowText),
             about_->palette().color(QPalette::Highlight));
    // childAt returns the topmost child at a point. The link's centre also lies within Label2, so
    // this fails if Label2 is stacked above it.
    QCOMPARE(about_->childAt(link->geometry().center()), link);
}

void AboutWindowTest::fitsEveryCaptionInItsControl() {
    testing::VerifyCaptionsFit(about_);
}

void AboutWindowTest::tabsFromOKToTheIconToSystemInfoToTheAddress() {
    QStringList walk;
    // Four steps, one more than there are other stops, so that the last shows the focus coming
    // round to cmdOK again.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk, QStringList({"picIcon", "cmdSysInfo", "Label3", "cmdOK"}));
}

void AboutWindowTest::theIconShowsTheKeyboardFocus() {
    testing::VerifyTabbingOntoShowsTheFocus(about_->okButton(), about_->iconBox());
}

// OK, the default button, shows the focus when Tab comes round to it.
void AboutWindowTest::theDefaultButtonShowsTheKeyboardFocus() {
    testing::VerifyTabbingOntoShowsTheFocus(about_->feedbackLink(), about_->okButton());
}

void AboutWindowTest::theFocusedAddressOpensTheMailLinkByKey() {
    // From cmdOK, where init leaves the focus, three Tabs pass picIcon and cmdSysInfo and stop on
    // the address.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QLabel *link = about_->feedbackLink();
    QCOMPARE(QApplication::focusWidget(), link);
    // Drawn as a selection while it has the focus, as a link again after.
    testing::SaveScreenshot(about_, QStringLiteral("about-address-focused"));
    QVERIFY(link->autoFillBackground());
    QCOMPARE(link->palette().color(QPalette::WindowText),
             about_->palette().color(QPalette::HighlightedText));

    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Return);
    const std::string expected =
        std::string("mailto:") + kFeedbackAddress + "?subject=Hourvane%20v2%20Feedback";
    // Two equal entries, one for Space and one for Return. The window must still be visible
    // afterwards: had Return reached the default button, it would have closed.
    QCOMPARE(os_->links_.links, (std::vector<std::string>{expected, expected}));
    QVERIFY(about_->isVisible());
    QVERIFY(messages_.messages.isEmpty());

    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about_->okButton());
    QVERIFY(!link->autoFillBackground());
    QCOMPARE(link->palette().color(QPalette::WindowText),
             about_->palette().color(QPalette::Highlight));
}

void AboutWindowTest::keys_data() {
    QTest::addColumn<QList<int>>("route"); // keys that move the focus from cmdOK
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    const QList<int> none;
    const QList<int> toIcon{Qt::Key_Tab};
    const QList<int> toSysInfo{Qt::Key_Tab, Qt::Key_Tab};
    // Goes to cmdSysInfo and back. Return on picIcon must then still close the window, which shows
    // that cmdSysInfo does not stay the default button after it loses the focus.
    const QList<int> backToIcon{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab};
    const QList<int> toAddress{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab};
    QTest::newRow("Escape on cmdOK") << none << "cmdOK" << int(Qt::Key_Escape) << true;
    QTest::newRow("Escape on picIcon") << toIcon << "picIcon" << int(Qt::Key_Escape) << true;
    QTest::newRow("Escape on cmdSysInfo")
        << toSysInfo << "cmdSysInfo" << int(Qt::Key_Escape) << true;
    QTest::newRow("Return on cmdOK") << none << "cmdOK" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on cmdOK") << none << "cmdOK" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on picIcon") << toIcon << "picIcon" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on picIcon after cmdSysInfo")
        << backToIcon << "picIcon" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on cmdSysInfo")
        << toSysInfo << "cmdSysInfo" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on cmdSysInfo")
        << toSysInfo << "cmdSysInfo" << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape on Label3") << toAddress << "Label3" << int(Qt::Key_Escape) << true;
}

void AboutWindowTest::keys() {
    QFETCH(QList<int>, route);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    for (const int step : route) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(step));
    }
    // Confirms that the route ended where the row says, so a changed tab order fails here and not
    // as a puzzling result of the key.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // A closed window is deleted only when this event is delivered; without it about_ would still
    // be set in the rows that expect a close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(about_.isNull(), closes);
    // The opener has to forget the window too, or the next use of the menu item would look for one
    // that no longer exists.
    QCOMPARE(windows_->find<AboutWindow>() == nullptr, closes);
    if (closes) {
        QVERIFY(messages_.messages.isEmpty());
    } else {
        // StartSysInfo ran: with nothing registered it ends in its message.
        QCOMPARE(messages_.messages, QList<Message>{kUnavailable});
        QVERIFY(about_->isVisible());
    }
}

void AboutWindowTest::okButtonClosesAndDiscards() {
    QTest::mouseClick(about_->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about_.isNull());
    QVERIFY(main_->isVisible());
}

void AboutWindowTest::systemInfoWithNothingRegisteredShowsTheMessage() {
    QTest::mouseClick(about_->sysInfoButton(), Qt::LeftButton);
    QCOMPARE(messages_.messages, QList<Message>{kUnavailable});
    QVERIFY(os_->programs_.started.empty());
    QVERIFY(about_->isVisible());
    // Nothing of the system was asked for but read rights.
    QCOMPARE(os_->registry_.accessAsked, (std::vector<std::uint32_t>{0x20019u, 0x20019u}));
}

void AboutWindowTest::systemInfoStartsTheRegisteredTool() {
    const std::string tool =
        "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    // The registered value is the full path of the program, and the test expects exactly that
    // string to be started, with nothing appended.
    os_->registry_.setString("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", tool);
    os_->programs_.startable = {tool};
    QTest::mouseClick(about_->sysInfoButton(), Qt::LeftButton);
    QVERIFY(messages_.messages.isEmpty());
    QCOMPARE(os_->programs_.started, std::vector<std::string>{tool});
    // What was opened in the registry must match what was closed, so that no key is left open.
    QCOMPARE(os_->registry_.opened, os_->registry_.closed);
    QVERIFY(about_->isVisible());
}

void AboutWindowTest::clickingTheAddressOnceOpensTheMailLink() {
    // Label2 is plain text, and this point near its left end is clear of the address that covers
    // its right part. Neither this click nor the right click on the address may open a link.
    QTest::mouseClick(control("Label2"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(about_->feedbackLink(), Qt::RightButton);
    QVERIFY(os_->links_.links.empty());

    QTest::mouseClick(about_->feedbackLink(), Qt::LeftButton);
    const std::string expected =
        std::string("mailto:") + kFeedbackAddress + "?subject=Hourvane%20v2%20Feedback";
    QCOMPARE(os_->links_.links, std::vector<std::string>{expected});
    // The link is opened on behalf of the About window, identified by its native handle, and not
    // of the main window.
    QCOMPARE(os_->links_.owners, std::vector<NativeWindow>{NativeWindow{about_->winId()}});
    QCOMPARE(AboutWindow::mailLink(), QString::fromStdString(expected));
    QVERIFY(about_->isVisible());
    QVERIFY(messages_.messages.isEmpty());
}

void AboutWindowTest::aScreenReaderOpensTheMailLinkAsAClickDoes() {
    // Takes the path of assistive software, which calls the press action directly, so no mouse or
    // key event reaches the label.
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(about_->feedbackLink())->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    const std::string expected =
        std::string("mailto:") + kFeedbackAddress + "?subject=Hourvane%20v2%20Feedback";
    QCOMPARE(os_->links_.links, std::vector<std::string>{expected});
    QVERIFY(about_->isVisible());
}

void AboutWindowTest::helpAboutTwiceGivesOneWindow() {
    // Moves the focus off OK first. If the second use of the menu item rebuilt the window or reset
    // it, the focus would be back on OK and the check below would fail.
    about_->sysInfoButton()->setFocus();
    main_->activateWindow();
    main_->aboutItem()->trigger();
    QCOMPARE(windows_->find<AboutWindow>(), about_.data());
    // Counts the visible windows themselves, since find returns a single window and would not
    // reveal a second one. Each match adds true, that is 1.
    int shown = 0;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        shown += qobject_cast<const AboutWindow *>(window) != nullptr && window->isVisible();
    }
    QCOMPARE(shown, 1);
    QCOMPARE(about_->focusWidget(), about_->sysInfoButton());

    about_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about_.isNull());
    main_->aboutItem()->trigger();
    // A new window, no longer the one from init, and so it starts with the focus on OK. Storing it
    // in about_ also lets cleanup delete it.
    about_ = windows_->find<AboutWindow>();
    QVERIFY(about_ != nullptr);
    QVERIFY(about_->isVisible());
    QCOMPARE(about_->focusWidget(), about_->okButton());
}

void AboutWindowTest::showsTheProgramIcon() {
    QVERIFY(!about_->windowIcon().isNull());
    QWidget *picture = about_->iconBox();
    QCOMPARE(picture->size(), QSize(36, 36));
    const QImage drawn = picture->grab().toImage();
    // Brought to the format of the grabbed picture, so that a difference in pixel format alone
    // cannot make the colours differ.
    const QImage icon =
        ProgramIcon().pixmap(QSize(36, 36)).toImage().convertToFormat(drawn.format());
    // The clock's centre, at 44 of 64 across and down, is dark.
    const int centre = 36 * 44 / 64;
    // 36 * 44 / 64 is 24.75, cut to 24, so the pixel compared is (24, 24).
    QCOMPARE(drawn.pixelColor(centre, centre), icon.pixelColor(centre, centre));
    // Equality alone would also hold if both pictures were blank; requiring a dark pixel shows
    // that the clock was really drawn.
    QVERIFY(drawn.pixelColor(centre, centre).value() < 100);
}

void AboutWindowTest::programIconIsDrawnForEverySizeAndScale() {
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 36, 48, 256}) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size), scale);
            // The size asked for is in logical pixels, and the pixmap has to hold the device's: 36
            // at scale 1.5 gives 54.
            const int pixels = qRound(size * scale);
            QCOMPARE(pixmap.size(), QSize(pixels, pixels));
            QCOMPARE(pixmap.devicePixelRatio(), scale);
            QImage image = pixmap.toImage();
            // Drawn afresh at the device's pixels, not a smaller picture
            // scaled up: the same as the icon at that many plain pixels.
            image.setDevicePixelRatio(1.0);
            QCOMPARE(image, icon.pixmap(QSize(pixels, pixels), 1.0).toImage());
            // The top right corner must be fully transparent and the clock's centre fully opaque.
            // For 54 pixels the centre is 54 * 44 / 64, cut to 37.
            QCOMPARE(image.pixelColor(pixels - 1, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(pixels * 44 / 64, pixels * 44 / 64).alpha(), 255);
        }
    }
}

void AboutWindowTest::staysUsableAfterMainCloses() {
    main_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main_.isNull());
    QVERIFY(about_->isVisible());
    // Pressing the button, beyond checking that the window is visible, shows that it still reaches
    // the services and the message sink once the main window is deleted.
    QTest::mouseClick(about_->sysInfoButton(), Qt::LeftButton);
    QCOMPARE(messages_.messages, QList<Message>{kUnavailable});
}

void AboutWindowTest::programEndsWithItsLastWindow() {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Starts at a value no count can have, so the check for 0 fails if the timer's function never
    // ran.
    int closedAfterMain = -1;
    bool aboutOpenAfterMain = false;
    // Runs once exec has started the event loop. It may capture the locals by reference because
    // exec does not return to this function until the loop ends.
    QTimer::singleShot(0, this, [&] {
        main_->close();
        // Read between the two closes. Qt by itself lets only windows of type Qt::Window hold the
        // program open, and About is a Qt::Tool, so a count of 0 here shows that About holds it
        // open all the same.
        closedAfterMain = static_cast<int>(lastClosed.count());
        aboutOpenAfterMain = about_ && about_->isVisible();
        if (about_) {
            about_->close();
        }
    });
    // The last window's close asks for the end by an event posted for
    // later; should the program not end, this stops the loop so the test
    // fails.
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(2); });
    const int code = QApplication::exec();

    QCOMPARE(closedAfterMain, 0);
    QVERIFY(aboutOpenAfterMain);
    QCOMPARE(lastClosed.count(), 1);
    // A normal end returns 0, while the timer that stops a hanging loop makes exec return 2.
    QCOMPARE(code, 0);
}

// Creates the QApplication and runs the test slots in the order they are declared, which is what
// keeps programEndsWithItsLastWindow last.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
