#include "app/shell/message_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace hourvane {

Message Reminder(const char *text) {
    return {QStringLiteral("Reminder"), QString::fromUtf8(text), MessageIcon::Warning};
}

void BoxMessageSink::show(QWidget *parent, const Message &message) {
    const auto icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

void BoxMessageSink::beep() {
    QApplication::beep();
}

} // namespace hourvane
