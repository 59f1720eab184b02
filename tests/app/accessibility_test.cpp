#include "accessible_tree.h"
#include "app/about/about_window.h"
#include "app/about/feedback_address.h"
#include "app/calculator/calculator_panel.h"
#include "app/date/date_window.h"
#include "app/date/information_window.h"
#include "app/date/signal_light.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/shell/main_window.h"
#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/widgets/link_label.h"
#include "app/widgets/text_box.h"
#include "program_windows.h"
#include "support/shown_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace hourvane;

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyControlHasASpokenName_data();
    void everyControlHasASpokenName();
    void speaksNamesAPersonUnderstands_data();
    void speaksNamesAPersonUnderstands();
    void signSpeaksTheChosenOperation_data();
    void signSpeaksTheChosenOperation();
    void lightsSpeakWhetherTheyAreOn_data();
    void lightsSpeakWhetherTheyAreOn();
    void calendarCellSpeaksItsWeekdayAndShowsItsDay();
    void dropDownListsSpeakTheirLabelAndTheirChoice_data();
    void dropDownListsSpeakTheirLabelAndTheirChoice();
    void controlsHaveTheRolesScreenReadersExpect_data();
    void controlsHaveTheRolesScreenReadersExpect();
    void feedbackAddressIsALinkNamedForWhatItDoes();
    void decorationStaysOutOfTheTree();
    void hiddenAndCoveredControlsAreNotShowing();
    void opensEveryWindowFromTheKeyboard();

private:
    QWidget *open(const QString &window);
    DateWindow *openDate();

    std::unique_ptr<testing::ShownMain> shown_;
};

void AccessibilityTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

void AccessibilityTest::cleanup() {
    shown_.reset();
}

// The program's kept list and settings stay out of the next run.
void AccessibilityTest::cleanupTestCase() {
    testing::EmptyUserDataFolder();
}

DateWindow *AccessibilityTest::openDate() {
    return qobject_cast<DateWindow *>(
        testing::OpenByMenu(shown_->window(), QStringLiteral("Date")));
}

// Opens one window of the program as the user would reach it.
QWidget *AccessibilityTest::open(const QString &window) {
    if (window == QLatin1String("Date after an analysis")) {
        DateWindow *date = openDate();
        testing::AnalyzeDate(*date, 11, 2, QStringLiteral("2020"));
        return date;
    }
    if (window == QLatin1String("TimeSum with lines")) {
        auto *sum = qobject_cast<TimeSumWindow *>(
            testing::OpenByMenu(shown_->window(), QStringLiteral("TimeSum")));
        // More lines than the editor shows, one not counted.
        sum->durations()->setPlainText(QStringLiteral("1h\n1,5h\n").repeated(40));
        return sum;
    }
    return testing::OpenByMenu(shown_->window(), window);
}

void AccessibilityTest::everyControlHasASpokenName_data() {
    QTest::addColumn<QString>("window");
    for (const char *window : {"Main", "Date", "Date after an analysis", "Information", "frmAbout",
                               "TimeSum", "TimeSum with lines", "DateCalculation", "Timesheet"}) {
        QTest::newRow(window) << QString::fromLatin1(window);
    }
}

void AccessibilityTest::everyControlHasASpokenName() {
    QFETCH(QString, window);
    QWidget *opened = open(window);
    // Must come before the search for unnamed controls, because a null window has no tree to walk
    // and would pass with an empty list.
    QVERIFY2(opened != nullptr, qPrintable(window));
    const QStringList unnamed = testing::UnnamedControls(opened);
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(window + QStringLiteral(": ") + unnamed.join(QStringLiteral("; "))));
}

