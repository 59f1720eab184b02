/*
 * Builds the warnings TimeSumWindow shows when the list or a text file cannot be read or written.
 * Each function only returns a Message; the window decides when to show it.
 */
#include "app/sum/sum_messages.h"

#include <QDir>

namespace hourvane {
namespace {

Message Warning(const QString &text) {
    return {QStringLiteral("Time Sum"), text, MessageIcon::Warning};
}

// On Windows C:/a/b.txt becomes C:\a\b.txt; where the separator is a slash, the path stays as it
// is.
QString Shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Message UnreadableListMessage(const UnreadableList &unreadable) {
    const QString why = QStringLiteral("The list saved last time could not be read: %1.")
                            .arg(Described(unreadable.problem));
    // An empty keptAs means the move aside failed, so the path named is the file's own.
    if (unreadable.keptAs.isEmpty()) {
        return Warning(why + QStringLiteral(" It could not be moved aside either, so it is left "
                                            "as it is, at\n%1\nand this list will not be saved "
                                            "there. The list starts empty.")
                                 .arg(Shown(unreadable.path)));
    }
    // The call to arg binds to the literal alone, so a percent sign in why is never taken for a
    // place marker.
    return Warning(why +
                   QStringLiteral(" It has been kept, unchanged, as\n%1\nThe list starts empty.")
                       .arg(Shown(unreadable.keptAs)));
}

Message NotKeptMessage(const QString &path) {
    return Warning(QStringLiteral("The list could not be saved for next time, to\n%1\nIt stays in "
                                  "this window; Save As... keeps it in a file of your choice.")
                       .arg(Shown(path)));
}

// Shown as closeEvent refuses the first close; closeRefused_ then lets the next one through,
// unless linesChanged has cleared it.
Message SeparateListMessage() {
    return Warning(QStringLiteral("This separate list is not saved for next time. Save As... "
                                  "keeps it in a file of your choice; closing the window again "
                                  "lets it go."));
}

Message NotOpenedMessage(const QString &path, TextFileProblem problem) {
    // Both arguments go in at once, so a path holding "%2" is not filled with the reason.
    return Warning(
        QStringLiteral("%1\ncould not be opened: %2.").arg(Shown(path), Described(problem)));
}

Message NotSavedMessage(const QString &path) {
    return Warning(QStringLiteral("%1\ncould not be written.").arg(Shown(path)));
}

} // namespace hourvane
