#include "app/resources/first_paint_icon.h"
#include "app/resources/icon_pixels.h"
#include "app/resources/program_icon.h"
#include "support/vector_icon.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <vector>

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

// What weston shows on its output, as weston-screenshooter takes it.
QImage WestonScreenshot() {
    const QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished() || shooter.exitCode() != 0) {
        qWarning("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
        return {};
    }
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return pictures.isEmpty()
               ? QImage()
               : QImage(folder.filePath(pictures.first())).convertToFormat(QImage::Format_RGB32);
}

// Whether the opaque pixels of `picture` are on `screen` somewhere, each of
// its colour channels within one step.
bool ShowsPicture(const QImage &screen, const QImage &picture) {
    struct Pixel {
        int x;
        int y;
        QRgb colour;
    };
    std::vector<Pixel> opaque;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255) {
                opaque.push_back({x, y, picture.pixel(x, y)});
            }
        }
    }
    if (opaque.empty()) {
        return false;
    }
    // The most colourful pixels first: the grey title bar and desktop have
    // none of them, so nearly every place fails at its first pixel.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Pixel &a, const Pixel &b) {
        return QColor(a.colour).hsvSaturation() > QColor(b.colour).hsvSaturation();
    });
    const auto matchesAt = [&](int left, int top) {
        return std::all_of(opaque.begin(), opaque.end(), [&](const Pixel &pixel) {
            const QRgb shown =
                reinterpret_cast<const QRgb *>(screen.constScanLine(top + pixel.y))[left + pixel.x];
            return ChannelDistance(shown | 0xff000000u, pixel.colour) <= 1;
        });
    };
    for (int top = 0; top + picture.height() <= screen.height(); ++top) {
        for (int left = 0; left + picture.width() <= screen.width(); ++left) {
            if (matchesAt(left, top)) {
                return true;
            }
        }
    }
    return false;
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
    void showsInTheTitleBarQtDraws();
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
    UseProgramIcon(window);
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

// On Wayland Qt draws the title bar into the window's own frames, and the
// window shown as the program shows its main window carries the icon there
// for good, with no repaint of the window to bring it. Qt 6.4's title bar
// shows it at 22 by 22 px.
void ProgramIconTest::showsInTheTitleBarQtDraws() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("Qt draws its own title bars on Wayland only");
    }
    QWidget window;
    window.resize(300, 100);
    UseProgramIcon(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage icon = Premultiplied(ProgramIcon().pixmap(QSize(22, 22), 1.0));
    // The first frame may reach weston a moment after the window is exposed;
    // a title bar that lacks the icon then never gains it.
    bool shown = false;
    for (int attempt = 0; attempt < 20 && !shown; ++attempt) {
        QTest::qWait(100);
        shown = ShowsPicture(WestonScreenshot(), icon);
    }
    QVERIFY2(shown, "weston shows no title bar with the icon");
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
