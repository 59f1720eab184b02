#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace hourvane {

// The vector picture drawn whole into a square of the given size in device
// pixels, on a transparent ground. The program's icon and the PNG files of
// the desktop's icon theme are both drawn by this, so they look the same.
QImage DrawPicture(QSvgRenderer &renderer, const QSize &size);

} // namespace hourvane
