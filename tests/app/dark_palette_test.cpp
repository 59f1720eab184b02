#include "app/about/about_window.h"
#include "app/calculator/calculator_panel.h"
#include "app/date/date_window.h"
#include "app/shell/main_window.h"
#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/timesheet/sheet_table.h"
#include "app/timesheet/timesheet_window.h"
#include "app/widgets/contrast.h"
#include "program_windows.h"
#include "support/shown_main.h"
#include "support/window_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace hourvane;

// Every window under a dark desktop theme: every text stands out from what
// lies behind it by at least 3:1, and nothing keeps a fixed colour made for
// a light window.
class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void contrastFollowsTheDefinition();
    void everyTextIsLegible_data();
    void everyTextIsLegible();
    void aboutSeparatorsFollowThePalette();
    void timeSumSeparatorStandsOut_data();
    void timeSumSeparatorStandsOut();

private:
    std::unique_ptr<testing::ShownMain> shown_;
};

namespace {

// qt6ct's "darker" colour scheme, the roles in QPalette's order, as a dark
// desktop hands it to every Qt program.
QPalette DarkerPalette() {
    const char *active[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947",
                            "#ffffff", "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0",
                            "#12608a", "#f9f9f9", "#0986d3", "#a70b06", "#5c5b5a"};
    const char *disabledChanges[][2] = {
        {"0", "#808080"}, {"6", "#808080"}, {"8", "#808080"}, {"13", "#808080"}};
    QPalette palette;
    for (int role = 0; role < int(std::size(active)); ++role) {
        palette.setColor(QPalette::ColorRole(role), QColor(QString::fromLatin1(active[role])));
    }
    for (const auto &change : disabledChanges) {
        palette.setColor(QPalette::Disabled, QPalette::ColorRole(QByteArray(change[0]).toInt()),
                         QColor(QString::fromLatin1(change[1])));
    }
    return palette;
}

// The colour that lies behind a control: its own background where it
// fills one, else that of the nearest ancestor that does, else the window's.
QColor Behind(const QWidget *control) {
    for (const QWidget *w = control; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) {
            return w->palette().color(w->backgroundRole());
        }
    }
    return control->palette().color(QPalette::Window);
}

struct Shown {
    QString name;
    QColor text;
    QColor background;
};

// Every text a control of the window shows, with its colour and what is
// behind it. Greyed-out (disabled) controls follow the theme's own
// convention for them and stay out.
QList<Shown> TextsOf(const QWidget *window) {
    QList<Shown> texts;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isEnabled()) {
            continue;
        }
        const QPalette &p = control->palette();
        if (const auto *label = qobject_cast<const QLabel *>(control);
            label != nullptr && !label->text().isEmpty()) {
            texts.push_back({label->objectName(), p.color(label->foregroundRole()), Behind(label)});
        } else if (qobject_cast<const QPushButton *>(control) != nullptr ||
                   qobject_cast<const QComboBox *>(control) != nullptr) {
            texts.push_back(
                {control->objectName(), p.color(QPalette::ButtonText), p.color(QPalette::Button)});
        } else if (qobject_cast<const QAbstractButton *>(control) != nullptr) {
            texts.push_back(
                {control->objectName(), p.color(QPalette::WindowText), Behind(control)});
        } else if (qobject_cast<const QLineEdit *>(control) != nullptr ||
                   qobject_cast<const QPlainTextEdit *>(control) != nullptr ||
                   qobject_cast<const QTableView *>(control) != nullptr) {
            texts.push_back(
                {control->objectName(), p.color(QPalette::Text), p.color(QPalette::Base)});
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(control);
                   frame != nullptr && !frame->title().isEmpty()) {
            texts.push_back({frame->objectName(), p.color(QPalette::WindowText), Behind(frame)});
        }
    }
    return texts;
}

} // namespace

void DarkPaletteTest::initTestCase() {
    QApplication::setPalette(DarkerPalette());
}

void DarkPaletteTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

void DarkPaletteTest::cleanup() {
    shown_.reset();
}

// The program's kept list and settings stay out of the next run.
void DarkPaletteTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

void DarkPaletteTest::contrastFollowsTheDefinition() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(QColor(0x22, 0x20, 0x20), QColor(0x22, 0x20, 0x20)), 1.0);
    // Black on qt6ct's dark window, the About title as it was.
    QVERIFY(qAbs(ContrastRatio(Qt::black, QColor(0x22, 0x20, 0x20)) - 1.29) < 0.01);
}

