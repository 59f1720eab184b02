#include "app/date/date_calculation_window.h"
#include "app/shell/main_window.h"
#include "app/shell/window_opener.h"
#include "app/widgets/date_field.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "support/recording_message_sink.h"
#include "support/shown_main.h"
#include "support/window_checks.h"

#include <QAbstractItemView>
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
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QtTest>
#include <memory>

using namespace hourvane;
using namespace hourvane::date_calculation_layout;

namespace {

// The day the tests take for today: the last of a long month, in a leap year.
constexpr PickedDate kToday{2024, 1, 31};

} // namespace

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
    void typesADatePartByPart_data();
    void typesADatePartByPart();
    void showsTheDateAPeriodReaches_data();
    void showsTheDateAPeriodReaches();
    void showsARefusedPeriodInItsNoteUntilItIsMended_data();
    void showsARefusedPeriodInItsNoteUntilItIsMended();
    void tellsTheFactsOfTheFromDateAlone();
    void takesNoPastedTextItCannotRead();
    void tabsThroughTheControlsInOrder();
    void accessKeysTakeTheKeyboardToTheirControls_data();
    void accessKeysTakeTheKeyboardToTheirControls();
    void worksFromTheKeyboardAlone();
    void opensOnceFromTheMainWindowAndAfreshAfterClosing();

private:
    void setPeriod(const QString &from, const QList<int> &parts, bool subtract);
    // The texts of Frame1's four results, in order.
    QStringList betweenTexts() const;
    QStringList periodTexts() const;

    testing::RecordingMessageSink messages_;
    std::unique_ptr<WindowOpener> windows_;
    QPointer<DateCalculationWindow> window_;
};

namespace {

QDate Iso(const QString &text) {
    return QDate::fromString(text, Qt::ISODate);
}

// Types the keys into the field as a keyboard user who has tabbed into it:
// the year is chosen, to be typed over.
void TypeInto(DateField *field, QWidget *before, const QString &keys) {
    before->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, keys);
}

// The day's cell of the calendar the field has opened.
QPoint CellOf(const QCalendarWidget *calendar, int day, QAbstractItemView **view) {
    *view = calendar->findChild<QAbstractItemView *>();
    const QAbstractItemModel *model = (*view)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data().toString() == QString::number(day)) {
                return (*view)->visualRect(cell).center();
            }
        }
    }
    return {};
}

// The centre of the field's arrow, which opens its calendar.
QPoint ArrowOf(const DateField *field) {
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return field->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field)
        .center();
}

} // namespace

void DateCalculationWindowTest::init() {
    windows_ = std::make_unique<WindowOpener>();
    window_ =
        windows_->open<DateCalculationWindow>([] { return new DateCalculationWindow(kToday); });
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void DateCalculationWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window_;
}

void DateCalculationWindowTest::setPeriod(const QString &from, const QList<int> &parts,
                                          bool subtract) {
    window_->fromDate()->setDate(Iso(from));
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        window_->periodPart(static_cast<PeriodPart>(i))->setValue(parts.value(qsizetype(i)));
    }
    (subtract ? window_->subtractOption() : window_->addOption())->click();
}

QStringList DateCalculationWindowTest::betweenTexts() const {
    return testing::TextsOf(
        {window_->betweenResult(kDifference), window_->betweenResult(kTotalDays),
         window_->betweenResult(kWeeksAndDays), window_->betweenResult(kWorkingDays)});
}

QStringList DateCalculationWindowTest::periodTexts() const {
    return testing::TextsOf({window_->periodResult(kResultDate),
                             window_->periodResult(kResultWeekday),
                             window_->periodResult(kPeriodNote)});
}

void DateCalculationWindowTest::opensOnTodayWithEveryResultShown() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Date Calculation"));
    QCOMPARE(window_->size(), ToPixels(kClientArea).size());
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

