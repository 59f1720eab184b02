#include "app/common/message_sink.h"
#include "support/recording_message_sink.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

// The accessible events sent while it lives; it stands in for the screen
// reader's end of the accessibility bridge. Qt sends events only while
// accessibility is on, which a platform switches on when a screen reader
// asks; here the test does, through the platform's own switch.
class AccessibleEventLog {
public:
    AccessibleEventLog() {
        QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (platform == nullptr) {
            qFatal("this platform has no accessibility");
        }
        platform->setActive(true);
        log_ = this;
        previous_ = QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    }
    ~AccessibleEventLog() {
        QAccessible::installUpdateHandler(previous_);
        log_ = nullptr;
    }
    AccessibleEventLog(const AccessibleEventLog &) = delete;
    AccessibleEventLog &operator=(const AccessibleEventLog &) = delete;

    // The objects an alert was announced for, in order.
    QList<QObject *> alerts;

private:
    static void record(QAccessibleEvent *event) {
        if (log_ != nullptr && event->type() == QAccessible::Alert) {
            log_->alerts.append(event->object());
        }
    }

    static inline AccessibleEventLog *log_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

// The program's message boxes reach a screen reader as alerts, read out as
// soon as they appear.
class MessageAlertTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesAreAnnouncedAsAlerts_data();
    void messageBoxesAreAnnouncedAsAlerts();
};

void MessageAlertTest::messageBoxesAreAnnouncedAsAlerts_data() {
    QTest::addColumn<Message>("message");
    QTest::newRow("a refusal, with the warning icon")
        << Reminder("Enter A Value To Be Multiplied With");
    QTest::newRow("the About window's message, without icon") << Message{
        QStringLiteral("Hourvane v2"),
        QStringLiteral("System Information Is Unavailable At This Time"), MessageIcon::None};
}

void MessageAlertTest::messageBoxesAreAnnouncedAsAlerts() {
    QFETCH(Message, message);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    AccessibleEventLog events;
    // The very box the program shows, opened without blocking the test.
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(&window, message);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(events.alerts, QList<QObject *>{box.get()});

    QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(box.get());
    QCOMPARE(announced->text(QAccessible::Name), message.title);
    QVERIFY2(announced->text(QAccessible::Value).contains(message.text) ||
                 announced->text(QAccessible::Description).contains(message.text),
             qPrintable(message.text));

    box->button(QMessageBox::Ok)->click();
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(MessageAlertTest)
#include "message_alert_test.moc"
