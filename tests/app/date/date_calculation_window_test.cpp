/*
 * Drives the Date Calculation window through its real widgets and checks the texts it shows,
 * mostly by sending key presses, clicks and pastes as a person would. A fresh window is opened
 * before each row on a clock fixed at 2024-01-31, so expected results can be written as literals;
 * the last slot instead opens it from the main window's menu, on the real day. Inputs go in
 * through retype and setPeriod, and come out through betweenTexts and periodTexts, whose lists
 * have a fixed order. Closing is seen through a QPointer that turns null, which needs the deferred
 * deletions to be delivered by hand. Steps that move the keyboard between windows wait for the
 * window system before the next key is sent.
 */
#include "app/common/window_opener.h"
#include "app/date/date_calculation_window.h"
#include "app/shell/main_window.h"
#include "app/widgets/date_field.h"
#include "app/widgets/period_part_box.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "support/recording_message_sink.h"
#include "support/shown_main.h"
#include "support/window_checks.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <utility>

using namespace hourvane;
using namespace hourvane::date_calculation_layout;

namespace {

// The day the tests take for today: the last of a long month, in a leap year.
constexpr Date kToday = *Date::Of({2024, 1, 31});

// Opens the window on that day, with a clock that keeps to it.
DateCalculationWindow *OpenOnTheTestsDay(WindowOpener &windows) {
    // The outer lambda builds the window and the inner one is its clock, asked for the day instead
    // of the system. Both can do without captures because kToday is a constexpr at namespace
    // scope.
    return windows.open<DateCalculationWindow>(
        [] { return new DateCalculationWindow([] { return kToday; }); });
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row, with init before and cleanup
// after each of them. A new test must therefore be declared among the private slots, and its _data
// twin must match its name exactly.
class DateCalculationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTodayWithEveryResultShown();
    void keepsControlPropertiesOfTheLayout();
    void placesEveryControlAtItsTwips_data();
    void placesEveryControlAtItsTwips();
    void fitsEveryCaptionAndResultInItsControl();
    void showsTheFourResultsOfTwoDates_data();
    void showsTheFourResultsOfTwoDates();
    void picksADateFromTheCalendar();
    void opensTheCalendarOnTheDateTypedOrTheLastOne();
    void startsTheCalendarsWeeksOnTheLocalesFirstDay_data();
    void startsTheCalendarsWeeksOnTheLocalesFirstDay();
    void showsWhatATypedFromDateGives_data();
    void showsWhatATypedFromDateGives();
    void namesTheDateFieldWhoseTextIsNoDate();
    void readsTheFormsPeopleTypeAndShowsYyyyMmDd();
    void hintsToWriteTheYearFirst();
    void saysWhyADateIsNoneBesideItsField();
    void keepsTheFirstLineOfAPastedDate_data();
    void keepsTheFirstLineOfAPastedDate();
    void takesTypingAsEverySingleLineField_data();
    void takesTypingAsEverySingleLineField();
    void stepsADateByADayWithUpAndDown_data();
    void stepsADateByADayWithUpAndDown();
    void showsTheDateAPeriodReaches_data();
    void showsTheDateAPeriodReaches();
    void showsARefusedPeriodInItsNoteUntilItIsMended_data();
    void showsARefusedPeriodInItsNoteUntilItIsMended();
    void showsWhatATypedPartGives_data();
    void showsWhatATypedPartGives();
    void namesThePartWhoseTextIsNone_data();
    void namesThePartWhoseTextIsNone();
    void stepsAPartByOneWithUpAndDown_data();
    void stepsAPartByOneWithUpAndDown();
    void stepsAPartWithItsArrows();
    void tellsTheFactsOfTheFromDateAlone();
    void keepsWhatIsPastedIntoAPart_data();
    void keepsWhatIsPastedIntoAPart();
    void tabsThroughTheControlsInOrder();
    void accessKeysTakeTheKeyboardToTheirControls_data();
    void accessKeysTakeTheKeyboardToTheirControls();
    void worksFromTheKeyboardAlone();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void escapeClosesTheCalendarBeforeTheWindow();
    void opensOnceFromTheMainWindowAndAfreshAfterClosing();

private:
    // Types the text over the field's own, as a keyboard user who has
    // tabbed into it.
    void retype(DateField *field, const QString &text);
    // Types the text over the part's own, as a keyboard user who has tabbed
    // into it.
    void retype(QAbstractSpinBox *part, const QString &text);
    // Sets up the whole Frame2 calculation: the From date, the parts in the order years, months,
    // weeks, days, and the choice between adding and subtracting.
    void setPeriod(const QString &from, const QList<int> &parts, bool subtract);
    // The texts of Frame1's four results, in order.
    QStringList betweenTexts() const;
    // The result date, its weekday and the period's note, in that order; the expected lists of
    // three follow it.
    QStringList periodTexts() const;

    // Shared by the rows and not emptied between them here, so a check that it is empty covers
    // what was recorded since the test object was made. The main window of the last slot holds it
    // too, so it must outlive that window.
    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    // Turns null by itself once the window is destroyed. The tests read a close from that, and
    // cleanup can delete through it whether or not a row has closed the window.
    QPointer<DateCalculationWindow> window_;
};

namespace {

// The day's cell of the calendar the field has opened.
QPoint CellOf(const QCalendarWidget *calendar, int day, QAbstractItemView **view) {
    *view = calendar->findChild<QAbstractItemView *>();
    // The cells are searched row by row for the day's number as text, and the first match wins. A
    // month's grid also shows the end of the month before and the start of the next, so a number
    // such as 31 may be found in a neighbouring month first. Day 15, the one asked for here,
    // stands in the grid once.
    const QAbstractItemModel *model = (*view)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data().toString() == QString::number(day)) {
                // The point is in the coordinates of the view's viewport, so the click has to be
                // sent to the viewport and not to the view.
                return (*view)->visualRect(cell).center();
            }
        }
    }
    // A null point says that no cell shows the day; the caller checks for it before clicking.
    return {};
}

// The button at the field's end, which opens its calendar.
QToolButton *ButtonOf(const DateField *field) {
    // The field has no accessor for its button, so it is found by its type among the field's
    // children.
    return field->findChild<QToolButton *>();
}

// Opens the field's calendar by F4 and waits for it to take the keyboard,
// as a person's keys wait for the window system to give it.
QCalendarWidget *OpenByF4(DateField *field) {
    // The key is sent to the field, which has to hold the focus as it would for a person.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F4);
    QCalendarWidget *calendar = field->calendarWidget();
    // The calendar being visible is not enough: until its window has the focus,
    // QApplication::focusWidget() may still be a widget of the main window, and keys meant for the
    // calendar would go there.
    if (!QTest::qWaitFor([calendar] {
            return QGuiApplication::focusWindow() == calendar->window()->windowHandle();
        })) {
        // Null stands for a calendar that did not get the keyboard in time. QVERIFY cannot be used
        // here, as it leaves the function by a plain return, so the callers check the pointer
        // themselves.
        return nullptr;
    }
    return calendar;
}

} // namespace

// Each row gets its own WindowOpener and so a window that no earlier row has touched. The window
// has to be active before the row starts, since focus, selection and access keys work only in an
// active window.
void DateCalculationWindowTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    window_ = OpenOnTheTestsDay(*windows_);
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

// Closing may merely schedule a window's deletion, and such events are not delivered by ordinary
// event processing outside an event loop, so they are sent here by name. The delete then takes
// care of a window that is still there; on a null pointer it does nothing.
void DateCalculationWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window_;
}

// The field is reached by Backtab from the check box that follows the dates: one step to the To
// date, a second one to the From date. Starting from the check box each time makes the field gain
// the focus anew even if it had it, which is what selects its text. A change of the Tab order
// between these three controls breaks this helper first.
void DateCalculationWindowTest::retype(DateField *field, const QString &text) {
    window_->countEndDateBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window_->countEndDateBox(), Qt::Key_Backtab);
    if (field == window_->fromDate()) {
        QTest::keyClick(window_->toDate(), Qt::Key_Backtab);
    }
    QVERIFY(field->hasFocus());
    // Delete clears the field only if the whole text is selected, so this guards the typing below;
    // otherwise the new text would be mixed with the old. An empty text leaves the field empty.
    QCOMPARE(field->selectedText(), field->text());
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Moves the focus away first, so that the part gains it anew with the Tab reason and selects its
// number. The selection is read from the line edit inside the spin box, because QAbstractSpinBox
// has no selectedText of its own.
void DateCalculationWindowTest::retype(QAbstractSpinBox *part, const QString &text) {
    window_->countEndDateBox()->setFocus(Qt::TabFocusReason);
    part->setFocus(Qt::TabFocusReason);
    QVERIFY(part->hasFocus());
    QCOMPARE(part->findChild<QLineEdit *>()->selectedText(), part->text());
    QTest::keyClick(part, Qt::Key_Delete);
    QTest::keyClicks(part, text);
}