void DarkPaletteTest::everyTextIsLegible_data() {
    QTest::addColumn<QString>("window");
    for (const char *window :
         {"Main", "Date", "Information", "frmAbout", "TimeSum", "DateCalculation", "Timesheet"}) {
        QTest::newRow(window) << window;
    }
}

void DarkPaletteTest::everyTextIsLegible() {
    QFETCH(QString, window);
    MainWindow &main = shown_->window();
    // The calculator's sign in its three colours: none, an operation, and
    // the red "?" of a missing one.
    main.calculator()->calculateButton()->click();
    QWidget *opened = testing::OpenByMenu(main, window);
    QVERIFY(opened != nullptr);
    if (auto *date = qobject_cast<DateWindow *>(opened)) {
        testing::AnalyzeDate(*date, 0, 1, QStringLiteral("2000"));
    }
    if (auto *sum = qobject_cast<TimeSumWindow *>(opened)) {
        // Readings of both kinds beside the lines, drawn in the lines' colours.
        sum->durations()->setPlainText(QStringLiteral("1:30\n1,5h"));
    }
    if (auto *sheet = qobject_cast<TimesheetWindow *>(opened)) {
        // Rows of both kinds, the worked time and the mark, in the cells'
        // colours.
        sheet->sheet()->paste(QStringLiteral("\t22:30\t6:15\n\t25:00\t9:00\n"));
    }
    testing::SaveScreenshot(opened, window + QStringLiteral("-dark"));

    QStringList illegible;
    for (const Shown &text : TextsOf(opened)) {
        const double contrast = ContrastRatio(text.text, text.background);
        if (contrast < kLegibleContrast) {
            illegible << QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(text.name, text.text.name(), text.background.name())
                             .arg(contrast, 0, 'f', 2);
        }
    }
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QStringLiteral("; "))));
    if (window == QLatin1String("Main")) {
        main.calculator()->addButton()->click();
        const QLabel *sign = main.calculator()->sign();
        QVERIFY(ContrastRatio(sign->palette().color(QPalette::WindowText), Behind(sign)) >=
                kLegibleContrast);
    }
}

void DarkPaletteTest::aboutSeparatorsFollowThePalette() {
    auto *about = qobject_cast<AboutWindow *>(testing::OpenByMenu(shown_->window(), "frmAbout"));
    QVERIFY(about != nullptr);
    const QImage image = about->grab().toImage();
    const QPalette palette = QApplication::palette();
    for (const auto &[name, role] :
         {std::pair{"Line1(0)", QPalette::Light}, std::pair{"Line1(1)", QPalette::Mid}}) {
        const QWidget *line = about->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY(line != nullptr);
        QCOMPARE(image.pixelColor(about->width() / 2, line->y()), palette.color(role));
    }
}

void DarkPaletteTest::timeSumSeparatorStandsOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark theme") << QApplication::palette();
    // Light themes make the style's Mid too pale for a line on white.
    for (const char *style : {"Fusion", "Windows"}) {
        if (QStyle *light = QStyleFactory::create(QString::fromLatin1(style))) {
            QTest::newRow(style) << light->standardPalette();
            delete light;
        }
    }
}

// The line between the list and its readings, as drawn, stands out from the
// column it edges by 3:1.
void DarkPaletteTest::timeSumSeparatorStandsOut() {
    QFETCH(QPalette, palette);
    auto *sum = qobject_cast<TimeSumWindow *>(testing::OpenByMenu(shown_->window(), "TimeSum"));
    QVERIFY(sum != nullptr);
    sum->setPalette(palette);
    QWidget *column = sum->durations()->readingsColumn();
    const QImage image = column->grab().toImage();
    const QColor line = image.pixelColor(0, column->height() / 2);
    const QColor beside = image.pixelColor(column->width() / 2, column->height() / 2);
    const double contrast = ContrastRatio(line, beside);
    QVERIFY2(contrast >= kLegibleContrast, qPrintable(QStringLiteral("%1 on %2, %3:1")
                                                          .arg(line.name(), beside.name())
                                                          .arg(contrast, 0, 'f', 2)));
}

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
