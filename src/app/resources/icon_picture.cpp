/*
 * Rasterises an SVG through QPainter into a premultiplied ARGB image, cleared first because a new
 * QImage holds uninitialised pixels.
 */
#include "app/resources/icon_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace hourvane {

QImage DrawPicture(QSvgRenderer &renderer, const QSize &size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace hourvane
