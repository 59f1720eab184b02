/*
 * Shows messages as modal Qt boxes with a single OK button.
 */
#include "app/shell/message_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace hourvane {

Message Reminder(const char *text) {
    return {QStringLiteral("Reminder"), QString::fromUtf8(text), MessageIcon::Warning};
}

// The caller must destroy the box before its parent, which would otherwise delete it too.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const Message &message) {
    const auto icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    return std::make_unique<QMessageBox>(icon, message.title, message.text, QMessageBox::Ok,
                                         parent);
}

void BoxMessageSink::show(QWidget *parent, const Message &message) {
    // Blocks until the box is closed, which ReportRefusal counts on before it clears fields.
    MakeMessageBox(parent, message)->exec();
}

void BoxMessageSink::beep() {
    QApplication::beep();
}

} // namespace hourvane