// The date is typed but the parts are set by value, so this suits numbers from 0 to 99,999; a text
// that is no number has to go through retype. The window works out the result after every change,
// and what the callers read is the state after the last one.
void DateCalculationWindowTest::setPeriod(const QString &from, const QList<int> &parts,
                                          bool subtract) {
    retype(window_->fromDate(), from);
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        // The loop relies on the parts being numbered from 0 without gaps, in the order of the
        // list. QList::value gives 0 for a missing entry, so a short list leaves the later parts
        // at 0.
        window_->periodPart(static_cast<PeriodPart>(i))->setValue(parts.value(qsizetype(i)));
    }
    (subtract ? window_->subtractOption() : window_->addOption())->click();
}

QStringList DateCalculationWindowTest::betweenTexts() const {
    // The order is difference, total days, weeks and days, working days. Every expected list of
    // four in this file is written in it.
    return testing::TextsOf(
        {window_->betweenResult(kDifference), window_->betweenResult(kTotalDays),
         window_->betweenResult(kWeeksAndDays), window_->betweenResult(kWorkingDays)});
}

QStringList DateCalculationWindowTest::periodTexts() const {
    return testing::TextsOf({window_->periodResult(kResultDate),
                             window_->periodResult(kResultWeekday),
                             window_->periodResult(kPeriodNote)});
}

// From and To are the same day and the end date is not counted, so all four results are zero, even
// the working days, although 31 January 2024 is a Wednesday. The facts follow from 2024 having 366
// days: 366 - 31 leaves 335. As 1 January was a Monday, day 31 is the third day of the fifth ISO
// week.
void DateCalculationWindowTest::opensOnTodayWithEveryResultShown() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Date Calculation"));
    QCOMPARE(window_->size(), ToPixels(kClientArea).size());
    // Equal minimum and maximum sizes are what make the window one of fixed size; together with
    // the missing maximise button the layout in twips needs no resizing.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->parentWidget() == nullptr);
    QCOMPARE(QApplication::focusWidget(), window_->fromDate());

    QCOMPARE(window_->fromDate()->text(), QStringLiteral("2024-01-31"));
    QCOMPARE(window_->toDate()->text(), QStringLiteral("2024-01-31"));
    QVERIFY(!window_->countEndDateBox()->isChecked());
    QVERIFY(window_->addOption()->isChecked());
    QCOMPARE(betweenTexts(), QStringList({"0 days", "0", "0 days", "0"}));
    QCOMPARE(periodTexts(), QStringList({"2024-01-31", "Wednesday", ""}));
    QCOMPARE(window_->aboutFromField()->text(),
             QStringLiteral(
                 "Wednesday, day 31 of the year, ISO week 2024-W05-3, 335 days left, leap year"));
}