void AccessibilityTest::speaksNamesAPersonUnderstands_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char *window, const char *control, const QString &spoken) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << spoken;
    };
    // Buttons whose caption is a symbol speak what they do.
    row("Main", "Command1", "Add");
    row("Main", "Command2", "Subtract");
    row("Main", "Command3", "Multiply");
    row("Main", "Command4", "Divide");
    row("Main", "Command5", "Calculate");
    // Other buttons and choices speak their caption, abbreviations in full.
    row("Main", "Command7", "Pass Value");
    row("Main", "Option1", "Hours");
    row("Main", "Option2", "Minutes");
    row("Main", "Option5", "Seconds");
    // Fields say what they hold.
    row("Main", "Display(0)", "First set, hours");
    row("Main", "Display(5)", "Second set, seconds");
    row("Main", "Display(7)", "Result, minutes");
    row("Main", "Display(9)", "Constant");
    row("Main", "Text1", "Decimal time value");
    row("Main", "Text8", "Decimal result");
    // The panels name the group a "Clear" or "Convert" belongs to.
    row("Main", "Calculator", "Calculator");
    row("Main", "Frame2", "Fraction Converter");
    row("Main", "Frame3", "Fraction Creator");
    row("Date", "Year", "Year");
    row("Date", "Minimum", "Lowest year");
    row("Date", "Range", "Range of years");
    row("Date", "Output", "Day of the week");
    row("Date", "DisplayCalendar", "Display Calendar");
    row("Date", "Display(0)", "Calendar, week 1, Sunday");
    row("Date", "Display(36)", "Calendar, week 6, Monday");
    row("frmAbout", "cmdSysInfo", "System Info...");
    row("TimeSum", "Durations", "Durations");
    row("TimeSum", "Total", "Total");
    row("TimeSum", "TotalInHours", "Total in hours");
    row("TimeSum", "TotalInMinutes", "Total in minutes");
    row("TimeSum", "TotalInSeconds", "Total in seconds");
    row("TimeSum", "LinesCounted", "Lines counted");
    row("TimeSum", "Average", "Average");
    row("TimeSum", "GoToNotCounted", "Go to the first line not counted");
    row("TimeSum", "SendTotal", "Send To Calculator");
    row("DateCalculation", "FromDate", "From date");
    row("DateCalculation", "ToDate", "To date");
    row("DateCalculation", "CountEndDate", "Count the end date");
    row("DateCalculation", "WorkingDays", "Working days (Monday to Friday)");
    row("DateCalculation", "Weeks", "Weeks");
    row("DateCalculation", "Subtract", "Subtract");
    row("DateCalculation", "PeriodNote", "Note on the result date");
    row("DateCalculation", "AboutFrom", "About the From date");
    row("Timesheet", "Sheet", "Sheet");
    row("Timesheet", "Daily", "Daily overtime threshold");
    row("Timesheet", "Weekly", "Weekly overtime threshold");
    row("Timesheet", "WorkedHours", "Worked in hours");
    row("Timesheet", "RowsCounted", "Rows counted");
    row("Timesheet", "ClockSubtract", "Minus");
    row("Timesheet", "ReachedDays", "Day offset of the time reached");
    row("Timesheet", "Span", "Duration between");
    row("Timesheet", "ExportCsv", "Export CSV...");
    row("frmAbout", "Label3", "Send feedback by mail");
    row("frmAbout", "picIcon", "Program icon");
}

void AccessibilityTest::speaksNamesAPersonUnderstands() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, spoken);
    QWidget *opened = open(window);
    QVERIFY(opened != nullptr);
    QWidget *widget = opened->findChild<QWidget *>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QCOMPARE(testing::SpokenName(QAccessible::queryAccessibleInterface(widget)), spoken);
}

void AccessibilityTest::signSpeaksTheChosenOperation_data() {
    QTest::addColumn<QList<int>>("pressed"); // command numbers, in order
    QTest::addColumn<QString>("spoken");
    QTest::newRow("at start") << QList<int>{} << "Operation, none chosen";
    QTest::newRow("+") << QList<int>{1} << "Operation, add";
    QTest::newRow("-") << QList<int>{2} << "Operation, subtract";
    QTest::newRow("X") << QList<int>{3} << "Operation, multiply";
    QTest::newRow("/") << QList<int>{4} << "Operation, divide";
    // Pressing = with no operation chosen is a state of its own, spoken differently from the
    // untouched sign of the first row.
    QTest::newRow("= without a sign") << QList<int>{5} << "Operation, missing";
    QTest::newRow("+ then Clear") << QList<int>{1, 6} << "Operation, none chosen";
}

void AccessibilityTest::signSpeaksTheChosenOperation() {
    QFETCH(QList<int>, pressed);
    QFETCH(QString, spoken);
    const CalculatorPanel &calculator = *shown_->window().calculator();
    for (const int command : pressed) {
        calculator.findChild<QPushButton *>(QStringLiteral("Command%1").arg(command))->click();
    }
    QCOMPARE(testing::SpokenName(QAccessible::queryAccessibleInterface(calculator.sign())), spoken);
}

