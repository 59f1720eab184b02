/*
 * Drives a shown DateWindow through its own widgets and reads the outcome back from its fields,
 * its 37 grid cells, its two lights and the messages it sends. Each test starts from the fresh
 * window that init opens and cleanup destroys, so no choice or result passes from one test to the
 * next. Most tests set the inputs through analyze, which ends by clicking the Analyze button, and
 * then compare text; GridLine and LightsOn turn the grid and the lights into strings for that.
 * Checks of layout, focus and pasting are handed to the helpers in support/window_checks.h.
 * Messages go to a recording sink, so a refusal can be inspected without a box that somebody has
 * to close.
 */
#include "app/common/window_opener.h"
#include "app/date/date_window.h"
#include "app/date/signal_light.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "support/recording_message_sink.h"
#include "support/window_checks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace hourvane;

namespace {

// The colour a light reports while it is lit. An unlit one reports the button colour of the
// window's palette, as verifyNoResult checks.
const QColor kGreen(0, 255, 0);

// The 37 cells of the grid, comma-separated.
QString GridLine(const DateWindow &date) {
    // An empty cell still adds an entry, so the place of a number in the line tells its cell: in
    // ",,1,2" the 1 stands in cell 2 and the 2 in cell 3.
    QStringList cells;
    for (int i = 0; i < 37; ++i) {
        cells << date.calendarCell(i)->text();
    }
    return cells.join(QLatin1Char(','));
}

// What GridLine returns when no cell has text: 37 empty entries joined by 36 commas. If the number
// of cells changes, this count has to change with the loop in GridLine.
const QString kEmptyGrid(36, QLatin1Char(','));

// Puts both lights into one string, so a single comparison checks that the expected light is on
// and the other is off. Both lit would give "theoretical+factual", which matches no expected value
// here, and none lit gives an empty string.
QString LightsOn(const DateWindow &date) {
    QStringList on;
    if (date.theoreticalLight()->isOn()) {
        on << QStringLiteral("theoretical");
    }
    if (date.factualLight()->isOn()) {
        on << QStringLiteral("factual");
    }
    return on.join(QLatin1Char('+'));
}

} // namespace

// Qt Test uses one object of this class for the whole run, so the members outlive a single test
// and init has to renew them. It calls init and cleanup around each data row too, not just around
// each test function.
class DateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInTheStartStateWithFocusInDay();
    void keepsControlPropertiesOfTheLayout();
    void pastingKeepsWholeCharactersInTheYear();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row. Qt Test pairs the two by name, so they have to be renamed
    // together.
    void controlCharactersNeverReachTheYear_data();
    void controlCharactersNeverReachTheYear();
    void placesEveryControlAtItsTwips_data();
    void placesEveryControlAtItsTwips();
    void fitsEveryCaptionAndResultInItsControl();
    void tabsThroughTheControlsInOrder();
    void escapeInTheHelpMenuGivesTheKeyboardBack();
    void offersAChoiceFromTheListsOnly();
    void analyzesThroughTheWindow_data();
    void analyzesThroughTheWindow();
    void refusesAfterASuccessWithoutATrace_data();
    void refusesAfterASuccessWithoutATrace();
    void cleansUpOnlyAfterTheBoxIsClosed();
    void leavesTheYearAsTheUserLeftItWhenItStays();
    void lightsOneLightAtATime();
    void tabStopsWithoutAFocusOfTheirOwnShowIt_data();
    void tabStopsWithoutAFocusOfTheirOwnShowIt();
    void enterRunsAnalyzeUnlessAnotherButtonHasTheFocus_data();
    void enterRunsAnalyzeUnlessAnotherButtonHasTheFocus();
    void rangeShowsEachCompletedChangeInMinimum();
    void rangeShowsADraggedThumbOnlyWhenReleased();
    void clearEmptiesTheResultsAndKeepsTheChoices();
    void resetBringsBackTheStartState();
    void opensOnceFromTheMainWindowAndAfreshAfterClosing();

private:
    void choose(QComboBox *list, const QString &item);
    void typeYear(const QString &text);
    // The defaults are the start state of the window: lowest year 1583 and the calendar on. A test
    // that needs a year before 1583 accepted has to pass a lower range itself.
    void analyze(const QString &day, const QString &month, const QString &year, int range = 1583,
                 bool calendar = true);
    void verifyStartState();
    // The helpers use QVERIFY and QCOMPARE, which on failure return from the helper alone. The
    // calling test is marked as failed but goes on with its next line.
    void verifyNoResult();
    QPoint rangePartCentre(QStyle::SubControl part) const;

    // Declared before windows_ and so destroyed after it: the sink is still there while the opener
    // that the window was built with goes away.
    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    // Becomes null by itself when the window is deleted. The tests read that as proof that closing
    // destroyed the window, and cleanup relies on it to avoid a second delete.
    QPointer<DateWindow> date_;
};

void DateWindowTest::init() {
    messages_.clear();
    // cleansUpOnlyAfterTheBoxIsClosed leaves a callback here that refers to its local variables.
    // Those are gone once that test returns, so a message in a later test must not reach the
    // callback.
    messages_.whileShown = nullptr;
    // A new opener for each test knows of no window from the test before, so the open below has to
    // use the factory given to it.
    windows_ = std::make_unique<WindowOpener>();
    date_ = windows_->open<DateWindow>([this] { return new DateWindow({messages_, *windows_}); });
    // Key events and QApplication::focusWidget depend on an active window. Waiting for it here
    // lets the tests send keys and check the focus at once.
    QApplication::setActiveWindow(date_);
    QVERIFY(QTest::qWaitForWindowActive(date_));
}