// Checks the properties that no result would show: limits, names for screen readers, focus
// policies, captions and fonts. The limits tie in with other rows, such as the calendar's range
// from year 1 to 3000, which is that of the dates the fields accept.
void DateCalculationWindowTest::keepsControlPropertiesOfTheLayout() {
    for (DateField *date : {window_->fromDate(), window_->toDate()}) {
        QVERIFY(!date->isReadOnly());
        // Room for the longest written form: "September 30, 2024" has 9 + 1 + 3 + 1 + 4 = 18
        // characters.
        QCOMPARE(date->typingLimit(), 18);
        const QCalendarWidget *calendar = date->calendarWidget();
        QCOMPARE(calendar->minimumDate(), QDate(1, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(3000, 12, 31));
        QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QVERIFY(calendar->isWindow());
        QCOMPARE(date->toolTip(), QStringLiteral("A Date As YYYY-MM-DD; F4 Opens A Calendar"));
        QVERIFY(ButtonOf(date) != nullptr);
        // The button must not take the focus, or Tab from one date would stop at it before
        // reaching the other; the keyboard has F4 instead.
        QCOMPARE(ButtonOf(date)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(window_->fromDate()->accessibleName(), QStringLiteral("From date"));
    QCOMPARE(window_->toDate()->accessibleName(), QStringLiteral("To date"));
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        const PeriodPartBox *part = window_->periodPart(static_cast<PeriodPart>(i));
        QCOMPARE(part->text(), QStringLiteral("0"));
        QCOMPARE(part->minimum(), 0);
        QCOMPARE(part->maximum(), 99999);
        QCOMPARE(part->value(), 0);
    }
    // Every result can be selected and copied, not typed into.
    for (const TextBox *box : window_->findChildren<TextBox *>()) {
        // The dates and the parts of the period are typed.
        if (qobject_cast<const DateField *>(box) != nullptr ||
            qobject_cast<const QAbstractSpinBox *>(box->parentWidget()) != nullptr) {
            // For a part the parent is looked at, because what is found here is the text box
            // inside the spin box and not the spin box itself.
            continue;
        }
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        // A date's note is spoken with its field, and Tab goes from one date
        // straight to the other.
        const bool dateNote = box == window_->fromNoteField() || box == window_->toNoteField();
        // The comparison works as an exclusive or: a date's note must be without Tab focus, and
        // any other result must have it.
        QVERIFY2(bool(box->focusPolicy() & Qt::TabFocus) != dateNote,
                 qPrintable(box->objectName()));
        // Click focus is asked of the date notes as well, so that their text can still be selected
        // with the mouse and copied.
        QVERIFY2(box->focusPolicy() & Qt::ClickFocus, qPrintable(box->objectName()));
    }
    QCOMPARE(window_->fromNoteField()->accessibleName(), QStringLiteral("Note on the From date"));
    QCOMPARE(window_->toNoteField()->accessibleName(), QStringLiteral("Note on the To date"));
    QCOMPARE(window_->countEndDateBox()->text(), QStringLiteral("Count the &end date"));
    QCOMPARE(window_->findChild<QLabel *>("WorkingDaysCaption")->text(),
             QStringLiteral("Working days (Monday to Friday)"));

    // The faces of the Date Analysis Engine: family kind, points, bold, italic.
    const auto font = [this](const char *name) {
        // Describes a font in one string so that a mismatch prints all of it, as in "serif 9.75
        // bold italic". Anything without the serif hint is reported as sans. The name has to be
        // that of an existing control, since the widget found is used at once.
        const QFont f = window_->findChild<QWidget *>(QString::fromLatin1(name))->font();
        return QStringLiteral("%1 %2%3%4")
            .arg(f.styleHint() == QFont::Serif ? QStringLiteral("serif") : QStringLiteral("sans"))
            .arg(f.pointSizeF())
            .arg(f.bold() ? QStringLiteral(" bold") : QString())
            .arg(f.italic() ? QStringLiteral(" italic") : QString());
    };
    QCOMPARE(font("Frame1"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("FromDate"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("Years"), QStringLiteral("sans 8.25"));
    QCOMPARE(font("FromCaption"), QStringLiteral("serif 9.75 bold italic"));
    QCOMPARE(font("DaysCaption"), QStringLiteral("serif 9.75 bold italic"));
    QCOMPARE(font("TotalDaysCaption"), QStringLiteral("serif 9.75 bold italic"));
    QCOMPARE(font("CountEndDate"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("Subtract"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("Difference"), QStringLiteral("sans 8.25 bold"));
    QCOMPARE(font("AboutFrom"), QStringLiteral("sans 8.25 bold"));
}

// Each row holds a control's name, left, top, width and height in twips. Controls inside a frame
// are placed relative to it: Years has its top at 600, while its frame begins at 3720. The frames
// are stacked 120 apart, so a change of one height moves the next: 120 + 3480 + 120 = 3720, and
// 3720 + 1980 + 120 = 5820.
void DateCalculationWindowTest::placesEveryControlAtItsTwips_data() {
    testing::AddPlaceColumns();
    const auto row = testing::AddPlaceRow;
    row("Frame1", 120, 120, 8535, 3480);
    row("FromCaption", 240, 375, 615, 255);
    row("FromDate", 900, 330, 1575, 345);
    row("FromNote", 2640, 360, 5655, 285);
    row("ToCaption", 240, 795, 435, 255);
    row("ToDate", 900, 750, 1575, 345);
    row("ToNote", 2640, 780, 5655, 285);
    row("CountEndDate", 240, 1215, 2400, 255);
    row("DifferenceCaption", 240, 1710, 3300, 255);
    row("Difference", 3600, 1680, 4695, 285);
    row("WorkingDays", 3600, 2940, 4695, 285);
    row("Frame2", 120, 3720, 8535, 1980);
    row("YearsCaption", 240, 300, 1200, 255);
    row("Years", 240, 600, 1200, 345);
    row("Days", 4200, 600, 1200, 345);
    row("Add", 5640, 390, 1500, 255);
    row("Subtract", 5640, 690, 1500, 255);
    row("ResultDate", 1200, 1140, 1575, 285);
    row("ResultWeekday", 4200, 1140, 1575, 285);
    row("PeriodNote", 240, 1530, 8055, 285);
    row("Frame3", 120, 5820, 8535, 735);
    row("AboutFrom", 240, 330, 8055, 285);
}

void DateCalculationWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(window_);
}

// The texts are chosen for their width and need not be results the window can give. For example,
// 156532 weeks and 6 days would be 1095730 days, three more than all days from year 1 to year
// 3000. A new or reworded message belongs in this list if it is longer than the one standing for
// its field.
void DateCalculationWindowTest::fitsEveryCaptionAndResultInItsControl() {
    testing::VerifyCaptionsFit(window_);

    // The widest text each field can get is shown without clipping.
    testing::VerifyTextsFitTheirFields(
        {{window_->betweenResult(kDifference), QStringLiteral("2999 years, 11 months, 30 days")},
         {window_->betweenResult(kTotalDays), QStringLiteral("-1095727")},
         {window_->betweenResult(kWeeksAndDays), QStringLiteral("156532 weeks, 6 days")},
         {window_->betweenResult(kWorkingDays), QStringLiteral("-782663")},
         {window_->periodResult(kResultDate), QStringLiteral("3000-12-31")},
         {window_->periodResult(kResultWeekday), QStringLiteral("Wednesday")},
         {window_->periodResult(kPeriodNote),
          QStringLiteral("Sorry, But Each Part Of A Period Must Be From 0 To 99,999")},
         {window_->fromNoteField(),
          QStringLiteral("Sorry, But February Has Only 28 Days In That Year")},
         {window_->toNoteField(),
          QStringLiteral("Sorry, But February Has Only 28 Days In That Year")},
         {window_->periodResult(kPeriodNote),
          QStringLiteral("Months: Each Part Of A Period Must Be From 0 To 99,999")},
         {window_->fromDate(), QStringLiteral("3000-12-31")},
         {window_->toDate(), QStringLiteral("3000-12-31")},
         {window_->aboutFromField(),
          QStringLiteral("Wednesday, day 366 of the year, ISO week 2000-W52-7, 365 days left, "
                         "not a leap year")}});
    // The parts of the period have room for their widest values beside
    // their arrows.
    for (const QAbstractSpinBox *input : window_->findChildren<QAbstractSpinBox *>()) {
        // The size hint of a spin box allows for its range and its arrows, so it grows if the
        // maximum of 99,999 is raised.
        QVERIFY2(input->sizeHint().width() <= input->width(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels")
                                .arg(input->objectName())
                                .arg(input->sizeHint().width())));
    }
}

// The difference is counted in calendar steps from the earlier date, the other results in days.
// The difference and the weeks carry no sign, while the total and the working days turn negative
// when the To date is the earlier one.
void DateCalculationWindowTest::showsTheFourResultsOfTwoDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("countEnd");
    QTest::addColumn<QStringList>("results"); // difference, total, weeks and days, working days

    // A month on from 31 January ends on 29 February, the last day there is, so the difference is
    // a whole month. Without the end date 29 days are counted, 31 January to 28 February: four
    // weeks with 20 working days, and one more Wednesday, which makes 21.
    QTest::newRow("to the end of a shorter month")
        << "2024-01-31"
        << "2024-02-29" << false << QStringList{"1 month", "29", "4 weeks, 1 day", "21"};
    // From 1 January, 11 months lead to 1 December and 24 days to the 25th. The 359 days are 51
    // weeks and 2 days, and 51 * 5 + 2 gives 257 working days, both shown as negative.
    QTest::newRow("the To date first")
        << "2024-12-25"
        << "2024-01-01" << false
        << QStringList{"11 months, 24 days", "-359", "51 weeks, 2 days", "-257"};
    // Counting 31 January turns 30 days into 31, which is a full month. The three days beyond four
    // weeks are a Monday, a Tuesday and a Wednesday, so the working days are 20 + 3 = 23.
    QTest::newRow("the end date counted")
        << "2024-01-01"
        << "2024-01-31" << true << QStringList{"1 month", "31", "4 weeks, 3 days", "23"};
    // The whole range in one row: 3000 * 365 days and 727 leap days are 1095727, or 156532 weeks
    // and 3 days. The range starts on a Monday, so the three odd days are working days: 156532 * 5
    // + 3 = 782663.
    QTest::newRow("every day served")
        << "0001-01-01"
        << "3000-12-31" << true
        << QStringList{"3000 years", "1095727", "156532 weeks, 3 days", "782663"};
}

void DateCalculationWindowTest::showsTheFourResultsOfTwoDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, countEnd);
    QFETCH(QStringList, results);
    // The From date goes first, so for a while the results belong to the new From date and the old
    // To date; they are read after all three inputs are set.
    retype(window_->fromDate(), from);
    retype(window_->toDate(), to);
    window_->countEndDateBox()->setChecked(countEnd);
    QCOMPARE(betweenTexts(), results);
    // The dates stay as typed.
    QCOMPARE(window_->fromDate()->text(), from);
    QCOMPARE(window_->toDate()->text(), to);
    // One picture is enough, and this row has the longest numbers. The condition on the date keeps
    // the row with 31 January from overwriting it under the same name.
    if (countEnd && from == QLatin1String("0001-01-01")) {
        testing::SaveScreenshot(window_, QStringLiteral("date-calculation"));
    }
}

// Opens the calendar by its button and picks the 15th with the mouse. From 31 January back to the
// 15th are 16 days, or 2 weeks and 2 days; the two odd days are the Monday and Tuesday before the
// 31st, so 10 + 2 = 12 working days, shown as negative.
void DateCalculationWindowTest::picksADateFromTheCalendar() {
    DateField *to = window_->toDate();
    QTest::mouseClick(ButtonOf(to), Qt::LeftButton);
    QCalendarWidget *calendar = to->calendarWidget();
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 31));
    QAbstractItemView *view = nullptr;
    const QPoint fifteenth = CellOf(calendar, 15, &view);
    QVERIFY(!fifteenth.isNull());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, fifteenth);
    // The calendar may close a little after the click, so the check is repeated until it holds;
    // the field's text is read after that.
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(to->text(), QStringLiteral("2024-01-15"));
    QCOMPARE(betweenTexts(), QStringList({"16 days", "-16", "2 weeks, 2 days", "-12"}));
}

// Escape leaves the text as it was, a date or not.
void DateCalculationWindowTest::opensTheCalendarOnTheDateTypedOrTheLastOne() {
    DateField *to = window_->toDate();
    // The date the window opened with is the last one held.
    retype(to, QStringLiteral("2023-02-31"));
    // There is no 31 February, so the typed text gives the calendar nothing to open on and it
    // falls back to the date the field held last.
    QCalendarWidget *calendar = OpenByF4(to);
    QVERIFY(calendar != nullptr);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 31));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());

    // A year below 1000 is a date when written with four digits, and it becomes the date last
    // held. Showing year 999 also proves that the calendar does not move it into the present
    // century.
    retype(to, QStringLiteral("0999-12-31"));
    calendar = OpenByF4(to);
    QVERIFY(calendar != nullptr);
    QCOMPARE(calendar->selectedDate(), QDate(999, 12, 31));
    QCOMPARE(calendar->yearShown(), 999);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(to->text(), QStringLiteral("0999-12-31"));

    // The text ends in a full stop and is no date. The calendar opens on 0999-12-31 again, so the
    // shorter texts passed on the way, such as "2024-02-3", must not have replaced the date last
    // held.
    retype(to, QStringLiteral("2024-02-3."));
    calendar = OpenByF4(to);
    QVERIFY(calendar != nullptr);
    QCOMPARE(calendar->selectedDate(), QDate(999, 12, 31));
    // Moving in the calendar writes the day into the field at once, here across the year's end
    // from 0999-12-31 to 1000-01-01. It is a preview: Escape brings back the text the calendar was
    // opened on, and its note with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(to->text(), QStringLiteral("1000-01-01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(to->text(), QStringLiteral("2024-02-3."));
    QCOMPARE(window_->toNoteField()->text(), QStringLiteral("Type A Date As YYYY-MM-DD"));

    // Picked, a day is written as the window writes dates.
    calendar = OpenByF4(to);
    QVERIFY(calendar != nullptr);
    // Enter takes the day selected without any move, so the unreadable text is replaced by the
    // date last held, and the note about it goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(to->text(), QStringLiteral("0999-12-31"));
    QCOMPARE(window_->toNoteField()->text(), QString());
}

