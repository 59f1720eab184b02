#pragma once

#include <QByteArray>
#include <QString>

namespace hourvane::testing {

// The bytes of the file at `path`, or "(unreadable)", which a failed
// comparison then shows.
QByteArray FileBytes(const QString &path);

// Writes `bytes` as the whole file at `path`; false when it could not.
bool WriteBytes(const QString &path, const QByteArray &bytes);

} // namespace hourvane::testing
