#pragma once

#include <QByteArray>
#include <QList>

class QImage;

namespace hourvane {

// A Windows icon file (.ico) holding the square images, in the order given.
// Images up to 255 px are stored as 32-bit bitmaps with their alpha channel,
// as every version of Windows reads them; larger ones as PNG, as Windows
// stores its own 256 px icons. Nothing when an image is not square or
// larger than 256 px.
QByteArray IconFile(const QList<QImage> &images);

} // namespace hourvane