void AccessibilityTest::lightsSpeakWhetherTheyAreOn_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("theoretical");
    QTest::addColumn<QString>("factual");
    // An empty year tells the test to skip the analysis, so this row reads both lights as the
    // window opened with them.
    QTest::newRow("no analysis") << ""
                                 << "Theoretical light, off"
                                 << "Factual light, off";
    // The two years lie on either side of the change from one light to the other. Exactly one
    // light is on in each, so lights wired the wrong way round would fail both rows.
    QTest::newRow("1582") << "1582"
                          << "Theoretical light, on"
                          << "Factual light, off";
    QTest::newRow("1583") << "1583"
                          << "Theoretical light, off"
                          << "Factual light, on";
}

void AccessibilityTest::lightsSpeakWhetherTheyAreOn() {
    QFETCH(QString, year);
    QFETCH(QString, theoretical);
    QFETCH(QString, factual);
    DateWindow *date = openDate();
    if (!year.isEmpty()) {
        // The bar is moved before the analysis, so that the year is analysed with the range
        // already set. Indexes 0 and 0 below are the first day and the first month, 1 January.
        date->rangeBar()->setValue(1);
        testing::AnalyzeDate(*date, 0, 0, year);
    }
    QCOMPARE(testing::SpokenName(QAccessible::queryAccessibleInterface(date->theoreticalLight())),
             theoretical);
    QCOMPARE(testing::SpokenName(QAccessible::queryAccessibleInterface(date->factualLight())),
             factual);
}

// A cell keeps the name of its place in the grid; the day it shows is its
// value, which a screen reader speaks after the name.
void AccessibilityTest::calendarCellSpeaksItsWeekdayAndShowsItsDay() {
    DateWindow *date = openDate();
    testing::AnalyzeDate(*date, 11, 2, QStringLiteral("2020")); // 12 March 2020, a Thursday
    QCOMPARE(date->weekdayField()->text(), QStringLiteral("Thursday"));
    // March 2020 begins on a Sunday, in cell 0, so the 12th is in cell 11.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(date->calendarCell(11));
    QCOMPARE(testing::SpokenName(cell), QStringLiteral("Calendar, week 2, Thursday"));
    QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("12"));
    // Cell 36 would hold a 37th day in this month, so it has a place in the grid but no day, and
    // its value must be empty.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(date->calendarCell(36))->text(QAccessible::Value),
        QString());
}

// A screen reader says what a drop-down list is for and what is chosen in
// it. On Linux the list is labelled by its caption and named by its choice,
// Qt's rule there, as AT-SPI passes on both but gives the list no value (a
// name of the list's own kept the choice from every AT-SPI reader); on
// Windows it is named by its caption, with its choice as its value. What the AT-SPI bridge
// passes on is checked through the bridge itself, in date_lists_atspi_test.
void AccessibilityTest::dropDownListsSpeakTheirLabelAndTheirChoice_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label"); // the caption as a screen reader says it
    QTest::addColumn<QString>("choice");
    QTest::newRow("Day") << "Date"
                         << "Day"
                         << "Label2"
                         << "Day"
                         << "15";
    QTest::newRow("Month") << "Date"
                           << "Month"
                           << "Label3"
                           << "Month"
                           << "March";
    QTest::newRow("Plain numbers") << "TimeSum"
                                   << "PlainNumbers"
                                   << "PlainNumbersCaption"
                                   << "Plain numbers"
                                   << "minutes";
    QTest::newRow("Round to") << "Timesheet"
                              << "RoundingStep"
                              << "RoundingStepCaption"
                              << "Round to"
                              << "15 min";
    QTest::newRow("Rounding mode") << "Timesheet"
                                   << "RoundingMode"
                                   << "RoundingModeCaption"
                                   << "Rounding mode"
                                   << "down";
    QTest::newRow("Colon times") << "TimeSum"
                                 << "ColonTimes"
                                 << "ColonTimesCaption"
                                 << "Colon times"
                                 << "m:ss";
}

