#include "app/common/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace hourvane {
namespace {

constexpr const char *kLastFolderKey = "FileDialogs/lastFolder";

} // namespace

DialogFolder::DialogFolder(const QString &dataFolder)
    : settingsFile_(dataFolder.isEmpty()
                        ? QString()
                        : QDir(dataFolder).filePath(QStringLiteral("settings.ini"))) {}

QString DialogFolder::start() const {
    const QString last = settingsFile_.isEmpty() ? QString()
                                                 : QSettings(settingsFile_, QSettings::IniFormat)
                                                       .value(QString::fromLatin1(kLastFolderKey))
                                                       .toString();
    // A folder since removed, or a drive no longer there, would leave the
    // dialog to pick one of its own.
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return DocumentsFolder();
}

void DialogFolder::used(const QString &file) {
    if (settingsFile_.isEmpty()) {
        return;
    }
    // A settings file that cannot be written leaves the next dialog to open
    // in Documents, which is no reason to trouble the user.
    QSettings(settingsFile_, QSettings::IniFormat)
        .setValue(QString::fromLatin1(kLastFolderKey), QFileInfo(file).absolutePath());
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace hourvane