// The four rows cover the three days on which a week may start, Sunday, Monday and Saturday. Two
// locales share the English language but differ in the country, so the day has to come from the
// country.
void DateCalculationWindowTest::startsTheCalendarsWeeksOnTheLocalesFirstDay_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Qt::DayOfWeek>("first");
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << Qt::Sunday;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << Qt::Monday;
    QTest::newRow("United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << Qt::Monday;
    QTest::newRow("Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << Qt::Saturday;
}

// The calendar's weeks start where the locale starts them, not where the
// Date Analysis Engine's grid does: the desktop's locale, which the window
// takes as it opens, and a locale given the window once it is open.
void DateCalculationWindowTest::startsTheCalendarsWeeksOnTheLocalesFirstDay() {
    QFETCH(QLocale, locale);
    QFETCH(Qt::DayOfWeek, first);
    const QLocale before;
    // A failed check leaves the function early, and the default locale belongs to the whole
    // process; the guard restores it on every way out, so that later tests are not run in this
    // row's locale.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    // Opens a field's calendar, reads its first day and closes it again, so that the next field
    // starts from a closed one. A failure comes back as a text in brackets, which then shows up in
    // the comparison of the caller.
    const auto firstShown = [](DateField *field) {
        QCalendarWidget *calendar = OpenByF4(field);
        if (calendar == nullptr) {
            return QStringLiteral("(not opened)");
        }
        const Qt::DayOfWeek day = calendar->firstDayOfWeek();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return QTest::qWaitFor([calendar] { return !calendar->isVisible(); })
                   ? QLocale::c().dayName(day)
                   : QStringLiteral("(not closed)");
    };
    // Both sides name the day in the C locale, so the names agree and read in English whatever
    // locale the row sets.
    const QString expected = QLocale::c().dayName(first);

    // First way: the window is already open, and the new locale has to reach the calendars of both
    // fields.
    window_->setLocale(locale);
    QCOMPARE(firstShown(window_->fromDate()), expected);
    QCOMPARE(firstShown(window_->toDate()), expected);

    // Second way: the default locale counts when a window is built. The old window, which has a
    // locale of its own by now, is closed and destroyed first, and the default is set before the
    // new one is opened.
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(locale);
    window_ = OpenOnTheTestsDay(*windows_);
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(firstShown(window_->toDate()), expected);
}

// The To date stays at 2024-01-31 and the period is zero, so a readable From date is its own
// result date. A text that is no date empties the four results, the three of the period and the
// facts, and the note gives the reason.
void DateCalculationWindowTest::showsWhatATypedFromDateGives_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("between"); // to 2024-01-31
    QTest::addColumn<QStringList>("period");  // no period: date, weekday, note
    QTest::addColumn<bool>("facts");
    QTest::addColumn<QString>("note"); // beside the From date

    const QStringList none{"", "", "", ""};
    const QStringList noDate{"", "", ""};
    QTest::newRow("a date") << "2024-02-29"
                            << QStringList{"1 month", "-29", "4 weeks, 1 day", "-21"}
                            << QStringList{"2024-02-29", "Thursday", ""} << true << "";
    // 1024 years on from 0999-12-31 is 2023-12-31, and a month more reaches the To date. The
    // 374039 days are 53434 weeks and one day, and 53434 * 5 + 1 gives 267171 working days.
    QTest::newRow("a year before 1000")
        << "0999-12-31"
        << QStringList{"1024 years, 1 month", "374039", "53434 weeks, 1 day", "267171"}
        << QStringList{"0999-12-31", "Tuesday", ""} << true << "";
    QTest::newRow("a day February has not") << "2023-02-31" << none << noDate << false
                                            << "Sorry, But February Has Only 28 Days In That Year";
    QTest::newRow("the 31st of a month of 30 days")
        << "2024-04-31" << none << noDate << false << "Sorry, But That Month Has Only 30 Days";
    QTest::newRow("a year after 3000")
        << "3001-01-01" << none << noDate << false << "Sorry, But The Year Must Be From 1 To 3000";
    // One message serves each text whose shape is not understood. The rows above, whose shape is
    // right but whose day or year does not exist, get a message on that number instead.
    const QString shape = QStringLiteral("Type A Date As YYYY-MM-DD");
    QTest::newRow("another separator") << "2024.2.3" << none << noDate << false << shape;
    QTest::newRow("digits alone") << "20230231" << none << noDate << false << shape;
    QTest::newRow("a year of three digits") << "999" << none << noDate << false << shape;
    QTest::newRow("empty") << "" << none << noDate << false << shape;
    QTest::newRow("letters") << "abc" << none << noDate << false << shape;
}

// What is typed stays exactly as typed once the field is left; the window
// says why it is no date beside it, without a box, and empties the results
// that need it.
void DateCalculationWindowTest::showsWhatATypedFromDateGives() {
    QFETCH(QString, typed);
    DateField *from = window_->fromDate();
    retype(from, typed);
    // Leaving the field is the moment at which a readable text would be rewritten, so the text is
    // compared after the Tab.
    QTest::keyClick(from, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window_->toDate());
    QCOMPARE(from->text(), typed);
    // QTEST compares with the column of the given name in the current row, so these names must
    // match those in the _data slot.
    QTEST(betweenTexts(), "between");
    QTEST(periodTexts(), "period");
    QTEST(!window_->aboutFromField()->text().isEmpty(), "facts");
    QTEST(window_->fromNoteField()->text(), "note");
    QCOMPARE(window_->toNoteField()->text(), QString());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window_->toDate()->text(), QStringLiteral("2024-01-31"));
}

// A wrong To date empties only the four results that need it; with both
// wrong, each date's message stands beside it, and each goes as its date is
// mended.
void DateCalculationWindowTest::namesTheDateFieldWhoseTextIsNoDate() {
    // A From date of 31 January and one month give 29 February and a note on the move. This note
    // has to come and go with the From date while the To date is wrong.
    setPeriod(QStringLiteral("2024-01-31"), {0, 1, 0, 0}, false);
    retype(window_->toDate(), QStringLiteral("2024-02-30"));
    // 2024 is a leap year, so the message speaks of at most 29 days; for 2023-02-31 elsewhere in
    // this file it is "Only 28 Days In That Year".
    const QString toMessage = QStringLiteral("Sorry, But February Has At Most 29 Days");
    const QString moved = QStringLiteral("Moved to the last day of a shorter month");
    QCOMPARE(betweenTexts(), QStringList({"", "", "", ""}));
    QCOMPARE(periodTexts(), QStringList({"2024-02-29", "Thursday", moved}));
    QCOMPARE(window_->toNoteField()->text(), toMessage);
    QCOMPARE(window_->fromNoteField()->text(), QString());
    QVERIFY(!window_->aboutFromField()->text().isEmpty());

    // With the From date gone too, the period has nothing to start from, and even its note on the
    // move is emptied. The To date's message must stay untouched.
    retype(window_->fromDate(), QStringLiteral("2024-00-01"));
    QCOMPARE(periodTexts(), QStringList({"", "", ""}));
    QCOMPARE(window_->fromNoteField()->text(),
             QStringLiteral("Sorry, But The Month Must Be From 1 To 12"));
    QCOMPARE(window_->toNoteField()->text(), toMessage);
    // The From date is mended while the To date is still wrong: the period's results return, and
    // the To message stays until its own date is mended.
    retype(window_->fromDate(), QStringLiteral("2024-01-31"));
    QCOMPARE(periodTexts(), QStringList({"2024-02-29", "Thursday", moved}));
    QCOMPARE(window_->fromNoteField()->text(), QString());
    retype(window_->toDate(), QStringLiteral("2024-02-29"));
    QCOMPARE(window_->toNoteField()->text(), QString());
    QCOMPARE(periodTexts(), QStringList({"2024-02-29", "Thursday", moved}));
    QCOMPARE(betweenTexts(), QStringList({"1 month", "29", "4 weeks, 1 day", "21"}));
}

