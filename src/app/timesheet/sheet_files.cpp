/*
 * Saves bytes through a QSaveFile, where commit() alone replaces the old file, and only after a
 * full write.
 */
#include "app/timesheet/sheet_files.h"

#include <QSaveFile>

namespace hourvane {

bool WriteWholeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace hourvane