void DateWindowTest::cleanup() {
    // This also closes the main window that opensOnceFromTheMainWindowAndAfreshAfterClosing
    // creates, which is set to delete itself on closing.
    QApplication::closeAllWindows();
    // Deletion on close is merely posted as an event, and no event loop is sure to handle it
    // before the next init. Sending it here destroys the closed windows now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Covers a window that is still alive after the step above. If it has already been deleted,
    // the pointer is null and the delete does nothing.
    delete date_;
}

// Selects by the exact, case-sensitive text of an item, so "1" cannot pick "10". A text that is
// not in the list fails with the list's object name in the report, and the choice stays as it was.
void DateWindowTest::choose(QComboBox *list, const QString &item) {
    const int index = list->findText(item, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + QStringLiteral(" has no ") + item));
    list->setCurrentIndex(index);
}

// Enters the year by key presses, so the field's typing limit and its undo history take part as
// they do for a user; setText would go past the limit for typing and clear the history. An empty
// text just deletes what was there. The closing comparison catches characters that the field did
// not accept, such as a fifth one under the limit of 4. The focus is left in Year.
void DateWindowTest::typeYear(const QString &text) {
    TextBox *year = date_->yearField();
    year->setFocus();
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    QTest::keyClicks(year, text);
    QCOMPARE(year->text(), text);
}

// Sets every input before the click, so nothing from an earlier analysis in the same test stays in
// them. The range comes before the click because it decides which years are accepted: 1500 passes
// with range 1 and is refused with the default 1583.
void DateWindowTest::analyze(const QString &day, const QString &month, const QString &year,
                             int range, bool calendar) {
    choose(date_->dayList(), day);
    choose(date_->monthList(), month);
    date_->rangeBar()->setValue(range);
    date_->calendarCheckBox()->setChecked(calendar);
    typeYear(year);
    date_->analyzeButton()->click();
}

// The state expected after opening, after Reset and after opening again. The focus is not part of
// it, so a test that cares about the focus checks it separately.
void DateWindowTest::verifyStartState() {
    QCOMPARE(date_->dayList()->currentText(), QStringLiteral("1"));
    QCOMPARE(date_->monthList()->currentText(), QStringLiteral("January"));
    QCOMPARE(date_->rangeBar()->value(), 1583);
    QCOMPARE(date_->lowestYearField()->text(), QStringLiteral("1583"));
    QVERIFY(date_->calendarCheckBox()->isChecked());
    QVERIFY(date_->yearField()->text().isEmpty());
    verifyNoResult();
}

// Output, the grid and its headings empty, both lights off.
void DateWindowTest::verifyNoResult() {
    QCOMPARE(date_->weekdayField()->text(), QString());
    QCOMPARE(GridLine(*date_), kEmptyGrid);
    QCOMPARE(date_->calendarMonth()->text(), QString());
    QCOMPARE(date_->calendarYear()->text(), QString());
    QCOMPARE(LightsOn(*date_), QString());
    // An unlit light has to blend into the window, so its colour is compared with the palette in
    // use and not with a fixed grey that another theme would not match.
    const QColor face = date_->palette().color(QPalette::Button);
    QCOMPARE(date_->theoreticalLight()->colour(), face);
    QCOMPARE(date_->factualLight()->colour(), face);
}