void AccessibilityTest::dropDownListsSpeakTheirLabelAndTheirChoice() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, choice);
    QWidget *opened = open(window);
    QVERIFY(opened != nullptr);
    auto *box = opened->findChild<QComboBox *>(list);
    QVERIFY2(box != nullptr, qPrintable(list));
    auto *captionLabel = opened->findChild<QLabel *>(caption);
    QVERIFY2(captionLabel != nullptr, qPrintable(caption));
    box->setCurrentIndex(box->findText(choice));
    QCOMPARE(box->currentText(), choice);

    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
    QString labelledBy;
    for (const auto &[labelling, relation] : spoken->relations(QAccessible::Label)) {
        if (labelling->object() == captionLabel) {
            labelledBy = labelling->text(QAccessible::Name);
        }
    }
    QCOMPARE(labelledBy, label);
#ifdef Q_OS_WIN
    QCOMPARE(spoken->text(QAccessible::Name), label);
#else
    QCOMPARE(spoken->text(QAccessible::Name), choice);
#endif
    QCOMPARE(spoken->text(QAccessible::Value), choice);
    // Chosen on the closed list, the choice is the item selected, which a
    // screen reader may read as the value too.
    const QModelIndexList selected = box->view()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().data().toString(), choice);
    // Its one child is the list of items, which it opens for a screen reader.
    QCOMPARE(spoken->childCount(), 1);
    QCOMPARE(spoken->child(0)->object(), static_cast<QObject *>(box->view()));
    QVERIFY(spoken->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    QVERIFY(!spoken->state().expanded);
}

void AccessibilityTest::controlsHaveTheRolesScreenReadersExpect_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // the window itself, or one of its controls
    QTest::addColumn<int>("role");
    const auto row = [](const char *window, const char *control, QAccessible::Role role) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role);
    };
    row("Main", "Main", QAccessible::Window);
    row("Date", "Date", QAccessible::Window);
    // Qt gives a window without a menu the role of a filler.
    row("Information", "Information", QAccessible::Window);
    row("TimeSum", "TimeSum", QAccessible::Window);
    row("DateCalculation", "DateCalculation", QAccessible::Window);
    row("Timesheet", "Timesheet", QAccessible::Window);
    row("Timesheet", "Sheet", QAccessible::Table);
    row("frmAbout", "frmAbout", QAccessible::Dialog);
    // A date is typed: a screen reader says so, and reads what is typed.
    row("DateCalculation", "FromDate", QAccessible::EditableText);
    row("DateCalculation", "ToDate", QAccessible::EditableText);
    // A part of the period is a spin box, which reads what is typed too.
    row("DateCalculation", "Days", QAccessible::SpinBox);
    row("Date", "Day", QAccessible::ComboBox);
    row("Date", "Month", QAccessible::ComboBox);
    // Qt gives a frame the role that a screen reader takes for a window.
    row("Date", "Light1", QAccessible::StatusBar);
    row("Date", "Light2", QAccessible::StatusBar);
    row("frmAbout", "Label3", QAccessible::Link);
    row("frmAbout", "picIcon", QAccessible::Graphic);
}

void AccessibilityTest::controlsHaveTheRolesScreenReadersExpect() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QWidget *opened = open(window);
    QVERIFY(opened != nullptr);
    QWidget *widget =
        opened->objectName() == control ? opened : opened->findChild<QWidget *>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QCOMPARE(int(QAccessible::queryAccessibleInterface(widget)->role()), role);
}