// A date pasted with a blank before it is taken whole, and one typed in
// another form counts at once and is written YYYY-MM-DD once the field is
// left or Enter is pressed; a day from today counts from the window's clock.
void DateCalculationWindowTest::readsTheFormsPeopleTypeAndShowsYyyyMmDd() {
    DateField *from = window_->fromDate();
    // The paste replaces the selection, so the old date has to be selected whole first.
    from->setFocus();
    from->selectAll();
    QApplication::clipboard()->setText(QStringLiteral(" 2024-12-25"));
    QTest::keySequence(from, QKeySequence::Paste);
    QCOMPARE(from->text(), QStringLiteral("2024-12-25"));
    // The pasted date is the later one. From 31 January, 10 months lead to 30 November, the last
    // day of that month, and 25 days to 25 December. The 329 days are exactly 47 weeks, hence no
    // days are named and there are 47 * 5 = 235 working days.
    QCOMPARE(betweenTexts(), QStringList({"10 months, 25 days", "-329", "47 weeks", "-235"}));

    DateField *to = window_->toDate();
    retype(to, QStringLiteral("1 Mar 2024"));
    // While the field has the focus the text stays in the form typed, yet the results already
    // count it; only the text may change when Tab leaves the field, so the same four results are
    // expected before and after.
    QCOMPARE(to->text(), QStringLiteral("1 Mar 2024"));
    QCOMPARE(betweenTexts(),
             QStringList({"9 months, 24 days", "-299", "42 weeks, 5 days", "-213"}));
    QTest::keyClick(to, Qt::Key_Tab);
    QCOMPARE(to->text(), QStringLiteral("2024-03-01"));
    QCOMPARE(betweenTexts(),
             QStringList({"9 months, 24 days", "-299", "42 weeks, 5 days", "-213"}));

    // The word is understood in capitals as well, and Enter rewrites the text without leaving the
    // field. The clock stands at 31 January, so yesterday is the 30th.
    retype(from, QStringLiteral("YESTERDAY"));
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(from->text(), QStringLiteral("2024-01-30"));
    QCOMPARE(periodTexts(), QStringList({"2024-01-30", "Tuesday", ""}));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Day and month before the year are refused, with the order to write them
// in; the text stays as typed for the user to mend.
void DateCalculationWindowTest::hintsToWriteTheYearFirst() {
    DateField *from = window_->fromDate();
    // Both readings would be dates, 1 March and 3 January, so neither is chosen: unlike "1 Mar
    // 2024" the text is not rewritten on leaving the field, and all results stay empty.
    retype(from, QStringLiteral("3/1/2024"));
    QTest::keyClick(from, Qt::Key_Tab);
    QCOMPARE(from->text(), QStringLiteral("3/1/2024"));
    const QString hint = QStringLiteral("Write the year first, as 2024-03-01: 3/1/2024 is 1 March "
                                        "in some countries and 3 January in others");
    QCOMPARE(window_->fromNoteField()->text(), hint);
    // Longer than its box shows, the hint is whole in the note's tooltip.
    QCOMPARE(window_->fromNoteField()->toolTip(), hint);
    QCOMPARE(periodTexts(), QStringList({"", "", ""}));
    QCOMPARE(betweenTexts(), QStringList({"", "", "", ""}));
}

// Each date's note stands on the date's row, beside its field, in room kept
// for it, so nothing moves as it comes and goes; a screen reader speaks it
// with the field, and the period's note keeps the period's own message.
void DateCalculationWindowTest::saysWhyADateIsNoneBesideItsField() {
    DateField *from = window_->fromDate();
    DateField *to = window_->toDate();
    // The sizes and places are taken while both notes are empty, to be compared once they are
    // filled.
    const QSize size = window_->size();
    const QRect fromNote = window_->fromNoteField()->geometry();
    const QRect toNote = window_->toNoteField()->geometry();
    // Three inputs are wrong at once, so each message has to find its own place and none may push
    // another out.
    retype(from, QStringLiteral("2023-02-31"));
    retype(to, QStringLiteral("abc"));
    retype(window_->periodPart(kDays), QStringLiteral("x"));
    const QString fromMessage = QStringLiteral("Sorry, But February Has Only 28 Days In That Year");
    const QString toMessage = QStringLiteral("Type A Date As YYYY-MM-DD");
    QCOMPARE(window_->fromNoteField()->text(), fromMessage);
    QCOMPARE(window_->toNoteField()->text(), toMessage);
    QCOMPARE(periodTexts(),
             QStringList({"", "", "Days: Each Part Of A Period Must Be From 0 To 99,999"}));
    testing::SaveScreenshot(window_, QStringLiteral("date-calculation-notes"));

    // Asks for the description that a screen reader would get for the field.
    const auto described = [](QWidget *field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
    };
    QCOMPARE(described(from), fromMessage);
    QCOMPARE(described(to), toMessage);
    for (const auto &[field, note] :
         {std::pair<QWidget *, QWidget *>{from, window_->fromNoteField()},
          {to, window_->toNoteField()}}) {
        // The note has to begin to the right of the field and lie within its height. geometry() is
        // relative to the parent widget, so the comparison means something only while a field and
        // its note share one.
        QVERIFY2(note->geometry().left() > field->geometry().right(),
                 qPrintable(note->objectName()));
        QVERIFY2(note->geometry().top() >= field->geometry().top() &&
                     note->geometry().bottom() <= field->geometry().bottom(),
                 qPrintable(note->objectName()));
    }
    QCOMPARE(window_->size(), size);
    QCOMPARE(window_->fromNoteField()->geometry(), fromNote);
    QCOMPARE(window_->toNoteField()->geometry(), toNote);

    // Mended, the note goes, and the field is described by its tooltip again.
    retype(from, QStringLiteral("2024-02-29"));
    QCOMPARE(window_->fromNoteField()->text(), QString());
    QCOMPARE(described(from), from->toolTip());
    QCOMPARE(window_->toNoteField()->text(), toMessage);
}

// The rows show the order in which a pasted text is cut: at the line's end, then by control
// characters and blanks around it, and by the limit of 18 characters. What is left is read as if
// it had been typed.
void DateCalculationWindowTest::keepsTheFirstLineOfAPastedDate_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("difference"); // to 2024-01-31
    QTest::addColumn<QString>("note");       // beside the From date

    QTest::newRow("two lines") << "2024-01-02\n2025"
                               << "2024-01-02"
                               << "29 days"
                               << "";
    QTest::newRow("a tab inside") << "2024-\t01-03"
                                  << "2024-01-03"
                                  << "28 days"
                                  << "";
    // The escape character is dropped but the bracket after it is an ordinary character and stays,
    // which makes the text no date.
    QTest::newRow("an escape sequence") << "\x1b[2024-01-04"
                                        << "[2024-01-04"
                                        << ""
                                        << "Type A Date As YYYY-MM-DD";
    // With 17 characters the text fits the limit, so it is kept whole and is no date.
    QTest::newRow("more than a date") << "2024-01-05 and on"
                                      << "2024-01-05 and on"
                                      << ""
                                      << "Type A Date As YYYY-MM-DD";
    // The limit of 18 cuts the text right after the year, which leaves a readable date. Eight
    // months on from 31 January is 30 September, the last day of that month.
    QTest::newRow("more than the longest date") << "September 30, 2024 and on"
                                                << "September 30, 2024"
                                                << "8 months"
                                                << "";
    // The blank before the date is a no-break space after an ordinary one; both are taken away.
    QTest::newRow("blanks around") << " \u00A02024-01-06  "
                                   << "2024-01-06"
                                   << "25 days"
                                   << "";
}

void DateCalculationWindowTest::keepsTheFirstLineOfAPastedDate() {
    QFETCH(QString, pasted);
    DateField *from = window_->fromDate();
    from->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(from, QKeySequence::Paste);
    QTEST(from->text(), "kept");
    QTEST(window_->betweenResult(kDifference)->text(), "difference");
    QTEST(window_->fromNoteField()->text(), "note");
}

void DateCalculationWindowTest::takesTypingAsEverySingleLineField_data() {
    testing::AddControlCharacterRows();
}

void DateCalculationWindowTest::takesTypingAsEverySingleLineField() {
    testing::VerifyEntryRow(window_);
    testing::VerifyPastingKeepsWholeCharacters(window_);
}

// No period is set, so the result date repeats the stepped date and is empty where the text is no
// date.
void DateCalculationWindowTest::stepsADateByADayWithUpAndDown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("result"); // the date the empty period reaches

    const auto row = [](const char *name, const char *typed, Qt::Key key, const char *stepped,
                        const char *result) {
        QTest::newRow(name) << QString::fromLatin1(typed) << key << QString::fromLatin1(stepped)
                            << QString::fromLatin1(result);
    };
    row("up to a leap day", "2024-02-28", Qt::Key_Up, "2024-02-29", "2024-02-29");
    row("up into the next month", "2024-02-29", Qt::Key_Up, "2024-03-01", "2024-03-01");
    row("down into the year before", "2024-01-01", Qt::Key_Down, "2023-12-31", "2023-12-31");
    // At both ends of the range, 0001-01-01 and 3000-12-31, a step leaves the date as it is and
    // does not wrap round.
    row("up from the last date", "3000-12-31", Qt::Key_Up, "3000-12-31", "3000-12-31");
    row("down from the first date", "0001-01-01", Qt::Key_Down, "0001-01-01", "0001-01-01");
    row("a day the month has not", "2023-02-31", Qt::Key_Up, "2023-02-31", "");
    // A readable date in another form is stepped and written as YYYY-MM-DD at once, while the next
    // row's unreadable text is left alone.
    row("another form", "1 Mar 2024", Qt::Key_Down, "2024-02-29", "2024-02-29");
    row("another shape", "2024.2.3", Qt::Key_Down, "2024.2.3", "");
}

