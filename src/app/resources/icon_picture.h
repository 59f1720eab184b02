#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace hourvane {

// The vector picture drawn whole into a square of the given size in device
// pixels, on a transparent ground. Every PNG of the program icon, those the
// program carries and those of the desktop's icon theme, is drawn by this,
// and the tests compare the program's bitmaps with it.
QImage DrawPicture(QSvgRenderer &renderer, const QSize &size);

} // namespace hourvane