void DateCalculationWindowTest::keepsControlPropertiesOfTheLayout() {
    for (DateField *date : {window_->fromDate(), window_->toDate()}) {
        QCOMPARE(date->minimumDate(), QDate(1, 1, 1));
        QCOMPARE(date->maximumDate(), QDate(3000, 12, 31));
        QCOMPARE(date->displayFormat(), QStringLiteral("yyyy-MM-dd"));
        QVERIFY(date->calendarPopup());
        QCOMPARE(date->toolTip(), QStringLiteral("A Date As YYYY-MM-DD; F4 Opens A Calendar"));
    }
    QCOMPARE(window_->fromDate()->accessibleName(), QStringLiteral("From date"));
    QCOMPARE(window_->toDate()->accessibleName(), QStringLiteral("To date"));
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        const QSpinBox *part = window_->periodPart(static_cast<PeriodPart>(i));
        QCOMPARE(part->minimum(), 0);
        QCOMPARE(part->maximum(), 99999);
        QCOMPARE(part->value(), 0);
    }
    // Every result can be selected and copied, not typed into.
    for (const TextBox *box : window_->findChildren<TextBox *>()) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QVERIFY2(box->focusPolicy() & Qt::TabFocus, qPrintable(box->objectName()));
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
    }
    QCOMPARE(window_->countEndDateBox()->text(), QStringLiteral("Count the &end date"));
    QCOMPARE(window_->findChild<QLabel *>("WorkingDaysCaption")->text(),
             QStringLiteral("Working days (Monday to Friday)"));

    // The faces of the Date Analysis Engine: family kind, points, bold, italic.
    const auto font = [this](const char *name) {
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

void DateCalculationWindowTest::placesEveryControlAtItsTwips_data() {
    testing::AddPlaceColumns();
    const auto row = testing::AddPlaceRow;
    row("Frame1", 120, 120, 8535, 2640);
    row("FromCaption", 240, 375, 615, 255);
    row("FromDate", 900, 330, 1575, 345);
    row("ToDate", 3360, 330, 1575, 345);
    row("CountEndDate", 5280, 375, 2400, 255);
    row("DifferenceCaption", 240, 870, 3300, 255);
    row("Difference", 3600, 840, 4695, 285);
    row("WorkingDays", 3600, 2100, 4695, 285);
    row("Frame2", 120, 2880, 8535, 1980);
    row("YearsCaption", 240, 300, 1200, 255);
    row("Years", 240, 600, 1200, 345);
    row("Days", 4200, 600, 1200, 345);
    row("Add", 5640, 390, 1500, 255);
    row("Subtract", 5640, 690, 1500, 255);
    row("ResultDate", 1200, 1140, 1575, 285);
    row("ResultWeekday", 4200, 1140, 1575, 285);
    row("PeriodNote", 240, 1530, 8055, 285);
    row("Frame3", 120, 4980, 8535, 735);
    row("AboutFrom", 240, 330, 8055, 285);
}

void DateCalculationWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(window_);
}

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
         {window_->aboutFromField(),
          QStringLiteral("Wednesday, day 366 of the year, ISO week 2000-W52-7, 365 days left, "
                         "not a leap year")}});
    // The dates and the parts of the period have room for their widest
    // values beside their arrows.
    for (const QAbstractSpinBox *input : window_->findChildren<QAbstractSpinBox *>()) {
        QVERIFY2(input->sizeHint().width() <= input->width(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels")
                                .arg(input->objectName())
                                .arg(input->sizeHint().width())));
    }
}

void DateCalculationWindowTest::showsTheFourResultsOfTwoDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("countEnd");
    QTest::addColumn<QStringList>("results"); // difference, total, weeks and days, working days

    QTest::newRow("to the end of a shorter month")
        << "2024-01-31"
        << "2024-02-29" << false << QStringList{"1 month", "29", "4 weeks, 1 day", "21"};
    QTest::newRow("the To date first")
        << "2024-12-25"
        << "2024-01-01" << false
        << QStringList{"11 months, 24 days", "-359", "51 weeks, 2 days", "-257"};
    QTest::newRow("the end date counted")
        << "2024-01-01"
        << "2024-01-31" << true << QStringList{"1 month", "31", "4 weeks, 3 days", "23"};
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
    window_->fromDate()->setDate(Iso(from));
    window_->toDate()->setDate(Iso(to));
    window_->countEndDateBox()->setChecked(countEnd);
    QCOMPARE(betweenTexts(), results);
    // The dates stay as picked.
    QCOMPARE(window_->fromDate()->text(), from);
    QCOMPARE(window_->toDate()->text(), to);
    if (countEnd && from == QLatin1String("0001-01-01")) {
        testing::SaveScreenshot(window_, QStringLiteral("date-calculation"));
    }
}

