#include "app/about/about_window.h"
#include "app/date/date_window.h"
#include "app/date/information_window.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "program_windows.h"
#include "support/shown_main.h"
#include "support/vector_icon.h"
#include "support/window_checks.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

// The scale this run was started with (QT_SCALE_FACTOR, 2 in the test run).
qreal ScaleFactor() {
    bool isNumber = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return isNumber ? scale : 1.0;
}

// The largest difference of one colour channel between the two.
int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// Every window on a screen of twice the pixel density: the same layout in
// device-independent pixels, so twice the size in device pixels, every
// caption still fitting, and the icon drawn afresh at the finer pixels.
class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void runsAtTheScaleAsked();
    void everyWindowIsScaledWholeWithItsCaptionsFitting_data();
    void everyWindowIsScaledWholeWithItsCaptionsFitting();
    void aboutIconIsDrawnAtTheDevicePixels();

private:
    QWidget *open(const QString &window);

    std::unique_ptr<testing::ShownMain> shown_;
};

void HighDpiTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

void HighDpiTest::cleanup() {
    shown_.reset();
}

// The program's kept list and settings stay out of the next run.
void HighDpiTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

QWidget *HighDpiTest::open(const QString &window) {
    QWidget *opened = testing::OpenByMenu(shown_->window(), window);
    if (auto *date = qobject_cast<DateWindow *>(opened)) {
        // 31 December 2000 fills the grid to its sixth row.
        testing::AnalyzeDate(*date, 30, 11, QStringLiteral("2000"));
    }
    return opened;
}

void HighDpiTest::runsAtTheScaleAsked() {
    QVERIFY2(ScaleFactor() == 2.0, "run this test with QT_SCALE_FACTOR=2");
    QCOMPARE(shown_->window().windowHandle()->devicePixelRatio(), 2.0);
}

void HighDpiTest::everyWindowIsScaledWholeWithItsCaptionsFitting_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientTwips"); // the client area of the layout
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("Main") << "Main" << QSize(9795, 3975) << "main@2x";
    QTest::newRow("Date") << "Date" << QSize(8775, 3975) << "date-analysis@2x";
    QTest::newRow("Information") << "Information" << QSize(5055, 4950) << "information@2x";
    QTest::newRow("frmAbout") << "frmAbout" << QSize(5730, 2505) << "about@2x";
    // Resizable; it opens at its start size.
    QTest::newRow("TimeSum") << "TimeSum" << QSize(8100, 7200) << "time-sum@2x";
    QTest::newRow("DateCalculation")
        << "DateCalculation" << QSize(8775, 6675) << "date-calculation@2x";
    QTest::newRow("Timesheet") << "Timesheet" << QSize(10500, 9000) << "timesheet@2x";
}

void HighDpiTest::everyWindowIsScaledWholeWithItsCaptionsFitting() {
    QFETCH(QString, window);
    QFETCH(QSize, clientTwips);
    QFETCH(QString, screenshot);
    QWidget *opened = open(window);
    QVERIFY2(opened != nullptr, qPrintable(window));
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const qreal scale = ScaleFactor();
    QCOMPARE(opened->windowHandle()->devicePixelRatio(), scale);

    // The same layout as at scale 1: the client area keeps its size in
    // device-independent pixels, laid out from the same twips.
    const auto *mainWindow = qobject_cast<QMainWindow *>(opened);
    const QWidget *client = mainWindow != nullptr ? mainWindow->centralWidget() : opened;
    QCOMPARE(client->size(), ToPixels({0, 0, clientTwips.width(), clientTwips.height()}).size());
    if (mainWindow != nullptr) {
        QCOMPARE(opened->height(), client->height() + mainWindow->menuBar()->height());
    }

    // Drawn at twice the pixels, whole.
    const QPixmap picture = opened->grab();
    QCOMPARE(picture.devicePixelRatio(), scale);
    QCOMPARE(picture.size(), opened->size() * scale);

    const QStringList misfits = testing::CaptionsThatDoNotFit(opened);
    QVERIFY2(misfits.isEmpty(),
             qPrintable(window + QStringLiteral(": ") + misfits.join(QStringLiteral(", "))));
    testing::SaveScreenshot(opened, screenshot);
}

// The picture box draws the vector icon at the screen's pixels: the same as
// the picture drawn directly at that many pixels, not a smaller one enlarged.
void HighDpiTest::aboutIconIsDrawnAtTheDevicePixels() {
    auto *about = qobject_cast<AboutWindow *>(open(QStringLiteral("frmAbout")));
    QVERIFY(about != nullptr);
    QWidget *iconBox = about->iconBox();
    QImage shown = iconBox->grab().toImage();
    const QSize devicePixels = iconBox->size() * ScaleFactor();
    QCOMPARE(shown.size(), devicePixels);
    shown = shown.convertToFormat(QImage::Format_ARGB32);

    const QImage direct =
        testing::DrawVectorIcon(devicePixels).convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            const QRgb expected = direct.pixel(x, y);
            if (qAlpha(expected) != 255) {
                continue; // edges blend with the window behind
            }
            ++compared;
            QVERIFY2(ChannelDistance(shown.pixel(x, y), expected) <= 8,
                     qPrintable(QStringLiteral("pixel %1, %2: %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shown.pixel(x, y), 8, 16)
                                    .arg(expected, 8, 16)));
        }
    }
    QVERIFY(compared > devicePixels.width() * devicePixels.height() / 2);
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