void DateWindowTest::startsInTheStartStateWithFocusInDay() {
    QCOMPARE(date_->windowTitle(), QStringLiteral("Date Analysis Engine"));
    // The size in the layout is that of the area below the menu bar. The window itself is taller
    // by the menu, so the central widget is measured.
    QCOMPARE(date_->centralWidget()->size(), ToPixels({0, 0, 8775, 3975}).size());
    // QRect::bottom gives the last row inside the rectangle, top + height - 1. One more is the
    // first row below the menu, where the central widget has to begin.
    QCOMPARE(date_->menuBar()->geometry().bottom() + 1, date_->centralWidget()->y());
    QCOMPARE(date_->minimumSize(), date_->maximumSize());
    QVERIFY(!(date_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(date_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(date_->parentWidget() == nullptr);
    // Without an owner it opens in the middle of the screen, give or take the
    // frame, which the window gets only once shown.
    const QPoint offCentre =
        date_->frameGeometry().center() - date_->screen()->availableGeometry().center();
    // The thickness of the frame at the left and at the top, used as the allowed distance from the
    // centre. With a border of 4 pixels and a title bar of 28, the window may be off by 4 across
    // and 28 down; without a frame it has to be centred exactly.
    const QPoint frame = date_->geometry().topLeft() - date_->frameGeometry().topLeft();
    QVERIFY2(std::abs(offCentre.x()) <= frame.x() && std::abs(offCentre.y()) <= frame.y(),
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    verifyStartState();
    QCOMPARE(QApplication::focusWidget(), date_->dayList());
}

void DateWindowTest::pastingKeepsWholeCharactersInTheYear() {
    testing::VerifyPastingKeepsWholeCharacters(date_);
}

void DateWindowTest::controlCharactersNeverReachTheYear_data() {
    testing::AddControlCharacterRows();
}

void DateWindowTest::controlCharactersNeverReachTheYear() {
    testing::VerifyEntryRow(date_);
}

void DateWindowTest::keepsControlPropertiesOfTheLayout() {
    QStringList days;
    for (int i = 1; i <= 31; ++i) {
        days << QString::number(i);
    }
    QStringList items;
    for (int i = 0; i < date_->dayList()->count(); ++i) {
        items << date_->dayList()->itemText(i);
    }
    // Compares text and order together, so a missing, doubled or misplaced day fails. The months
    // below are checked in the same way.
    QCOMPARE(items, days);
    items.clear();
    for (int i = 0; i < date_->monthList()->count(); ++i) {
        items << date_->monthList()->itemText(i);
    }
    QCOMPARE(items, QStringList({"January", "February", "March", "April", "May", "June", "July",
                                 "August", "September", "October", "November", "December"}));

    QCOMPARE(date_->yearField()->typingLimit(), 4);
    QVERIFY(!date_->yearField()->isReadOnly());
    QVERIFY(!date_->lowestYearField()->isEnabled());
    QVERIFY(date_->lowestYearField()->isReadOnly());
    // The grid is sampled at its first and last cell; the other three are the result field and the
    // two headings of the calendar.
    for (TextBox *locked : {date_->weekdayField(), date_->calendarMonth(), date_->calendarYear(),
                            date_->calendarCell(0), date_->calendarCell(36)}) {
        QVERIFY2(locked->isReadOnly(), qPrintable(locked->objectName()));
    }
    for (TextBox *box : date_->findChildren<TextBox *>()) {
        // The mask drops the vertical part of the alignment, which would otherwise make the
        // comparison fail for a box that is correctly aligned to the left.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // These boxes have no text of their own to say what they are for, and many of them start
        // empty, so a screen reader depends on this name.
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
    }
    const QScrollBar *range = date_->rangeBar();
    QCOMPARE(range->orientation(), Qt::Horizontal);
    // The lower limit a user can choose runs from 1 to 2999. The upper limit is not set here: the
    // tables below accept the year 3000 and refuse 3001 whatever this bar shows.
    QCOMPARE(range->minimum(), 1);
    QCOMPARE(range->maximum(), 2999);
    QCOMPARE(range->singleStep(), 1);
    QCOMPARE(range->pageStep(), 50);
    QVERIFY(date_->analyzeButton()->isDefault());

    QCOMPARE(date_->dayList()->toolTip(), QStringLiteral("Any Value Between 1 & 31"));
    QCOMPARE(date_->monthList()->toolTip(), QStringLiteral("Months January To December"));
    QCOMPARE(date_->yearField()->toolTip(), QStringLiteral("A 4 Digit Integer Value"));
    QCOMPARE(date_->lowestYearField()->toolTip(),
             QStringLiteral("Only Theoretical Analysis Before 1583"));
    QCOMPARE(date_->analyzeButton()->toolTip(), QStringLiteral("Find The Day Of Date"));
    QCOMPARE(date_->weekdayField()->toolTip(), QStringLiteral("The Analysis Result"));
    QCOMPARE(date_->resetButton()->toolTip(), QStringLiteral("Reset All Values To Default"));
    QCOMPARE(date_->clearButton()->toolTip(), QStringLiteral("Clear The Values"));
    // The two captions beside the lights are found by object name. The names are therefore part of
    // what the tests rely on, and renaming a control in the window breaks the lookup.
    QCOMPARE(date_->findChild<QLabel *>(QStringLiteral("Theory"))->toolTip(),
             QStringLiteral("Results Are Theoretical"));
    QCOMPARE(date_->findChild<QLabel *>(QStringLiteral("Fact"))->toolTip(),
             QStringLiteral("Results Are Factual"));

    QCOMPARE(date_->menuBar()->actions().size(), 1);
    QCOMPARE(date_->menuBar()->actions().front()->text(), QStringLiteral("&Help"));
    QCOMPARE(date_->informationItem()->text(), QStringLiteral("&Information"));

    // Faces as the layout gives them: family kind, points, bold, italic.
    const auto font = [this](const char *name) {
        // Describes a font in one string, such as "serif 9.75 bold italic". It asks for the style
        // hint and not the family, since the family found depends on the fonts installed. A hint
        // other than Serif is reported as sans.
        const QFont f = date_->findChild<QWidget *>(QString::fromLatin1(name))->font();
        return QStringLiteral("%1 %2%3%4")
            .arg(f.styleHint() == QFont::Serif ? QStringLiteral("serif") : QStringLiteral("sans"))
            .arg(f.pointSizeF())
            .arg(f.bold() ? QStringLiteral(" bold") : QString())
            .arg(f.italic() ? QStringLiteral(" italic") : QString());
    };
    QCOMPARE(font("Day"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("Analyze"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("Frame1"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("Output"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("DisplayCalendar"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("RangeLabel"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("Display(20)"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("Label1"), QStringLiteral("serif 9.75 bold italic"));
    QCOMPARE(font("YearLabel"), QStringLiteral("serif 9.75 bold italic"));
    QCOMPARE(font("ThreeThousand"), QStringLiteral("serif 9.75 bold"));
    QCOMPARE(font("Fact"), QStringLiteral("serif 9 bold italic"));
    QCOMPARE(font("Label11"), QStringLiteral("serif 8.25 bold"));
}

// One row per control, so a misplaced control fails under its own name and the others are still
// checked. The numbers are left, top, width and height in twips, twentieths of a point.
void DateWindowTest::placesEveryControlAtItsTwips_data() {
    testing::AddPlaceColumns();
    // Places relative to each control's container, as the layout gives them.
    const auto row = testing::AddPlaceRow;
    row("Frame1", 120, 120, 4935, 3735);
    row("Label2", 285, 480, 615, 255);
    row("Day", 240, 840, 1215, 315);
    row("Month", 240, 1680, 1215, 315);
    row("Year", 240, 2520, 975, 285);
    row("Minimum", 1680, 352, 550, 285);
    row("AD1", 2280, 375, 375, 255);
    row("To", 2880, 380, 300, 255); // widened so that "TO" is not clipped
    row("ThreeThousand", 3480, 375, 495, 255);
    row("AD2", 3960, 375, 375, 255);
    row("Range", 1920, 720, 1935, 255);
    row("RangeLabel", 3960, 750, 735, 255);
    row("Label1", 3280, 1320, 1455, 255);
    row("Analyze", 1920, 1560, 1095, 495);
    row("Output", 3480, 1680, 1095, 285);
    row("DisplayCalendar", 1680, 2520, 1815, 255);
    row("Light1", 3600, 2920, 135, 135);
    row("Theory", 3820, 2880, 855, 255);
    row("Light2", 3600, 3290, 135, 135);
    row("Fact", 3820, 3240, 855, 255);
    row("Reset", 1680, 3120, 735, 375);
    row("Clear", 2520, 3120, 735, 375);
    row("MonthLabel", 6000, 240, 1035, 330);
    row("YearLabel", 7080, 240, 615, 330);
    row("Label5", 5320, 720, 360, 255);
    row("Label8", 6750, 720, 375, 255);
    row("Label11", 8200, 720, 255, 255);
    // The cells lie 480 twips apart in both directions, seven to a row. Cell 30 is in row 4,
    // column 2 (30 = 4 * 7 + 2), which gives 5280 + 2 * 480 = 6240 and 1080 + 4 * 480 = 3000. The
    // samples cover both ends of the first row, the start of the second, a cell inside and the
    // last row, which has just two cells.
    row("Display(0)", 5280, 1080, 320, 285);
    row("Display(6)", 8160, 1080, 320, 285);
    row("Display(7)", 5280, 1560, 320, 285);
    row("Display(30)", 6240, 3000, 320, 285);
    row("Display(35)", 5280, 3480, 320, 285);
    row("Display(36)", 5760, 3480, 320, 285);
}

void DateWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(date_);
}

// The captions are there from the start, but the result fields are empty then, so their longest
// texts are named one by one. The two cells get texts that can occur there: a month starting in
// cell 6 puts 31 into cell 36 (6 + 31 - 1), and one starting in cell 1 puts 28 into cell 28.
void DateWindowTest::fitsEveryCaptionAndResultInItsControl() {
    testing::VerifyCaptionsFit(date_);

    // The widest text each field can get is shown without clipping.
    testing::VerifyTextsFitTheirFields({{date_->weekdayField(), QStringLiteral("Wednesday")},
                                        {date_->calendarMonth(), QStringLiteral("September")},
                                        {date_->calendarYear(), QStringLiteral("0999")},
                                        {date_->lowestYearField(), QStringLiteral("2999")},
                                        {date_->yearField(), QStringLiteral("2000")},
                                        {date_->calendarCell(36), QStringLiteral("31")},
                                        {date_->calendarCell(28), QStringLiteral("28")}});
}

// The walk starts in Day, where the focus is after opening, and has to end there again: 8
// controls, 37 cells and 5 more make 50 presses for the full circle. Minimum is not in the list
// because it is disabled. The locked fields are, since a read-only field can still take the focus.
void DateWindowTest::tabsThroughTheControlsInOrder() {
    QStringList expected = {"Month", "Year",  "Analyze", "DisplayCalendar",
                            "Reset", "Clear", "Range",   "Output"};
    for (int i = 0; i < 37; ++i) {
        expected << QStringLiteral("Display(%1)").arg(i);
    }
    expected << "MonthLabel"
             << "YearLabel"
             << "Light1"
             << "Light2"
             << "Day";
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whatever has the focus now, so each press starts where the last one
        // ended. A control that is skipped or swallows Tab shifts or repeats the names after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void DateWindowTest::escapeInTheHelpMenuGivesTheKeyboardBack() {
    date_->yearField()->setFocus();
    // Alt+H is the mnemonic of the "&Help" menu. Sending it to the window opens the menu from the
    // keyboard, with Year as the place to return to.
    QTest::keyClick(date_, Qt::Key_H, Qt::AltModifier);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), date_->yearField());
    // The digits go to the widget that has the focus and not directly to Year. They arrive in Year
    // only if the keyboard was really given back and not kept by the menu bar.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2020"));
    QCOMPARE(date_->yearField()->text(), QStringLiteral("2020"));
}

void DateWindowTest::offersAChoiceFromTheListsOnly() {
    for (QComboBox *list : {date_->dayList(), date_->monthList()}) {
        QVERIFY(!list->isEditable());
        QVERIFY(list->lineEdit() == nullptr);
    }
    // Keys pick items; they cannot write a text of their own.
    date_->dayList()->setFocus();
    QTest::keyClick(date_->dayList(), Qt::Key_Down);
    QCOMPARE(date_->dayList()->currentText(), QStringLiteral("2"));
    // No item starts with x, while a 9 may select the item of that name. The test therefore does
    // not fix which day is chosen, only that the current text is still one of the items.
    QTest::keyClicks(date_->dayList(), QStringLiteral("x9"));
    QVERIFY(date_->dayList()->findText(date_->dayList()->currentText()) >= 0);
    date_->monthList()->setFocus();
    QTest::keyClick(date_->monthList(), Qt::Key_End);
    QCOMPARE(date_->monthList()->currentText(), QStringLiteral("December"));
}

void DateWindowTest::analyzesThroughTheWindow_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("monthLabel");
    QTest::addColumn<QString>("yearLabel");

    // Cell 0 is a Sunday. 1 February 2000 was a Tuesday, so two empty cells come first; the 29
    // days fill cells 2 to 30, and cells 31 to 36 stay empty.
    const QString february2000 = QStringLiteral(
        ",,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,,,,,,");
    // The latest a month can start: day 1 in cell 6 and day 31 in cell 36, the last one. This case
    // is why the grid needs 37 cells. May 2021 and January 1583 both have this shape.
    const QString startsOnSaturday = QStringLiteral(
        ",,,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
        "31");
    QTest::newRow("29 February 2000") << "29"
                                      << "February"
                                      << "2000" << 1583 << true << "Tuesday"
                                      << "factual" << february2000 << "February"
                                      << "2000";
    // The heading repeats the year as it was typed, with its leading zero, while the calculation
    // uses 999. Range 1 is needed to have so early a year accepted.
    QTest::newRow("0999 from year 1")
        << "1"
        << "January"
        << "0999" << 1 << true << "Tuesday"
        << "theoretical"
        << ",,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
           "31,,,,"
        << "January"
        << "0999";
    // The fraction is rounded for the calculation alone; the field and the heading keep "99.5".
    // The weekday tells the two readings apart: 1 January of year 100 is a Friday, and a year
    // earlier, 365 days before, it is a Thursday.
    QTest::newRow("99.5 is year 100")
        << "1"
        << "January"
        << "99.5" << 1 << true << "Friday"
        << "theoretical"
        << ",,,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
           "30,31,"
        << "January"
        << "99.5";
    QTest::newRow("May 2021") << "1"
                              << "May"
                              << "2021" << 1583 << true << "Saturday"
                              << "factual" << startsOnSaturday << "May"
                              << "2021";
    // The earliest start: 1 February 2015 was a Sunday, so day 1 is in cell 0 with no gap before
    // it, and the 28 days leave nine cells empty at the end.
    QTest::newRow("February 2015")
        << "14"
        << "February"
        << "2015" << 1583 << true << "Saturday"
        << "factual"
        << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,,,,,,,,,"
        << "February"
        << "2015";
    // The year equals the lowest year chosen, so the limit itself is accepted. 1583 is also the
    // first year that lights "factual".
    QTest::newRow("lowest year allowed") << "1"
                                         << "January"
                                         << "1583" << 1583 << true << "Saturday"
                                         << "factual" << startsOnSaturday << "January"
                                         << "1583";
    // The day falls in a year before 1583, so the light is the theoretical one, and the range is
    // lowered to 1582 to let the year in. With the calendar off, the grid and both headings stay
    // empty.
    QTest::newRow("15 October 1582") << "15"
                                     << "October"
                                     << "1582" << 1582 << false << "Friday"
                                     << "theoretical" << kEmptyGrid << ""
                                     << "";
    // The highest year accepted; the table of refusals has 3001 as its counterpart.
    QTest::newRow("31 December 3000")
        << "31"
        << "December"
        << "3000" << 1583 << true << "Wednesday"
        << "factual"
        << ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,"
           ",,,,"
        << "December"
        << "3000";
    QTest::newRow("without the calendar") << "29"
                                          << "February"
                                          << "2000" << 1583 << false << "Tuesday"
                                          << "factual" << kEmptyGrid << ""
                                          << "";
}

void DateWindowTest::analyzesThroughTheWindow() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, range);
    QFETCH(bool, calendar);
    analyze(day, month, year, range, calendar);
    // The text of an unexpected message goes into the report. value(0) gives an empty message when
    // the list has none, so the description can be built even when the check holds.
    QVERIFY2(messages_.messages.isEmpty(), qPrintable(messages_.messages.value(0).text));
    QTEST(date_->weekdayField()->text(), "weekday");
    QTEST(LightsOn(*date_), "light");
    QTEST(GridLine(*date_), "grid");
    QTEST(date_->calendarMonth()->text(), "monthLabel");
    QTEST(date_->calendarYear()->text(), "yearLabel");
    // What the user chose is left as it was.
    QCOMPARE(date_->dayList()->currentText(), day);
    QCOMPARE(date_->monthList()->currentText(), month);
    QCOMPARE(date_->yearField()->text(), year);
    QCOMPARE(date_->rangeBar()->value(), range);
    QCOMPARE(date_->calendarCheckBox()->isChecked(), calendar);
    // One row alone meets this condition, 29 February 2000 with the calendar on, so the picture is
    // saved once and no other row overwrites it.
    if (calendar && day == QStringLiteral("29")) {
        testing::SaveScreenshot(date_, QStringLiteral("date-analysis"));
    }
}

// The After columns hold what is left in the inputs once the message is closed, and it differs by
// kind of refusal. A year out of range empties Year alone, a day too high for its month sets Day
// back to 1 alone, and the 29th of a February without one resets all three.
void DateWindowTest::refusesAfterASuccessWithoutATrace_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dayAfter");
    QTest::addColumn<QString>("monthAfter");
    QTest::addColumn<QString>("yearAfter");

    const QString range = QStringLiteral("You May Only Enter A Year Within The Specified Range");
    QTest::newRow("empty year") << "1"
                                << "January"
                                << "" << range << "Reminder"
                                << "1"
                                << "January"
                                << "";
    QTest::newRow("1582") << "5"
                          << "March"
                          << "1582" << range << "Reminder"
                          << "5"
                          << "March"
                          << "";
    QTest::newRow("3001") << "1"
                          << "January"
                          << "3001" << range << "Reminder"
                          << "1"
                          << "January"
                          << "";
    // Four characters fit the typing limit and can still be read as a number far above the highest
    // year. It gets the same answer as any other year out of range.
    QTest::newRow("9E99") << "1"
                          << "January"
                          << "9E99" << range << "Reminder"
                          << "1"
                          << "January"
                          << "";
    // Wrong in two ways: the year is below 1583 and April has no day 31. The range message shows
    // that the year is checked first, and so Day keeps its 31.
    QTest::newRow("year before day") << "31"
                                     << "April"
                                     << "1500" << range << "Reminder"
                                     << "31"
                                     << "April"
                                     << "";
    // 1900 can be divided by 100 but not by 400, so it is no leap year. It lies within the range,
    // which lets the check for 29 February have its say.
    QTest::newRow("29 February 1900") << "29"
                                      << "February"
                                      << "1900"
                                      << "Sorry, That Is Not A Leap Year"
                                      << "Correction"
                                      << "1"
                                      << "January"
                                      << "";
    QTest::newRow("30 February 2000") << "30"
                                      << "February"
                                      << "2000"
                                      << "Sorry, But February Has At Most 29 Days"
                                      << "Reminder"
                                      << "1"
                                      << "February"
                                      << "2000";
    // 1999 has no 29 February either, but for days 30 and 31 the message names the most that any
    // February has. The year plays no part in it and is kept.
    QTest::newRow("31 February 1999") << "31"
                                      << "February"
                                      << "1999"
                                      << "Sorry, But February Has At Most 29 Days"
                                      << "Reminder"
                                      << "1"
                                      << "February"
                                      << "1999";
    QTest::newRow("31 April 2000") << "31"
                                   << "April"
                                   << "2000"
                                   << "Sorry, But That Month Has Only 30 Days"
                                   << "Reminder"
                                   << "1"
                                   << "April"
                                   << "2000";
    QTest::newRow("31 November 2024") << "31"
                                      << "November"
                                      << "2024"
                                      << "Sorry, But That Month Has Only 30 Days"
                                      << "Reminder"
                                      << "1"
                                      << "November"
                                      << "2024";
}

void DateWindowTest::refusesAfterASuccessWithoutATrace() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    // A successful analysis comes first so that there is a weekday, a lit light and a filled grid
    // to erase. Without it verifyNoResult would pass on fields that had been empty all along.
    // Range 1 lets 1500 in; the second call goes back to 1583.
    analyze(QStringLiteral("1"), QStringLiteral("March"), QStringLiteral("1500"), 1);
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Thursday"));
    QCOMPARE(LightsOn(*date_), QStringLiteral("theoretical"));

    analyze(day, month, year);
    // Proves that the successful analysis sent no message and the refused one sent exactly one. It
    // also stops the test here if there is none, before front is called on an empty list.
    QCOMPARE(messages_.messages.size(), 1);
    const Message shown = messages_.messages.front();
    QTEST(shown.text, "message");
    QTEST(shown.title, "title");
    QCOMPARE(shown.icon, MessageIcon::Warning);
    QTEST(date_->dayList()->currentText(), "dayAfter");
    QTEST(date_->monthList()->currentText(), "monthAfter");
    QTEST(date_->yearField()->text(), "yearAfter");
    verifyNoResult();
}

void DateWindowTest::cleansUpOnlyAfterTheBoxIsClosed() {
    analyze(QStringLiteral("29"), QStringLiteral("February"), QStringLiteral("2000"));
    QStringList whileOpen;
    // Runs while the message is being shown, before the window goes on, and records the inputs and
    // the grid of that moment. The same values read after the click would already be the cleaned
    // ones.
    messages_.whileShown = [&](const Message &) {
        whileOpen << date_->dayList()->currentText() << date_->monthList()->currentText()
                  << date_->yearField()->text() << GridLine(*date_);
    };
    // Only the year changes; 29 and February stay from the first analysis, which also left the
    // grid filled. 1900 passes the range of 1583 and is then refused for its missing 29 February.
    typeYear(QStringLiteral("1900"));
    date_->analyzeButton()->click();
    // The grid is erased before the checks; the inputs wait for the box.
    QCOMPARE(whileOpen, QStringList({"29", "February", "1900", kEmptyGrid}));
    QCOMPARE(date_->dayList()->currentText(), QStringLiteral("1"));
    QCOMPARE(date_->monthList()->currentText(), QStringLiteral("January"));
    QCOMPARE(date_->yearField()->text(), QString());
}

// Its cursor and undo stay where the analysis and a refusal keep the year.
void DateWindowTest::leavesTheYearAsTheUserLeftItWhenItStays() {
    TextBox *year = date_->yearField();
    typeYear(QStringLiteral("2000"));
    // A place in the middle of the text. Writing the year back with setText, even unchanged, would
    // move the cursor to the end and drop the undo history, and the checks below would notice
    // both.
    year->setCursorPosition(2);
    date_->analyzeButton()->click();
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Saturday"));
    QCOMPARE(year->cursorPosition(), 2);
    QVERIFY(year->isUndoAvailable());

    // 30 February is a refusal that keeps the year, so it is the case in which the field must not
    // be rewritten. Day is set back to 1, but Year has to stay untouched.
    choose(date_->dayList(), QStringLiteral("30"));
    choose(date_->monthList(), QStringLiteral("February"));
    date_->analyzeButton()->click();
    QCOMPARE(messages_.messages.size(), 1);
    QCOMPARE(year->text(), QStringLiteral("2000"));
    QCOMPARE(year->cursorPosition(), 2);
    QVERIFY(year->isUndoAvailable());
}

// Each pair holds two neighbours in the order that tabsThroughTheControlsInOrder checks, so one
// Tab leads from the first to the second. A change of that order has to be made here too.
void DateWindowTest::tabStopsWithoutAFocusOfTheirOwnShowIt_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("control");
    QTest::newRow("Range") << "Clear"
                           << "Range";
    QTest::newRow("Light1") << "YearLabel"
                            << "Light1";
    QTest::newRow("Light2") << "Light1"
                            << "Light2";
    // The locked fields empty, as at start; Analyze is the default button.
    QTest::newRow("Output") << "Range"
                            << "Output";
    QTest::newRow("calendar cell") << "Output"
                                   << "Display(0)";
    QTest::newRow("calendar year") << "MonthLabel"
                                   << "YearLabel";
    QTest::newRow("Analyze") << "Year"
                             << "Analyze";
}

void DateWindowTest::tabStopsWithoutAFocusOfTheirOwnShowIt() {
    QFETCH(QString, before);
    QFETCH(QString, control);
    testing::VerifyTabbingOntoShowsTheFocus(date_->findChild<QWidget *>(before),
                                            date_->findChild<QWidget *>(control));
}

void DateWindowTest::lightsOneLightAtATime() {
    const QColor face = date_->palette().color(QPalette::Button);
    // The three years change the light in both directions around the border: 1582 is theoretical,
    // 1583 factual, and 1 theoretical again. Nothing is cleared in between, so each analysis has
    // to put out the light of the one before.
    analyze(QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1582"), 1);
    QCOMPARE(date_->theoreticalLight()->colour(), kGreen);
    QCOMPARE(date_->factualLight()->colour(), face);
    analyze(QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1583"), 1);
    QCOMPARE(date_->theoreticalLight()->colour(), face);
    QCOMPARE(date_->factualLight()->colour(), kGreen);
    analyze(QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1"), 1);
    QCOMPARE(date_->theoreticalLight()->colour(), kGreen);
    QCOMPARE(date_->factualLight()->colour(), face);
}

// "Saturday" is the weekday of 1 January 2000, which the test analyzes with Day and Month as they
// are at start. An empty output stands for the two buttons that take Enter for themselves.
void DateWindowTest::enterRunsAnalyzeUnlessAnotherButtonHasTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("output");
    QTest::newRow("Enter in Year") << "Year" << Qt::Key_Return << "Saturday";
    QTest::newRow("keypad Enter in Year") << "Year" << Qt::Key_Enter << "Saturday";
    QTest::newRow("Enter in Day") << "Day" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter in Month") << "Month" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter on Analyze") << "Analyze" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter on the check box") << "DisplayCalendar" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter on Range") << "Range" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter in a grid cell") << "Display(3)" << Qt::Key_Return << "Saturday";
    QTest::newRow("Enter on Clear presses Clear") << "Clear" << Qt::Key_Return << "";
    QTest::newRow("Enter on Reset presses Reset") << "Reset" << Qt::Key_Return << "";
}

void DateWindowTest::enterRunsAnalyzeUnlessAnotherButtonHasTheFocus() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    typeYear(QStringLiteral("2000"));
    QWidget *control = date_->findChild<QWidget *>(focus);
    // This has to come after typeYear, which moves the focus to Year.
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    // The Enter key of the keypad is a key code of its own in Qt and arrives with the keypad
    // modifier, so the event is built as a real keyboard would send it.
    QTest::keyClick(control, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTEST(date_->weekdayField()->text(), "output");
    QVERIFY(messages_.messages.isEmpty());
    // Clear and Reset both empty Year; Analyze leaves it.
    QCOMPARE(date_->yearField()->text().isEmpty(), focus == "Clear" || focus == "Reset");
}

// Asks the style where a part of the scroll bar lies, in the bar's own coordinates, so the clicks
// hit it under any theme. The option is filled by hand because the bar's own function for that is
// protected. The thumb and the areas beside it move with the value, so a result holds only until
// the value changes and is worked out anew for each click.
QPoint DateWindowTest::rangePartCentre(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    option.initFrom(date_->rangeBar());
    option.orientation = Qt::Horizontal;
    option.minimum = date_->rangeBar()->minimum();
    option.maximum = date_->rangeBar()->maximum();
    option.sliderPosition = date_->rangeBar()->sliderPosition();
    option.sliderValue = date_->rangeBar()->value();
    option.singleStep = date_->rangeBar()->singleStep();
    option.pageStep = date_->rangeBar()->pageStep();
    option.subControls = QStyle::SC_All;
    return date_->rangeBar()
        ->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, part, date_->rangeBar())
        .center();
}

void DateWindowTest::rangeShowsEachCompletedChangeInMinimum() {
    QScrollBar *range = date_->rangeBar();
    TextBox *minimum = date_->lowestYearField();
    range->setFocus();
    // Each key a step in the direction it names.
    QTest::keyClick(range, Qt::Key_Right);
    QCOMPARE(minimum->text(), QStringLiteral("1584"));
    QTest::keyClick(range, Qt::Key_Down);
    QCOMPARE(minimum->text(), QStringLiteral("1585"));
    QTest::keyClick(range, Qt::Key_Left);
    QCOMPARE(minimum->text(), QStringLiteral("1584"));
    QTest::keyClick(range, Qt::Key_Up);
    QCOMPARE(minimum->text(), QStringLiteral("1583"));
    // A page is 50 years: 1583 becomes 1633, and two pages back lead over 1583 to 1533.
    QTest::keyClick(range, Qt::Key_PageDown);
    QCOMPARE(minimum->text(), QStringLiteral("1633"));
    QTest::keyClick(range, Qt::Key_PageUp);
    QTest::keyClick(range, Qt::Key_PageUp);
    QCOMPARE(minimum->text(), QStringLiteral("1533"));
    QTest::keyClick(range, Qt::Key_End);
    QCOMPARE(minimum->text(), QStringLiteral("2999"));
    // At the upper end a further step changes nothing: the value stops at 2999 and does not wrap
    // round.
    QTest::keyClick(range, Qt::Key_Right);
    QCOMPARE(minimum->text(), QStringLiteral("2999"));
    QTest::keyClick(range, Qt::Key_Home);
    QCOMPARE(minimum->text(), QStringLiteral("1"));

    // Home has left the bar at 1, where there is no room before the thumb. 1583 lies near the
    // middle, so both page areas exist and can be clicked.
    range->setValue(1583);
    QCOMPARE(minimum->text(), QStringLiteral("1583"));
    QTest::mouseClick(range, Qt::LeftButton, {}, rangePartCentre(QStyle::SC_ScrollBarAddLine));
    QCOMPARE(minimum->text(), QStringLiteral("1584"));
    QTest::mouseClick(range, Qt::LeftButton, {}, rangePartCentre(QStyle::SC_ScrollBarSubLine));
    QCOMPARE(minimum->text(), QStringLiteral("1583"));
    QTest::mouseClick(range, Qt::LeftButton, {}, rangePartCentre(QStyle::SC_ScrollBarAddPage));
    QCOMPARE(minimum->text(), QStringLiteral("1633"));
    QTest::mouseClick(range, Qt::LeftButton, {}, rangePartCentre(QStyle::SC_ScrollBarSubPage));
    QCOMPARE(minimum->text(), QStringLiteral("1583"));
}

void DateWindowTest::rangeShowsADraggedThumbOnlyWhenReleased() {
    QScrollBar *range = date_->rangeBar();
    TextBox *minimum = date_->lowestYearField();
    const QPoint thumb = rangePartCentre(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(range, Qt::LeftButton, {}, thumb);
    QVERIFY(range->isSliderDown());
    const QPoint moved = thumb + QPoint(20, 0);
    // The event is made by hand so that it names the left button as held, without which the bar
    // does not treat the move as a drag. Its own button is NoButton, since a move presses nothing.
    QMouseEvent drag(QEvent::MouseMove, moved, range->mapToGlobal(moved), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(range, &drag);
    // The thumb has moved although Minimum still shows 1583. Without this check the next one would
    // also pass if the drag had not worked.
    QVERIFY2(range->sliderPosition() > 1583, qPrintable(QString::number(range->sliderPosition())));
    QCOMPARE(minimum->text(), QStringLiteral("1583"));
    QTest::mouseRelease(range, Qt::LeftButton, {}, moved);
    QCOMPARE(range->value(), range->sliderPosition());
    QCOMPARE(minimum->text(), QString::number(range->value()));
    // If the thumb had sprung back on release, value and text would still agree at 1583. This
    // rules that out.
    QVERIFY(range->value() > 1583);
}

void DateWindowTest::clearEmptiesTheResultsAndKeepsTheChoices() {
    analyze(QStringLiteral("29"), QStringLiteral("February"), QStringLiteral("2000"), 1600, false);
    // The second analysis ticks the calendar again and fills the grid, so Clear has a weekday, a
    // light, a grid and headings to empty. Range 1600 differs from the start value 1583, which
    // shows that Clear keeps it where Reset would not.
    analyze(QStringLiteral("29"), QStringLiteral("February"), QStringLiteral("2000"), 1600, true);
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Tuesday"));
    date_->clearButton()->click();
    QCOMPARE(date_->yearField()->text(), QString());
    verifyNoResult();
    QCOMPARE(date_->dayList()->currentText(), QStringLiteral("29"));
    QCOMPARE(date_->monthList()->currentText(), QStringLiteral("February"));
    QCOMPARE(date_->rangeBar()->value(), 1600);
    QCOMPARE(date_->lowestYearField()->text(), QStringLiteral("1600"));
    QVERIFY(date_->calendarCheckBox()->isChecked());
    QVERIFY(messages_.messages.isEmpty());
}

void DateWindowTest::resetBringsBackTheStartState() {
    // Every input differs from its start value, the calendar included, so verifyStartState fails
    // if Reset forgets one of them. The two checks before the click make sure that the analysis
    // took effect.
    analyze(QStringLiteral("15"), QStringLiteral("August"), QStringLiteral("2024"), 2000, false);
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Thursday"));
    QCOMPARE(date_->lowestYearField()->text(), QStringLiteral("2000"));
    date_->resetButton()->click();
    verifyStartState();
    QVERIFY(messages_.messages.isEmpty());
}

void DateWindowTest::opensOnceFromTheMainWindowAndAfreshAfterClosing() {
    // The window from init has to go first, or the main window would find it already open. The
    // null pointer shows that closing deletes the window and does not merely hide it.
    date_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(date_.isNull());

    // Shares the opener with the test, which is how find below gets at the window that the menu
    // item opened. The attribute leaves its deletion to the closing in cleanup.
    auto *main = new MainWindow({messages_, *windows_});
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    main->dateItem()->trigger();
    // From here on date_ is the new window, so analyze, verifyStartState and cleanup work on it as
    // they do on the one from init.
    date_ = windows_->find<DateWindow>();
    QVERIFY(date_ != nullptr);
    QVERIFY(date_->isVisible());
    QVERIFY(date_->parentWidget() == nullptr);
    analyze(QStringLiteral("4"), QStringLiteral("July"), QStringLiteral("1776"), 1700);
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Thursday"));

    // With the window still open, the same item has to bring back that window. The result and the
    // year compared below would be gone if it had been replaced or reset.
    main->dateItem()->trigger();
    QCOMPARE(windows_->find<DateWindow>(), date_.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    // find returns one window and could not tell that there are two. Counting among all top-level
    // windows shows that no second one was made.
    QCOMPARE(std::count_if(
                 windows.cbegin(), windows.cend(),
                 [](const QWidget *w) { return qobject_cast<const DateWindow *>(w) != nullptr; }),
             1);
    QCOMPARE(date_->weekdayField()->text(), QStringLiteral("Thursday"));
    QCOMPARE(date_->yearField()->text(), QStringLiteral("1776"));

    date_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(date_.isNull());
    // The date window has no owner and the main window is independent of it, so closing the one
    // leaves the other open and ready to open it again.
    QVERIFY(main->isVisible());
    main->dateItem()->trigger();
    date_ = windows_->find<DateWindow>();
    QVERIFY(date_ != nullptr);
    // Nothing of 4 July 1776 or of range 1700 comes back: the window is a new one, not the old one
    // shown again.
    verifyStartState();
}

// Supplies a main function that creates the QApplication and runs the slots. The class is declared
// in a source file, so the output of moc has to be included after it.
QTEST_MAIN(DateWindowTest)
#include "date_window_test.moc"
