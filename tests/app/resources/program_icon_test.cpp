#include "app/resources/first_paint_icon.h"
#include "app/resources/icon_pixels.h"
#include "app/resources/program_icon.h"
#include "support/vector_icon.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <QtTest>
#include <algorithm>

using namespace hourvane;

namespace {

// Records, at the window's first paint, whether the application had a window
// icon yet.
class FirstPaintWatch final : public QObject {
public:
    bool painted = false;
    bool iconSetBeforePaint = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            iconSetBeforePaint = !QApplication::windowIcon().isNull();
        }
        return false;
    }
};

// The largest difference of one colour channel or alpha between the two.
int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

QImage Premultiplied(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void everyBitmapIsTheVectorArtAtItsSize_data();
    void everyBitmapIsTheVectorArtAtItsSize();
    void otherSizesAreScaledFromALargerBitmap_data();
    void otherSizesAreScaledFromALargerBitmap();
    void paintsOneBitmapPixelToOneDevicePixel_data();
    void paintsOneBitmapPixelToOneDevicePixel();
    void becomesEveryWindowsIconAfterTheFirstPaint();
};

void ProgramIconTest::everyBitmapIsTheVectorArtAtItsSize_data() {
    QTest::addColumn<int>("pixels");
    for (const int pixels : kIconPixels) {
        QTest::addRow("%d px", pixels) << pixels;
    }
}

// The bitmaps the program carries are the vector art drawn at their sizes,
// pixel for pixel.
void ProgramIconTest::everyBitmapIsTheVectorArtAtItsSize() {
    QFETCH(int, pixels);
    const QSize size(pixels, pixels);
    const QImage shown = Premultiplied(ProgramIcon().pixmap(size, 1.0));
    QCOMPARE(shown.size(), size);
    QCOMPARE(shown, testing::DrawVectorIcon(size));
}

void ProgramIconTest::otherSizesAreScaledFromALargerBitmap_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("between two bitmaps") << QSize(20, 20);
    QTest::newRow("scale 1.25 of 32 px") << QSize(40, 40);
    QTest::newRow("scale 1.25 of 128 px") << QSize(160, 160);
    QTest::newRow("beyond the largest") << QSize(600, 600);
    QTest::newRow("not square") << QSize(48, 24);
}

// A size the build drew no bitmap for still gets the whole picture at that
// size: close to the vector art drawn there, though not pixel for pixel.
void ProgramIconTest::otherSizesAreScaledFromALargerBitmap() {
    QFETCH(QSize, size);
    const QImage shown = Premultiplied(ProgramIcon().pixmap(size, 1.0));
    QCOMPARE(shown.size(), size);
    const QImage direct = testing::DrawVectorIcon(size);
    qint64 difference = 0;
    int compared = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb expected = direct.pixel(x, y);
            if (qAlpha(expected) == 255) {
                difference += ChannelDistance(shown.pixel(x, y), expected);
                ++compared;
            }
        }
    }
    QVERIFY(compared > size.width() * size.height() / 3);
    QVERIFY2(difference <= 6 * compared,
             qPrintable(QStringLiteral("mean difference %1").arg(double(difference) / compared)));
    QCOMPARE(qAlpha(shown.pixel(size.width() - 1, 0)), 0);
}

void ProgramIconTest::paintsOneBitmapPixelToOneDevicePixel_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

// Painted into a box of 36 by 36 (the About window's picture box), the icon
// fills the device pixels with the bitmap of that many pixels, unscaled.
void ProgramIconTest::paintsOneBitmapPixelToOneDevicePixel() {
    QFETCH(qreal, scale);
    const int pixels = qRound(36 * scale);
    QImage device(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(scale);
    device.fill(Qt::transparent);
    QPainter painter(&device);
    ProgramIcon().paint(&painter, QRect(0, 0, 36, 36));
    painter.end();
    device.setDevicePixelRatio(1.0);
    QCOMPARE(device, testing::DrawVectorIcon(QSize(pixels, pixels)));
}

// The icon is no part of a window's first paint: it is set for every window
// once the main window has painted, not before.
void ProgramIconTest::becomesEveryWindowsIconAfterTheFirstPaint() {
    QVERIFY(QApplication::windowIcon().isNull());
    QWidget window;
    window.resize(200, 100);
    UseProgramIconAfterFirstPaint(window);
    FirstPaintWatch watch;
    window.installEventFilter(&watch);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(watch.painted);
    QVERIFY(!watch.iconSetBeforePaint);
    const QSize size(32, 32);
    QCOMPARE(Premultiplied(QApplication::windowIcon().pixmap(size, 1.0)),
             Premultiplied(ProgramIcon().pixmap(size, 1.0)));
    QCOMPARE(Premultiplied(window.windowIcon().pixmap(size, 1.0)),
             Premultiplied(ProgramIcon().pixmap(size, 1.0)));
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
