#include "app/resources/program_icon.h"

#include "app/resources/icon_pixels.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace hourvane {
namespace {

// Reads the bitmap the build drew at that size. The format is named rather
// than guessed, so Qt's own PNG reader takes the file at once and no image
// plug-in is loaded to be asked first.
QImage ReadBitmap(int pixels) {
    QImageReader reader(QStringLiteral(":/hourvane/icons/%1.png").arg(pixels), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The bitmap drawn at that size, if the build drew one; otherwise the
// smallest of at least twice the size (or the largest): scaled down from
// twice the pixels, edges stay close to the vector art's.
int BitmapFor(int side) {
    if (std::binary_search(kIconPixels.begin(), kIconPixels.end(), side)) {
        return side;
    }
    const auto *larger = std::lower_bound(kIconPixels.begin(), kIconPixels.end(), 2 * side);
    return larger != kIconPixels.end() ? *larger : kIconPixels.back();
}

// The picture filling `size` device pixels.
QImage PictureAt(const QSize &size) {
    if (size.isEmpty()) {
        return {};
    }
    QImage image = ReadBitmap(BitmapFor(std::max(size.width(), size.height())));
    if (image.size() != size) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Hands out the build's bitmaps at the size and scale asked for.
class BitmapIconEngine final : public QIconEngine {
public:
    // Drawn one bitmap pixel to one device pixel.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect.topLeft(), scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for the size in device pixels, scale being the device
    // pixel ratio they will be shown at.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = QPixmap::fromImage(PictureAt(size));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new BitmapIconEngine(*this); }

    QString key() const override { return QStringLiteral("HourvaneBitmaps"); }
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new BitmapIconEngine);
}

} // namespace hourvane
