/*
 * Loads the icon's SVG from the compiled-in resources and has DrawPicture paint it at the size.
 */
#include "support/vector_icon.h"

#include "app/resources/icon_picture.h"

#include <QSvgRenderer>

namespace hourvane::testing {

QImage DrawVectorIcon(const QSize &size) {
    QSvgRenderer renderer(QStringLiteral(":/hourvane/test/hourvane.svg"));
    return DrawPicture(renderer, size);
}

} // namespace hourvane::testing
