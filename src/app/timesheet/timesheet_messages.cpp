/*
 * Builds the warnings about sheet files: each function works a path, and where there is one the
 * reason, into its text and returns a Message, which the caller shows. One helper gives them all
 * the window's caption and the warning icon.
 */
#include "app/timesheet/timesheet_messages.h"

#include "app/timesheet/timesheet_layout.h"

#include <QDir>

namespace hourvane {
namespace {

Message Warning(const QString &text) {
    return {QString::fromLatin1(timesheet_layout::kCaption), text, MessageIcon::Warning};
}

// On Windows C:/work/week.txt is shown as C:\work\week.txt; where the separator is already a slash
// the path stays as it is.
QString Shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Message UnreadableSheetMessage(const UnreadableSheet &unreadable) {
    const QString why = QStringLiteral("The sheet saved last time could not be read: %1.")
                            .arg(Described(unreadable.problem));
    if (unreadable.keptAs.isEmpty()) {
        // The path goes into the second text alone, before the two are joined, so a percent sign
        // in the reason is never taken for a place marker.
        return Warning(why + QStringLiteral(" It could not be moved aside either, so it is left "
                                            "as it is, at\n%1\nand this sheet will not be saved "
                                            "there. The sheet starts empty.")
                                 .arg(Shown(unreadable.path)));
    }
    return Warning(why +
                   QStringLiteral(" It has been kept, unchanged, as\n%1\nThe sheet starts empty.")
                       .arg(Shown(unreadable.keptAs)));
}

Message SheetNotKeptMessage(const QString &path) {
    return Warning(QStringLiteral("The sheet could not be saved for next time, to\n%1\nIt stays "
                                  "in this window; Save As... keeps it in a file of your choice.")
                       .arg(Shown(path)));
}

Message SheetNotOpenedMessage(const QString &path, const QString &why) {
    // Both go in by one call: filled in one after the other, a path that holds %2 would swallow
    // the reason.
    return Warning(QStringLiteral("%1\ncould not be opened: %2.").arg(Shown(path), why));
}

Message SheetNotSavedMessage(const QString &path) {
    return Warning(QStringLiteral("%1\ncould not be written.").arg(Shown(path)));
}

} // namespace hourvane