void DateCalculationWindowTest::picksADateFromTheCalendar() {
    DateField *to = window_->toDate();
    QTest::mouseClick(to, Qt::LeftButton, {}, ArrowOf(to));
    QCalendarWidget *calendar = to->calendarWidget();
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 31));
    QAbstractItemView *view = nullptr;
    const QPoint fifteenth = CellOf(calendar, 15, &view);
    QVERIFY(!fifteenth.isNull());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, fifteenth);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(to->text(), QStringLiteral("2024-01-15"));
    QCOMPARE(betweenTexts(), QStringList({"16 days", "-16", "2 weeks, 2 days", "-12"}));
}

void DateCalculationWindowTest::typesADatePartByPart_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");      // once the field is left
    QTest::addColumn<QString>("difference"); // from it to 2024-01-31

    QTest::newRow("digits alone") << "20240229"
                                  << "2024-02-29"
                                  << "1 month";
    QTest::newRow("with hyphens") << "2024-02-29"
                                  << "2024-02-29"
                                  << "1 month";
    QTest::newRow("a month of one digit") << "2024-2-5"
                                          << "2024-02-05"
                                          << "5 days";
    QTest::newRow("a year before 1000") << "0999-12-31"
                                        << "0999-12-31"
                                        << "1024 years, 1 month";
    QTest::newRow("a year of one digit") << "1"
                                         << "0001-01-31"
                                         << "2023 years";
    QTest::newRow("a year beyond 3000 keeps the date") << "3001"
                                                       << "2024-01-31"
                                                       << "0 days";
    QTest::newRow("letters keep the date") << "abc"
                                           << "2024-01-31"
                                           << "0 days";
}

void DateCalculationWindowTest::typesADatePartByPart() {
    QFETCH(QString, keys);
    DateField *from = window_->fromDate();
    TypeInto(from, window_->toDate(), keys);
    window_->countEndDateBox()->setFocus(Qt::TabFocusReason);
    QTEST(from->text(), "shown");
    QTEST(window_->betweenResult(kDifference)->text(), "difference");
    QCOMPARE(window_->toDate()->text(), QStringLiteral("2024-01-31"));
}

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
    QTest::newRow("moved, then a day on") << "2024-01-31" << QList<int>{0, 1, 0, 1} << false
                                          << QStringList{"2024-03-01", "Friday", moved};
    QTest::newRow("31 March less a month") << "2024-03-31" << QList<int>{0, 1, 0, 0} << true
                                           << QStringList{"2024-02-29", "Thursday", moved};
    QTest::newRow("weeks and days") << "2024-01-31" << QList<int>{0, 0, 2, 3} << false
                                    << QStringList{"2024-02-17", "Saturday", ""};
    QTest::newRow("every part, taken away") << "2024-05-15" << QList<int>{1, 2, 3, 4} << true
                                            << QStringList{"2023-02-18", "Saturday", ""};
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
    QTest::newRow("the years and months before the weeks")
        << "2024-01-31" << QList<int>{2024, 0, 0, 0} << true << before;
    QTest::newRow("the most of every part")
        << "0001-01-01" << QList<int>{99999, 99999, 99999, 99999} << false << after;
}

void DateCalculationWindowTest::showsARefusedPeriodInItsNoteUntilItIsMended() {
    QFETCH(QString, from);
    QFETCH(QList<int>, parts);
    QFETCH(bool, subtract);
    QFETCH(QString, message);
    setPeriod(from, parts, subtract);
    QCOMPARE(periodTexts(), (QStringList{"", "", message}));
    // Refused as it is typed, the period brings up no box, and the rest of
    // the window stays.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window_->fromDate()->text(), from);
    QVERIFY(!window_->aboutFromField()->text().isEmpty());

    // Made smaller, the period reaches a date again and the message goes.
    for (std::size_t i = 0; i < kPeriodPartCount; ++i) {
        window_->periodPart(static_cast<PeriodPart>(i))->setValue(0);
    }
    QCOMPARE(window_->periodResult(kResultDate)->text(), from);
    QCOMPARE(window_->periodResult(kPeriodNote)->text(), QString());
}

void DateCalculationWindowTest::tellsTheFactsOfTheFromDateAlone() {
    window_->toDate()->setDate(QDate(2000, 6, 1));
    QCOMPARE(window_->aboutFromField()->text(),
             QStringLiteral(
                 "Wednesday, day 31 of the year, ISO week 2024-W05-3, 335 days left, leap year"));
    window_->fromDate()->setDate(QDate(3000, 12, 31));
    QCOMPARE(window_->aboutFromField()->text(),
             QStringLiteral("Wednesday, day 365 of the year, ISO week 3001-W01-3, 0 days left, not "
                            "a leap year"));
}

