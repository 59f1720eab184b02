#include "app/resources/icon_file.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <cstdint>

namespace hourvane {
namespace {

constexpr int kLargestSide = 256;
// Sizes from this one on are stored as PNG.
constexpr int kPngSide = 256;

void Append16(QByteArray &out, std::uint16_t value) {
    const std::uint16_t little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void Append32(QByteArray &out, std::uint32_t value) {
    const std::uint32_t little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// A bitmap as an icon resource holds it: its header (with twice the height,
// for the colour rows and the mask rows), the colour rows bottom-up as blue,
// green, red and alpha, and a mask of one bit a pixel that alpha makes
// redundant, all zero.
QByteArray BitmapEntry(const QImage &image) {
    const QImage colours = image.convertToFormat(QImage::Format_ARGB32);
    const int side = colours.width();
    const int maskRowBytes = ((side + 31) / 32) * 4;
    QByteArray out;
    Append32(out, 40); // BITMAPINFOHEADER
    Append32(out, static_cast<std::uint32_t>(side));
    Append32(out, static_cast<std::uint32_t>(2 * side));
    Append16(out, 1);  // planes
    Append16(out, 32); // bits a pixel
    Append32(out, 0);  // BI_RGB
    Append32(out, static_cast<std::uint32_t>(side * side * 4 + side * maskRowBytes));
    for (int i = 0; i < 4; ++i) {
        Append32(out, 0); // resolution and palette: none
    }
    for (int y = side - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(colours.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            Append32(out, row[x]);
        }
    }
    out.append(side * maskRowBytes, '\0');
    return out;
}

QByteArray PngEntry(const QImage &image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

QByteArray IconFile(const QList<QImage> &images) {
    QList<QByteArray> entries;
    for (const QImage &image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > kLargestSide) {
            return {};
        }
        entries.append(image.width() >= kPngSide ? PngEntry(image) : BitmapEntry(image));
    }
    constexpr int kHeaderSize = 6;
    constexpr int kEntrySize = 16;
    QByteArray out;
    Append16(out, 0); // reserved
    Append16(out, 1); // an icon, not a cursor
    Append16(out, static_cast<std::uint16_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(kHeaderSize + kEntrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 px is written as 0.
        const auto side = static_cast<char>(images[i].width() % kLargestSide);
        out.append(side);
        out.append(side);
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        Append16(out, 1); // planes
        Append16(out, 32);
        Append32(out, static_cast<std::uint32_t>(entries[i].size()));
        Append32(out, offset);
        offset += static_cast<std::uint32_t>(entries[i].size());
    }
    for (const QByteArray &entry : entries) {
        out.append(entry);
    }
    return out;
}

} // namespace hourvane