// A text that is no date is the user's to mend: a step would put another in
// its place.
void DateCalculationWindowTest::stepsADateByADayWithUpAndDown() {
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    DateField *from = window_->fromDate();
    retype(from, typed);
    QTest::keyClick(from, key);
    QTEST(from->text(), "stepped");
    QTEST(window_->periodResult(kResultDate)->text(), "result");
}

// Years and months are applied first, and the day is cut to the month's last if need be; weeks and
// days follow from there. The note tells of the cut even when the days move the date on again.
void DateCalculationWindowTest::showsTheDateAPeriodReaches_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<int>>("parts"); // years, months, weeks, days
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QStringList>("shown"); // date, weekday, note

    const QString moved = QStringLiteral("Moved to the last day of a shorter month");
    QTest::newRow("31 January plus a month, leap year")
        << "2024-01-31" << QList<int>{0, 1, 0, 0} << false
        << QStringList{"2024-02-29", "Thursday", moved};
    QTest::newRow("31 January plus a month, common year")
        << "2023-01-31" << QList<int>{0, 1, 0, 0} << false
        << QStringList{"2023-02-28", "Tuesday", moved};
    QTest::newRow("29 February plus a year") << "2024-02-29" << QList<int>{1, 0, 0, 0} << false
                                             << QStringList{"2025-02-28", "Friday", moved};
    // One month from 31 January is cut to 29 February, and the day then leads to 1 March. Taking
    // the day first would reach 1 March as well, by way of 1 February, but without a cut; the note
    // is what tells the two orders apart.
    QTest::newRow("moved, then a day on") << "2024-01-31" << QList<int>{0, 1, 0, 1} << false
                                          << QStringList{"2024-03-01", "Friday", moved};
    QTest::newRow("31 March less a month") << "2024-03-31" << QList<int>{0, 1, 0, 0} << true
                                           << QStringList{"2024-02-29", "Thursday", moved};
    QTest::newRow("weeks and days") << "2024-01-31" << QList<int>{0, 0, 2, 3} << false
                                    << QStringList{"2024-02-17", "Saturday", ""};
    // Less a year and two months, 15 May 2024 becomes 15 March 2023. Three weeks and four days are
    // 25 days, which lead back to 18 February.
    QTest::newRow("every part, taken away") << "2024-05-15" << QList<int>{1, 2, 3, 4} << true
                                            << QStringList{"2023-02-18", "Saturday", ""};
    // With every part at 0 the choice of subtracting makes no difference, and the From date is its
    // own result.
    QTest::newRow("no period") << "2024-05-15" << QList<int>{0, 0, 0, 0} << true
                               << QStringList{"2024-05-15", "Wednesday", ""};
}

void DateCalculationWindowTest::showsTheDateAPeriodReaches() {
    QFETCH(QString, from);
    QFETCH(QList<int>, parts);
    QFETCH(bool, subtract);
    setPeriod(from, parts, subtract);
    QTEST(periodTexts(), "shown");
    QCOMPARE(window_->fromDate()->text(), from);
}

// Rows on either side of the range from year 1 to year 3000, first by a single day and then by
// far. The message names the end that was passed, which depends on the direction.
void DateCalculationWindowTest::showsARefusedPeriodInItsNoteUntilItIsMended_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("message");

    const QString after = QStringLiteral("Sorry, But That Would Be After 31 December 3000");
    const QString before = QStringLiteral("Sorry, But That Would Be Before 1 January 1");
    QTest::newRow("a day after the last date")
        << "3000-12-31" << QList<int>{0, 0, 0, 1} << false << after;
    QTest::newRow("a day before the first date")
        << "0001-01-01" << QList<int>{0, 0, 0, 1} << true << before;
    QTest::newRow("the most years") << "2024-01-31" << QList<int>{99999, 0, 0, 0} << false << after;
    // 2024 years before 2024 would be the year 0, one before the first.
    QTest::newRow("the years and months before the weeks")
        << "2024-01-31" << QList<int>{2024, 0, 0, 0} << true << before;
    // The largest entry in all four parts: the 99,999 months alone are over 8,333 years, added to
    // 99,999 years. The sum has to be refused like any other and not overflow into a date that
    // looks valid.
    QTest::newRow("the most of every part")
        << "0001-01-01" << QList<int>{99999, 99999, 99999, 99999} << false << after;
}

void DateCalculationWindowTest::showsARefusedPeriodInItsNoteUntilItIsMended() {
    QFETCH(QString, from);
    QFETCH(QList<int>, parts);
    QFETCH(bool, subtract);
    QFETCH(QString, message);
    setPeriod(from, parts, subtract);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the list would otherwise split it into several macro arguments.
    QCOMPARE(periodTexts(), (QStringList{"", "", message}));
    // Refused as it is typed, the period brings up no box, and the rest of
    // the window stays.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window_->fromDate()->text(), from);
    QVERIFY(!window_->aboutFromField()->text().isEmpty());

    // Made smaller, the period reaches a date again and the message goes.
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        // With all parts at 0 the result is the From date again, so any valid date in the row will
        // do for the check below.
        window_->periodPart(static_cast<PeriodPart>(i))->setValue(0);
    }
    QCOMPARE(window_->periodResult(kResultDate)->text(), from);
    QCOMPARE(window_->periodResult(kPeriodNote)->text(), QString());
}

// The days are counted from Monday, 1 January 2024. A text that is no whole number from 0 to
// 99,999 gives the note, while an empty one or one of blanks alone counts as 0 without a
// complaint.
void DateCalculationWindowTest::showsWhatATypedPartGives_data() {
    QTest::addColumn<QString>("typed");     // as the days, from 2024-01-01 on
    QTest::addColumn<QStringList>("shown"); // date, weekday, note

    const QStringList none{"", "", "Days: Each Part Of A Period Must Be From 0 To 99,999"};
    QTest::newRow("beyond 99,999") << "100000" << none;
    QTest::newRow("a fraction") << "1.5" << none;
    QTest::newRow("below 0") << "-5" << none;
    QTest::newRow("a letter after the number") << "12a" << none;
    QTest::newRow("a space between digits") << "1 2" << none;
    // The largest round number well inside the limit: 10000 days are 1428 weeks and 4 days, so the
    // weekday moves from Monday to Friday.
    QTest::newRow("ten thousand") << "10000" << QStringList{"2051-05-19", "Friday", ""};
    QTest::newRow("spaces around") << " 40 " << QStringList{"2024-02-10", "Saturday", ""};
    QTest::newRow("nothing, no days") << "" << QStringList{"2024-01-01", "Monday", ""};
    QTest::newRow("spaces alone, no days") << "   " << QStringList{"2024-01-01", "Monday", ""};
}

// What is typed stays exactly as typed, also once the part is left; a text
// that is no part gives no date, and the note says why.
void DateCalculationWindowTest::showsWhatATypedPartGives() {
    QFETCH(QString, typed);
    retype(window_->fromDate(), QStringLiteral("2024-01-01"));
    QAbstractSpinBox *days = window_->periodPart(kDays);
    retype(days, typed);
    QCOMPARE(days->text(), typed);
    QTEST(periodTexts(), "shown");
    // A screen reader reads the text as typed, as the spin box's value.
    QCOMPARE(QAccessible::queryAccessibleInterface(days)->text(QAccessible::Value), typed);
    // A spin box commonly corrects its text when it loses the focus, so text and results are
    // compared once more after the part is left.
    QTest::keyClick(days, Qt::Key_Tab);
    QVERIFY(!days->hasFocus());
    QCOMPARE(days->text(), typed);
    QTEST(periodTexts(), "shown");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void DateCalculationWindowTest::namesThePartWhoseTextIsNone_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("note");
    QTest::newRow("Years") << int(kYears)
                           << "Years: Each Part Of A Period Must Be From 0 To 99,999";
    QTest::newRow("Months") << int(kMonths)
                            << "Months: Each Part Of A Period Must Be From 0 To 99,999";
    QTest::newRow("Weeks") << int(kWeeks)
                           << "Weeks: Each Part Of A Period Must Be From 0 To 99,999";
    QTest::newRow("Days") << int(kDays) << "Days: Each Part Of A Period Must Be From 0 To 99,999";
}

