/*
 * Reads and writes whole files for tests; a short write counts as failure, and a failed open reads
 * as marker text.
 */
#include "support/files.h"

#include <QFile>

namespace hourvane::testing {

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hourvane::testing