// It says what it does and, as its description, where the mail goes; what
// the window shows and the tooltip stay as they are.
void AccessibilityTest::feedbackAddressIsALinkNamedForWhatItDoes() {
    auto *about = qobject_cast<AboutWindow *>(open(QStringLiteral("frmAbout")));
    QVERIFY(about != nullptr);
    QLabel *address = about->feedbackLink();
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(address);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Send feedback by mail"));
    QCOMPARE(link->text(QAccessible::Description),
             QStringLiteral("Opens a new mail message to ") + QString::fromUtf8(kFeedbackAddress));
    QVERIFY(link->state().focusable);
    QVERIFY(
        link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(address->text(), QString::fromUtf8(kFeedbackAddress));
    QCOMPARE(address->toolTip(), QStringLiteral("Click Once"));
}

// The separator lines are neither listed nor reached by Tab. The icon, a tab
// stop of the window, is listed as the picture it is.
void AccessibilityTest::decorationStaysOutOfTheTree() {
    auto *about = qobject_cast<AboutWindow *>(open(QStringLiteral("frmAbout")));
    QVERIFY(about != nullptr);
    const QStringList listed = testing::ObjectsInTree(about);
    QCOMPARE(listed.first(), QStringLiteral("frmAbout"));
    for (const char *decoration : {"Line1(0)", "Line1(1)"}) {
        QVERIFY2(!listed.contains(QLatin1String(decoration)), decoration);
        QCOMPARE(about->findChild<QWidget *>(QLatin1String(decoration))->focusPolicy(),
                 Qt::NoFocus);
    }
    // What stays is what a person reads or uses.
    QStringList controls = listed.mid(1);
    controls.sort();
    QCOMPARE(controls, QStringList({"Label2", "Label3", "cmdOK", "cmdSysInfo", "lblTitle",
                                    "lblVersion", "picIcon"}));
}

// A screen reader must not find what nobody can see: the constant field
// beneath Display(4), the fraction tools beyond the edge of a narrowed
// window.
void AccessibilityTest::hiddenAndCoveredControlsAreNotShowing() {
    MainWindow &main = shown_->window();
    const auto showing = [](QWidget *control) {
        return testing::Showing(QAccessible::queryAccessibleInterface(control));
    };
    const CalculatorPanel &calculator = *main.calculator();
    QVERIFY(!showing(calculator.constantField()));
    QVERIFY(showing(calculator.secondMinutes()));
    calculator.multiplyButton()->click();
    QVERIFY(showing(calculator.constantField()));
    QVERIFY(!showing(calculator.secondMinutes()));
    calculator.addButton()->click();
    QVERIFY(!showing(calculator.constantField()));

    const QList<QWidget *> section =
        main.converter()->findChildren<QWidget *>() + main.creator()->findChildren<QWidget *>();
    QVERIFY(section.size() > 20);
    for (const bool hidden : {true, false}) {
        main.hideFractionItem()->trigger();
        for (QWidget *control : section) {
            QVERIFY2(showing(control) != hidden, qPrintable(control->objectName()));
        }
    }
}

namespace {

// Presses the menu's access key with Alt, then the item's access key in the
// menu that opened, as a person without a mouse chooses a menu item.
QString ChooseByKeys(QWidget *window, Qt::Key menu, Qt::Key item) {
    QTest::keyClick(window, menu, Qt::AltModifier);
    // An open menu is a popup window of its own, so the second key has to go to it and not to the
    // window. The cast gives null both for no popup and for one that is not a menu, and the text
    // returned then fails the caller's comparison with the menu's name.
    auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (opened == nullptr) {
        return QStringLiteral("no menu opened");
    }
    // Read before the item is chosen, because choosing an item closes the menu.
    const QString name = opened->objectName();
    QTest::keyClick(opened, item);
    return name;
}

} // namespace

void AccessibilityTest::opensEveryWindowFromTheKeyboard() {
    MainWindow &main = shown_->window();
    QCOMPARE(ChooseByKeys(&main, Qt::Key_O, Qt::Key_D), QStringLiteral("mnuOptions"));
    DateWindow *date = testing::FindShown<DateWindow>();
    QVERIFY(date != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(date));
    // The focus starts in Day, and Enter there runs Analyze, the default.
    QCOMPARE(QApplication::focusWidget(), date->dayList());
    date->yearField()->write(QStringLiteral("2020"));
    QTest::keyClick(date->dayList(), Qt::Key_Return);
    QCOMPARE(date->weekdayField()->text(), QStringLiteral("Wednesday"));

    QCOMPARE(ChooseByKeys(date, Qt::Key_H, Qt::Key_I), QStringLiteral("mnuHelp"));
    QVERIFY(testing::FindShown<InformationWindow>() != nullptr);

    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(ChooseByKeys(&main, Qt::Key_H, Qt::Key_A), QStringLiteral("mnuHelp"));
    AboutWindow *about = testing::FindShown<AboutWindow>();
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Escape closes it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(testing::FindShown<AboutWindow>() == nullptr);

    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Once by the menu, for Qt's test folder and an empty list, then by the
    // keys.
    QVERIFY(testing::OpenByMenu(main, QStringLiteral("TimeSum")) != nullptr);
    testing::FindShown<TimeSumWindow>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ChooseByKeys(&main, Qt::Key_O, Qt::Key_T), QStringLiteral("mnuOptions"));
    auto *sum = testing::FindShown<TimeSumWindow>();
    QVERIFY(sum != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(sum));
    // The focus starts in the list.
    QCOMPARE(QApplication::focusWidget(), sum->durations());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