// The note names the part as its caption does; mended, the part reaches a
// date again and the note goes.
void DateCalculationWindowTest::namesThePartWhoseTextIsNone() {
    QFETCH(int, part);
    QFETCH(QString, note);
    QAbstractSpinBox *input = window_->periodPart(static_cast<PeriodPart>(part));
    // The caption's object name is the part's own with "Caption" added, as in "Years" and
    // "YearsCaption". A caption renamed in the layout would not be found here.
    const QString caption =
        window_->findChild<QLabel *>(input->objectName() + QStringLiteral("Caption"))->text();
    // This compares the row's note with the caption on screen, after taking out the & that marks
    // the access key, so that the two cannot drift apart.
    QVERIFY(note.startsWith(QString(caption).remove(QLatin1Char('&')) + QStringLiteral(": ")));
    retype(input, QStringLiteral("1.5"));
    QCOMPARE(periodTexts(), (QStringList{"", "", note}));
    QVERIFY(!window_->aboutFromField()->text().isEmpty());
    retype(input, QStringLiteral("0"));
    QCOMPARE(periodTexts(), QStringList({"2024-01-31", "Wednesday", ""}));
}

// Up and Down step by one and Page Up by ten, within 0 and 99,999. From 1 January, 42 days lead to
// 12 February.
void DateCalculationWindowTest::stepsAPartByOneWithUpAndDown_data() {
    QTest::addColumn<QString>("typed"); // as the days, from 2024-01-01 on
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("result");

    QTest::newRow("up") << "41" << Qt::Key_Up << "42"
                        << "2024-02-12";
    // The text is read as a number and written afresh, so the zeros before it are gone after the
    // step.
    QTest::newRow("down, leading zeros") << "007" << Qt::Key_Down << "6"
                                         << "2024-01-07";
    QTest::newRow("down from 0") << "0" << Qt::Key_Down << "0"
                                 << "2024-01-01";
    QTest::newRow("up from 99,999") << "99999" << Qt::Key_Up << "99999"
                                    << "2297-10-15";
    QTest::newRow("page up by ten") << "5" << Qt::Key_PageUp << "15"
                                    << "2024-01-16";
    // 99995 + 10 would be 100005; the step stops at the limit and is not refused.
    QTest::newRow("page up to 99,999") << "99995" << Qt::Key_PageUp << "99999"
                                       << "2297-10-15";
    // An empty part counts as 0, so it can be stepped, unlike the texts below.
    QTest::newRow("up from nothing") << "" << Qt::Key_Up << "1"
                                     << "2024-01-02";
    // A text that is no part is the user's to mend: a step would put a
    // number in its place that the user did not type.
    QTest::newRow("up on a fraction") << "1.5" << Qt::Key_Up << "1.5"
                                      << "";
    QTest::newRow("down beyond 99,999") << "100000" << Qt::Key_Down << "100000"
                                        << "";
    QTest::newRow("up below 0") << "-5" << Qt::Key_Up << "-5"
                                << "";
}

void DateCalculationWindowTest::stepsAPartByOneWithUpAndDown() {
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    retype(window_->fromDate(), QStringLiteral("2024-01-01"));
    QAbstractSpinBox *days = window_->periodPart(kDays);
    retype(days, typed);
    QTest::keyClick(days, key);
    QTEST(days->text(), "stepped");
    QTEST(window_->periodResult(kResultDate)->text(), "result");
}

// The arrows beside a part step it as Up and Down do, and leave a text that
// is no part alone.
void DateCalculationWindowTest::stepsAPartWithItsArrows() {
    QAbstractSpinBox *weeks = window_->periodPart(kWeeks);
    // The arrows are no widgets of their own, so the style is asked where it draws them. The
    // option it needs is filled by hand, because the spin box's initStyleOption is protected.
    // Frame and button symbols are copied, as they shift the rectangles.
    QStyleOptionSpinBox option;
    option.initFrom(weeks);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = weeks->buttonSymbols();
    option.frame = weeks->hasFrame();
    const auto arrow = [&](QStyle::SubControl which) {
        return weeks->style()->subControlRect(QStyle::CC_SpinBox, &option, which, weeks).center();
    };
    // Two clicks give two weeks, 31 January to 14 February; one click down then leaves one week,
    // to 7 February.
    QTest::mouseClick(weeks, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_SpinBoxUp));
    QTest::mouseClick(weeks, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_SpinBoxUp));
    QCOMPARE(weeks->text(), QStringLiteral("2"));
    QCOMPARE(window_->periodResult(kResultDate)->text(), QStringLiteral("2024-02-14"));
    QTest::mouseClick(weeks, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_SpinBoxDown));
    QCOMPARE(weeks->text(), QStringLiteral("1"));
    QCOMPARE(window_->periodResult(kResultDate)->text(), QStringLiteral("2024-02-07"));

    retype(weeks, QStringLiteral("12a"));
    QTest::mouseClick(weeks, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_SpinBoxUp));
    QCOMPARE(weeks->text(), QStringLiteral("12a"));
    QCOMPARE(periodTexts(),
             QStringList({"", "", "Weeks: Each Part Of A Period Must Be From 0 To 99,999"}));
}

// The To date is moved far before the From date and the facts must not change. 31 December 3000 is
// a Wednesday, and its week has its Thursday in 3001, so it belongs to that year's first ISO week.
// The year 3000 is divisible by 100 but not by 400, hence no leap year.
void DateCalculationWindowTest::tellsTheFactsOfTheFromDateAlone() {
    retype(window_->toDate(), QStringLiteral("2000-06-01"));
    QCOMPARE(window_->aboutFromField()->text(),
             QStringLiteral(
                 "Wednesday, day 31 of the year, ISO week 2024-W05-3, 335 days left, leap year"));
    retype(window_->fromDate(), QStringLiteral("3000-12-31"));
    QCOMPARE(window_->aboutFromField()->text(),
             QStringLiteral("Wednesday, day 365 of the year, ISO week 3001-W01-3, 0 days left, not "
                            "a leap year"));
}

// Of what is pasted into a part of the period, the part keeps the first
// line without control characters, as every single-line field does, and
// says why it is no part. (The QSpinBox before kept the number it had.)
void DateCalculationWindowTest::keepsWhatIsPastedIntoAPart_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("shown"); // date, weekday, note

    // These results assume the From date of the fixture, 2024-01-31, and an entry in the Years
    // part.
    const QStringList none{"", "", "Years: Each Part Of A Period Must Be From 0 To 99,999"};
    QTest::newRow("a number too large for a double") << "1E400"
                                                     << "1E400" << none;
    QTest::newRow("a hexadecimal number") << "&HFFFFFFFFF"
                                          << "&HFFFFFFFFF" << none;
    QTest::newRow("below 0") << "-1"
                             << "-1" << none;
    // Shows that a part has no limit on its length as the dates have one of 18: the text is kept
    // whole and refused with a note.
    QTest::newRow("ten thousand digits")
        << QString(10000, QLatin1Char('9')) << QString(10000, QLatin1Char('9')) << none;
    // The tab and the control character are removed and the rest is joined. It reads as a date
    // then, but a part takes a number, so it is refused.
    QTest::newRow("control characters inside") << "2024\t\x01-02-29"
                                               << "2024-02-29" << none;
    QTest::newRow("an emoji") << "\U0001F600"
                              << "\U0001F600" << none;
    // The second line is dropped, and 12 years on from 31 January 2024 is a Thursday.
    QTest::newRow("two lines") << "12\n13"
                               << "12" << QStringList{"2036-01-31", "Thursday", ""};
}

void DateCalculationWindowTest::keepsWhatIsPastedIntoAPart() {
    QFETCH(QString, pasted);
    QAbstractSpinBox *input = window_->periodPart(kYears);
    input->setFocus(Qt::TabFocusReason);
    // The paste goes straight into the line edit inside the spin box, with its text selected so
    // that it is replaced.
    input->findChild<QLineEdit *>()->selectAll();
    QApplication::clipboard()->setText(pasted);
    input->findChild<QLineEdit *>()->paste();
    // Leaving the part before the check makes sure that the loss of the focus does not correct the
    // text either.
    window_->countEndDateBox()->setFocus();
    QTEST(input->text(), "kept");
    QTEST(periodTexts(), "shown");
}

