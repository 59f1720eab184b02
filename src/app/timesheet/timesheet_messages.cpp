#include "app/timesheet/timesheet_messages.h"

#include "app/timesheet/timesheet_layout.h"

#include <QDir>

namespace hourvane {
namespace {

Message Warning(const QString &text) {
    return {QString::fromLatin1(timesheet_layout::kCaption), text, MessageIcon::Warning};
}

QString Shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Message SheetNotOpenedMessage(const QString &path, const QString &why) {
    return Warning(QStringLiteral("%1\ncould not be opened: %2.").arg(Shown(path), why));
}

Message SheetNotSavedMessage(const QString &path) {
    return Warning(QStringLiteral("%1\ncould not be written.").arg(Shown(path)));
}

} // namespace hourvane
