#include "app/common/window_opener.h"
#include "app/date/date_window.h"
#include "app/date/information_window.h"
#include "app/widgets/twips.h"
#include "support/recording_message_sink.h"
#include "support/window_checks.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace hourvane;

class InformationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnceFromTheHelpMenuOfDate();
    void outlivesTheDateWindow();
    void escapeClosesIt();
    void showsTheThreeFactsInItsFrame();
    void placesEveryControlAtItsTwips_data();
    void placesEveryControlAtItsTwips();
    void wrapsEveryFactWithinItsLabel();
    void hasAnIconOfItsOwn();

private:
    InformationWindow *openFromDate();
    int informationWindows() const;

    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    // Guarded because the window deletes itself once closed: the pointer then reads null instead
    // of dangling.
    QPointer<DateWindow> date_;
};

void InformationWindowTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    date_ = windows_->open<DateWindow>([this] { return new DateWindow({messages_, *windows_}); });
    QVERIFY(QTest::qWaitForWindowExposed(date_));
}

// Runs before the next init replaces the opener that the Date window was built with. Closing alone
// is not enough, since the deletes it queues need an explicit flush. The final delete covers a
// Date window that is still alive and does nothing when the pointer is already null.
void InformationWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete date_;
}

// Triggering the action runs its slots before returning, so the lookup needs no wait. It yields
// the window whether this call created it or it was open already.
InformationWindow *InformationWindowTest::openFromDate() {
    date_->informationItem()->trigger();
    return windows_->find<InformationWindow>();
}

// Counts from the application's own list rather than the opener's, so a duplicate the opener had
// lost track of would still show up. Hidden windows count too.
int InformationWindowTest::informationWindows() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return qobject_cast<const InformationWindow *>(w) != nullptr;
    }));
}

void InformationWindowTest::opensOnceFromTheHelpMenuOfDate() {
    InformationWindow *first = openFromDate();
    QVERIFY(first != nullptr);
    QVERIFY(first->isVisible());
    // A parent would destroy this window along with itself, which outlivesTheDateWindow rules out.
    QVERIFY(first->parentWidget() == nullptr);
    QCOMPARE(openFromDate(), first);
    QCOMPARE(informationWindows(), 1);
    testing::SaveScreenshot(first, QStringLiteral("information"));
}

void InformationWindowTest::outlivesTheDateWindow() {
    QPointer<InformationWindow> information = openFromDate();
    date_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(date_.isNull());
    QVERIFY(!information.isNull());
    QVERIFY(information->isVisible());

    // A new Date finds the one Information window already there.
    date_ = windows_->open<DateWindow>([this] { return new DateWindow({messages_, *windows_}); });
    QCOMPARE(openFromDate(), information.data());
    QCOMPARE(informationWindows(), 1);

    // The reverse order: closing Information must leave Date open.
    information->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(information.isNull());
    QVERIFY(date_->isVisible());
}

void InformationWindowTest::escapeClosesIt() {
    QPointer<InformationWindow> information = openFromDate();
    QApplication::setActiveWindow(information);
    QVERIFY(QTest::qWaitForWindowActive(information));
    // Nothing in it takes the focus: the keys go to the window itself.
    QTest::keyClick(information, Qt::Key_A);
    QVERIFY(information->isVisible());
    // Escape with a modifier must not close the window; only the plain key does.
    QTest::keyClick(information, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(information->isVisible());
    QTest::keyClick(information, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(information.isNull());
    QVERIFY(date_->isVisible());
}

void InformationWindowTest::showsTheThreeFactsInItsFrame() {
    const InformationWindow *information = openFromDate();
    QCOMPARE(information->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(information->size(), ToPixels({0, 0, 5055, 4950}).size());
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(information->minimumSize(), information->maximumSize());
    QVERIFY(!(information->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(information->windowFlags() & Qt::WindowMinimizeButtonHint);

    const auto *frame = information->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->title(), QStringLiteral("Facts About The Gregorian Calendar"));
    QCOMPARE(frame->font().styleHint(), QFont::Serif);
    QCOMPARE(frame->font().pointSizeF(), 12.0);
    QVERIFY(frame->font().bold() && frame->font().italic());

    QStringList facts;
    // Searching from the frame, not the window, also proves that the labels sit inside it. The
    // order of names fixes the order of the texts compared below.
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        const auto *label = frame->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(label != nullptr, name);
        QVERIFY2(label->wordWrap(), name);
        QCOMPARE(label->font().styleHint(), QFont::Serif);
        QCOMPARE(label->font().pointSizeF(), 14.25);
        QVERIFY(label->font().bold() && !label->font().italic());
        facts << label->text();
    }
    QCOMPARE(facts, QStringList({"It was fully implemented in 1583. Therefore, any year before "
                                 "that can only be calculated in theory.",
                                 "Months January, March, May, July, August, October and "
                                 "December have 31 days. All the rest have 30 days except "
                                 "February, which has either 28 or 29 days.",
                                 "This engine takes into account leap years and leap centuries "
                                 "for accuracy of analysis."}));
    // It takes no input.
    QVERIFY(information->findChildren<QWidget *>().size() == 4);
}

// Qt Test pairs this with the test of the same name by its _data suffix and runs that test once
// per row, with init and cleanup around each. Values are left, top, width and height in twips,
// 1440 to the inch: at 96 dots per inch, 120 twips are 8 pixels.
void InformationWindowTest::placesEveryControlAtItsTwips_data() {
    testing::AddPlaceColumns();
    testing::AddPlaceRow("Frame1", 120, 120, 4815, 4695);
    testing::AddPlaceRow("Label1", 240, 480, 4455, 1215);
    testing::AddPlaceRow("Label2", 240, 1680, 4455, 1695);
    testing::AddPlaceRow("Label3", 240, 3480, 4455, 1095);
}

void InformationWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(openFromDate());
}

void InformationWindowTest::wrapsEveryFactWithinItsLabel() {
    const InformationWindow *information = openFromDate();
    QVERIFY(testing::CaptionsThatDoNotFit(information).isEmpty());
    for (const QLabel *label : information->findChildren<QLabel *>()) {
        // The label's real width forces the same line breaks, while the height of 10000 merely
        // leaves ample room, so the result is the height the wrapped text needs.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 10000),
                                               Qt::TextWordWrap | Qt::AlignLeft, label->text());
        QVERIFY2(needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels of %3")
                                .arg(label->objectName())
                                .arg(needed.height())
                                .arg(label->height())));
    }
    const auto *frame = information->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    // The title does not wrap, so it must fit on one line with more than 16 pixels of the frame's
    // width to spare.
    QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width() - 16);
}

void InformationWindowTest::hasAnIconOfItsOwn() {
    const InformationWindow *information = openFromDate();
    const QIcon own = information->windowIcon();
    QVERIFY(!own.isNull());
    const QImage picture = own.pixmap(32, 32).toImage();
    // A window without an icon reports the application's, so a non-null icon proves little by
    // itself. Rendering each at 32 by 32 compares actual pixels, not icon handles.
    QVERIFY(picture != date_->windowIcon().pixmap(32, 32).toImage());
    QVERIFY(picture != QApplication::windowIcon().pixmap(32, 32).toImage());
}

QTEST_MAIN(InformationWindowTest)
#include "information_window_test.moc"
