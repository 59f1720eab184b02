#include "app/calculator/calculator_panel.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/widgets/fonts.h"
#include "app/widgets/text_box.h"
#include "support/shown_main.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstdlib>

namespace hourvane {
namespace {

// The picture of the main window that the README shows, in the repository,
// and the copy of what the window shows now that a failed check leaves for
// whoever changed the window.
const QString kPicture = QStringLiteral(HOURVANE_README_PICTURE);
const QString kFreshCopy = QStringLiteral(HOURVANE_README_PICTURE_COPY);

// Raster blending may round a channel one or two steps apart between
// processors; a changed caption, field or colour moves far more than this.
constexpr int kChannelTolerance = 8;

int LargestChannelDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

} // namespace

// The README's picture of the main window is the window as it stands: each
// tool with a result, as a new user would first try them.
class ReadmePictureTest : public QObject {
    Q_OBJECT

private slots:
    // The menu bar is drawn in the desktop's font, which differs from machine
    // to machine (fontconfig's sans-serif is DejaVu Sans where it is
    // installed, and a fixed-pitch Liberation face where the Liberation faces
    // are all there is); the picture shows it in the layout's sans face.
    void initTestCase() { QApplication::setFont(MakeFont({Face::Sans, 9})); }

    void pictureShowsTheWindowAsItIs() {
        testing::ShownMain shown;
        MainWindow &main = shown.window();
        CalculatorPanel *calculator = main.calculator();
        testing::TypeInto(calculator->firstHours(), QStringLiteral("1"));
        testing::TypeInto(calculator->firstMinutes(), QStringLiteral("30"));
        testing::TypeInto(calculator->firstSeconds(), QStringLiteral("45"));
        calculator->addButton()->click();
        testing::TypeInto(calculator->secondHours(), QStringLiteral("2"));
        testing::TypeInto(calculator->secondMinutes(), QStringLiteral("45"));
        testing::TypeInto(calculator->secondSeconds(), QStringLiteral("30"));
        calculator->calculateButton()->click();

        ConverterPanel *converter = main.converter();
        testing::TypeInto(converter->decimalField(), QStringLiteral("2.2583"));
        converter->hoursOption()->setChecked(true);
        converter->convertButton()->click();

        CreatorPanel *creator = main.creator();
        testing::TypeInto(creator->hoursField(), QStringLiteral("4"));
        testing::TypeInto(creator->minutesField(), QStringLiteral("16"));
        testing::TypeInto(creator->secondsField(), QStringLiteral("15"));
        creator->hoursOption()->setChecked(true);
        creator->convertButton()->click();
        QVERIFY(shown.messages.messages.isEmpty());

        // No field keeps a blinking caret in the picture.
        calculator->calculateButton()->setFocus();
        const QImage now = main.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QImage kept = QImage(kPicture).convertToFormat(QImage::Format_RGB32);
        const bool same = kept.size() == now.size() &&
                          LargestChannelDifference(kept, now) <= kChannelTolerance;
        if (!same) {
            QDir().mkpath(QFileInfo(kFreshCopy).path());
            now.save(kFreshCopy);
            QFAIL(qPrintable(QStringLiteral("%1 no longer shows the main window as it is: "
                                            "review %2 and copy it there")
                                 .arg(kPicture, kFreshCopy)));
        }
    }
};

} // namespace hourvane

QTEST_MAIN(hourvane::ReadmePictureTest)
#include "readme_picture_test.moc"
