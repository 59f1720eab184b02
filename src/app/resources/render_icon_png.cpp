// A build tool: draws the program's vector icon as a square PNG of one size,
// for the program's own resources and for the desktop's icon theme, so the
// bitmaps are made afresh from the SVG at every build and never go stale.
//
//     hourvane_icon_png PICTURE.svg SIZE OUTPUT.png

#include "app/resources/icon_picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kLargestSize = 1024;

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.svg SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > kLargestSize) {
        std::fprintf(stderr, "%s: the size must be a number from 1 to %d, not '%s'\n", argv[0],
                     kLargestSize, argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the picture '%s'\n", argv[0], argv[1]);
        return 1;
    }
    const QImage image = hourvane::DrawPicture(renderer, QSize(size, size));
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