void DateCalculationWindowTest::tabsThroughTheControlsInOrder() {
    // Of the two choices, Tab stops at the chosen one; the calendar buttons
    // of the dates are no stops, as F4 opens the calendar.
    const QStringList expected = {"ToDate",        "CountEndDate", "Difference", "TotalDays",
                                  "WeeksAndDays",  "WorkingDays",  "Years",      "Months",
                                  "Weeks",         "Days",         "Add",        "ResultDate",
                                  "ResultWeekday", "PeriodNote",   "AboutFrom",  "FromDate"};
    QStringList walked;
    // The walk starts at the From date, which has the focus when the window opens, and takes as
    // many steps as there are stops. Ending on the From date proves that the circle is closed and
    // that no stop is missing from the list.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void DateCalculationWindowTest::accessKeysTakeTheKeyboardToTheirControls_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("control");
    QTest::newRow("Alt+F") << Qt::Key_F << "FromDate";
    QTest::newRow("Alt+T") << Qt::Key_T << "ToDate";
    QTest::newRow("Alt+Y") << Qt::Key_Y << "Years";
    QTest::newRow("Alt+M") << Qt::Key_M << "Months";
    QTest::newRow("Alt+W") << Qt::Key_W << "Weeks";
    QTest::newRow("Alt+D") << Qt::Key_D << "Days";
    QTest::newRow("Alt+E") << Qt::Key_E << "CountEndDate";
    QTest::newRow("Alt+S") << Qt::Key_S << "Subtract";
    QTest::newRow("Alt+A") << Qt::Key_A << "Add";
}

void DateCalculationWindowTest::accessKeysTakeTheKeyboardToTheirControls() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, control);
    // Starts from a control that none of the rows names, so that each key has to move the focus to
    // pass.
    window_->aboutFromField()->setFocus();
    QTest::keyClick(window_, key, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), control);
}

// A keyboard user picks both dates, counts the end date, sets a period and
// copies a result, without the mouse.
void DateCalculationWindowTest::worksFromTheKeyboardAlone() {
    DateField *from = window_->fromDate();
    QCOMPARE(QApplication::focusWidget(), from);
    // The field's text is selected when the window opens, so typing replaces it without a Delete.
    QTest::keyClicks(from, QStringLiteral("2024-03-31"));
    QCOMPARE(from->text(), QStringLiteral("2024-03-31"));

    // The To date from its calendar: F4 or Alt+Down opens it on the date
    // shown, the arrows move a day or a week, Enter picks the day and Escape
    // goes back to the date before.
    // The window system gives the calendar the keyboard a moment after it
    // shows and the window back after it closes: a person's keys wait for
    // that, and so do these.
    DateField *to = window_->toDate();
    QTest::keyClick(window_, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(to, Qt::Key_F4);
    QCalendarWidget *calendar = to->calendarWidget();
    QVERIFY(calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), calendar->window()->windowHandle());
    // From 31 January, Down moves a week to 7 February and Right a day to the 8th.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    // The next key is meant for the field, so the main window must have the focus back before it
    // is sent.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QCOMPARE(to->text(), QStringLiteral("2024-02-08"));
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(to, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), calendar->window()->windowHandle());
    // The day shown while moving, 9 February, is given up by Escape, and the field goes back to
    // the 8th that was picked before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(to->text(), QStringLiteral("2024-02-09"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QCOMPARE(QApplication::focusWidget(), to);
    QCOMPARE(to->text(), QStringLiteral("2024-02-08"));
    // From 8 February a month leads to 8 March and 23 days to the From date, 31 March.
    QCOMPARE(window_->betweenResult(kDifference)->text(), QStringLiteral("1 month, 23 days"));

    QTest::keyClick(window_, Qt::Key_E, Qt::AltModifier);
    // An access key on a button shows it pressed for a moment before the click takes effect, so
    // the state is waited for, here and for Subtract below.
    QTRY_VERIFY(window_->countEndDateBox()->isChecked());
    // 52 days lie between the dates and the end date adds one. The count grows away from zero, so
    // -52 becomes -53.
    QCOMPARE(window_->betweenResult(kTotalDays)->text(), QStringLiteral("-53"));

    // A month less: typed, then stepped up by a key.
    QTest::keyClick(window_, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // One month before 31 March is cut to 29 February, and the note says so.
    QTest::keyClick(window_, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(window_->subtractOption()->isChecked());
    QCOMPARE(periodTexts(),
             QStringList({"2024-02-29", "Thursday", "Moved to the last day of a shorter month"}));
    QTest::keyClick(window_, Qt::Key_D, Qt::AltModifier);
    // The access key selects the part's 0, so the digits replace it. 40 days before 29 February is
    // 20 January: the month comes off first, then the days.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
    QCOMPARE(window_->periodPart(kDays)->value(), 40);
    QCOMPARE(window_->periodResult(kResultDate)->text(), QStringLiteral("2024-01-20"));

    // Tab selects a result whole, and Ctrl+C copies it.
    window_->periodResult(kResultWeekday)->setFocus();
    // The focus has to arrive by a Tab key for the text to be selected whole, so the walk starts
    // at the next field and goes back by one. Copy then needs no selecting by hand.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->periodResult(kResultDate));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2024-01-20"));
}

// One control of each kind, among them a read-only result, a part of the period, a choice and a
// date's note, which takes the focus although Tab passes it by.
void DateCalculationWindowTest::escapeClosesTheWindow_data() {
    QTest::addColumn<QString>("control");
    for (const char *control :
         {"FromDate", "CountEndDate", "Difference", "Years", "Add", "PeriodNote", "FromNote"}) {
        QTest::newRow(control) << QString::fromLatin1(control);
    }
}

// Every result follows from the inputs, so nothing is lost: Escape closes
// the window from wherever the keyboard is, as it closes the Information
// window; Shift+Escape does not.
void DateCalculationWindowTest::escapeClosesTheWindow() {
    QFETCH(QString, control);
    window_->findChild<QWidget *>(control)->setFocus();
    // The keys go to the widget that really has the focus, whichever one that is within the
    // window.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && window_->isAncestorOf(focused));
    // Shift+Escape is tried first, while there is still a window that it could wrongly close.
    QTest::keyClick(focused, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(window_->isVisible());
    QTest::keyClick(focused, Qt::Key_Escape);
    // The window is destroyed by a deferred deletion, which has to be delivered before the pointer
    // can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
    QVERIFY(messages_.messages.isEmpty());
}

// An open calendar takes Escape for itself, putting back the text it had;
// the next Escape closes the window.
void DateCalculationWindowTest::escapeClosesTheCalendarBeforeTheWindow() {
    DateField *to = window_->toDate();
    QCalendarWidget *calendar = OpenByF4(to);
    QVERIFY(calendar != nullptr);
    // Moves the date from 31 January to 1 February, so that there is a change for Escape to undo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(to->text(), QStringLiteral("2024-02-01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    // The second Escape must reach the window and not the closing calendar, so the focus is waited
    // for.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QVERIFY(window_->isVisible());
    QCOMPARE(to->text(), QStringLiteral("2024-01-31"));
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(to, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

void DateCalculationWindowTest::opensOnceFromTheMainWindowAndAfreshAfterClosing() {
    // The fixture's window has to be gone, or the menu would find it in the same WindowOpener
    // instead of building one with the real clock.
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());

    // Shares windows_ with the fixture, so a window opened by the menu can be found from here. It
    // deletes itself when closed, which cleanup sees to.
    auto *main = new MainWindow({messages_, *windows_});
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Options > Date Calculation, after the Time Sum, by its access keys.
    QCOMPARE(main->dateCalculationItem()->text(), QStringLiteral("Date &Calculation"));
    const QList<QAction *> items =
        main->findChild<QMenu *>(QStringLiteral("mnuOptions"))->actions();
    QCOMPARE(items.indexOf(main->dateCalculationItem()), items.indexOf(main->timeSumItem()) + 1);
    // Alt+O opens the menu as a popup of its own, so the letter for the item is sent to that popup
    // and not to the main window.
    QTest::keyClick(main, Qt::Key_O, Qt::AltModifier);
    auto *options = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(options != nullptr);
    QCOMPARE(options->objectName(), QStringLiteral("mnuOptions"));
    QTest::keyClick(options, Qt::Key_C);
    window_ = windows_->find<DateCalculationWindow>();
    QVERIFY(window_ != nullptr);
    QVERIFY(window_->isVisible());
    QVERIFY(window_->parentWidget() == nullptr);
    // It opens on today.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(window_->fromDate()->text(), today);
    QCOMPARE(window_->toDate()->text(), today);
    // The 3 marks this very window: choosing the item again has to bring back the same one with
    // its entry kept.
    window_->periodPart(kWeeks)->setValue(3);

    main->dateCalculationItem()->trigger();
    QCOMPARE(windows_->find<DateCalculationWindow>(), window_.data());
    QCOMPARE(window_->periodPart(kWeeks)->value(), 3);

    // After a close the item has to build a new window, recognised by its weeks being 0 again,
    // while the main window stays open.
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
    QVERIFY(main->isVisible());
    main->dateCalculationItem()->trigger();
    window_ = windows_->find<DateCalculationWindow>();
    QVERIFY(window_ != nullptr);
    QCOMPARE(window_->periodPart(kWeeks)->value(), 0);
    QVERIFY(messages_.messages.isEmpty());
}

QTEST_MAIN(DateCalculationWindowTest)
#include "date_calculation_window_test.moc"
