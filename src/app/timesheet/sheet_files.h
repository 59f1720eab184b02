#pragma once

#include <QByteArray>
#include <QString>

namespace hourvane {

// Writes the bytes as the whole file: to a temporary file first, which then
// replaces the file of that name at once, so that a sheet saved or exported
// is never left half written. False when it could not be written.
bool WriteWholeFile(const QString &path, const QByteArray &bytes);

} // namespace hourvane
