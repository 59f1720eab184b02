// A build tool: draws the program's vector icon as a square PNG of one size,
// for the program's own resources and for the desktop's icon theme, or as a
// Windows icon file holding several sizes, so the bitmaps are made afresh
// from the SVG at every build and never go stale.
//
//     hourvane_icon_png PICTURE.svg SIZE OUTPUT.png
//     hourvane_icon_png PICTURE.svg SIZE,SIZE,... OUTPUT.ico

#include "app/resources/icon_file.h"
#include "app/resources/icon_picture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

namespace {

constexpr int kLargestSize = 1024;
// Windows reads icon files of up to 256 px.
constexpr int kLargestIconFileSize = 256;

// The sizes of a comma-separated list, each from 1 to largest; nothing when
// one is not.
std::optional<QList<int>> ReadSizes(const QByteArray &text, int largest) {
    QList<int> sizes;
    for (const QByteArray &word : text.split(',')) {
        bool isNumber = false;
        const int size = word.toInt(&isNumber);
        if (!isNumber || size < 1 || size > largest) {
            return std::nullopt;
        }
        sizes.append(size);
    }
    return sizes;
}

bool WriteIconFile(QSvgRenderer &renderer, const QList<int> &sizes, const QString &path) {
    QList<QImage> images;
    for (const int size : sizes) {
        images.append(hourvane::DrawPicture(renderer, QSize(size, size)));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(hourvane::IconFile(images)) > 0 && file.flush();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s PICTURE.svg SIZE OUTPUT.png\n"
                     "       %s PICTURE.svg SIZE,SIZE,... OUTPUT.ico\n",
                     argv[0], argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool iconFile = output.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive);
    const int largest = iconFile ? kLargestIconFileSize : kLargestSize;
    const std::optional<QList<int>> sizes = ReadSizes(argv[2], largest);
    if (!sizes || (!iconFile && sizes->size() != 1)) {
        std::fprintf(stderr,
                     "%s: the size must be a number from 1 to %d (a list of them for .ico), "
                     "not '%s'\n",
                     argv[0], largest, argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the picture '%s'\n", argv[0], argv[1]);
        return 1;
    }
    const bool written =
        iconFile ? WriteIconFile(renderer, *sizes, output)
                 : hourvane::DrawPicture(renderer, QSize(sizes->front(), sizes->front()))
                       .save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
