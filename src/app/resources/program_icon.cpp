#include "app/resources/program_icon.h"

#include "app/resources/icon_picture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace hourvane {
namespace {

// Renders the picture afresh for every size, rather than scaling one bitmap.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString &file)
        : renderer_(std::make_shared<QSvgRenderer>(file)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        renderer_->render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for the size in device pixels, scale being the device
    // pixel ratio they will be shown at.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = QPixmap::fromImage(DrawPicture(*renderer_, size));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }

    QString key() const override { return QStringLiteral("HourvaneSvg"); }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new SvgIconEngine(QStringLiteral(":/hourvane/hourvane.svg")));
}

} // namespace hourvane