// Pasted into a date or a part of the period, text that is no date or no
// whole number from 0 to 99,999 leaves the value as it was.
void DateCalculationWindowTest::takesNoPastedTextItCannotRead() {
    window_->periodPart(kYears)->setValue(12);
    const QStringList pasted = {QStringLiteral("1E400"),
                                QStringLiteral("&HFFFFFFFFF"),
                                QStringLiteral("-1"),
                                QString(10000, QLatin1Char('9')),
                                QStringLiteral("2024\t\x01-02-29"),
                                QStringLiteral("\U0001F600")};
    for (QAbstractSpinBox *input : {static_cast<QAbstractSpinBox *>(window_->fromDate()),
                                    static_cast<QAbstractSpinBox *>(window_->periodPart(kYears))}) {
        auto *edit = input->findChild<QLineEdit *>();
        for (const QString &text : pasted) {
            input->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QApplication::clipboard()->setText(text);
            edit->paste();
            window_->countEndDateBox()->setFocus();
        }
    }
    QCOMPARE(window_->fromDate()->text(), QStringLiteral("2024-01-31"));
    QCOMPARE(window_->periodPart(kYears)->value(), 12);
    QCOMPARE(periodTexts(), QStringList({"2036-01-31", "Thursday", ""}));
}

void DateCalculationWindowTest::tabsThroughTheControlsInOrder() {
    // Tab moves through a date's year, month and day before it leaves it;
    // of the two choices, it stops at the chosen one.
    const QStringList expected = {"FromDate:month", "FromDate:day", "ToDate:year", "ToDate:month",
                                  "ToDate:day",     "CountEndDate", "Difference",  "TotalDays",
                                  "WeeksAndDays",   "WorkingDays",  "Years",       "Months",
                                  "Weeks",          "Days",         "Add",         "ResultDate",
                                  "ResultWeekday",  "PeriodNote",   "AboutFrom",   "FromDate:year"};
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QString name = focused->objectName();
        if (auto *date = qobject_cast<DateField *>(focused)) {
            name += date->currentSection() == QDateTimeEdit::YearSection    ? ":year"
                    : date->currentSection() == QDateTimeEdit::MonthSection ? ":month"
                                                                            : ":day";
        }
        walked << name;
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
    window_->aboutFromField()->setFocus();
    QTest::keyClick(window_, key, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), control);
}

// A keyboard user picks both dates, counts the end date, sets a period and
// copies a result, without the mouse.
void DateCalculationWindowTest::worksFromTheKeyboardAlone() {
    DateField *from = window_->fromDate();
    QCOMPARE(QApplication::focusWidget(), from);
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QCOMPARE(to->text(), QStringLiteral("2024-02-08"));
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(to, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), calendar->window()->windowHandle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(to->text(), QStringLiteral("2024-02-09"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QCOMPARE(QApplication::focusWidget(), to);
    QCOMPARE(to->text(), QStringLiteral("2024-02-08"));
    QCOMPARE(window_->betweenResult(kDifference)->text(), QStringLiteral("1 month, 23 days"));

    QTest::keyClick(window_, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(window_->countEndDateBox()->isChecked());
    QCOMPARE(window_->betweenResult(kTotalDays)->text(), QStringLiteral("-53"));

    // A month less: typed, then stepped up by a key.
    QTest::keyClick(window_, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(window_, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(window_->subtractOption()->isChecked());
    QCOMPARE(periodTexts(),
             QStringList({"2024-02-29", "Thursday", "Moved to the last day of a shorter month"}));
    QTest::keyClick(window_, Qt::Key_D, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
    QCOMPARE(window_->periodPart(kDays)->value(), 40);
    QCOMPARE(window_->periodResult(kResultDate)->text(), QStringLiteral("2024-01-20"));

    // Tab selects a result whole, and Ctrl+C copies it.
    window_->periodResult(kResultWeekday)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->periodResult(kResultDate));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2024-01-20"));
}

void DateCalculationWindowTest::opensOnceFromTheMainWindowAndAfreshAfterClosing() {
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());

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
    const QDate today = WithinDateFieldRange(QDate::currentDate());
    QCOMPARE(window_->fromDate()->date(), today);
    QCOMPARE(window_->toDate()->date(), today);
    window_->periodPart(kWeeks)->setValue(3);

    main->dateCalculationItem()->trigger();
    QCOMPARE(windows_->find<DateCalculationWindow>(), window_.data());
    QCOMPARE(window_->periodPart(kWeeks)->value(), 3);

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
