/*
 * Builds the window from the tables in date_layout, then runs it in one cycle. Analyze, Clear and
 * Range read the controls with current(), pass that DateShown to a function that gives the next
 * one, and hand it to write(), which fills the controls and keeps a copy in shown_; Reset goes
 * straight to write(). Results are not read back from the controls: current() takes them from
 * shown_. The controls must all be built before load(), as write() uses them without a null check.
 */
#include "app/date/date_window.h"

#include "app/common/message_sink.h"
#include "app/common/report_refusal.h"
#include "app/common/window_opener.h"
#include "app/date/date_layout.h"
#include "app/date/horizontal_scroll_bar.h"
#include "app/date/information_window.h"
#include "app/date/signal_light.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/keys.h"
#include "app/widgets/menu_bar_keyboard.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"
#include "date/calendar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <string>
#include <string_view>

namespace hourvane {
namespace {

using namespace date_layout;

// A screen reader says what the list is for and what is chosen in it: on
// Linux the caption labels the list and the choice names it; on Windows the
// name is the list's and the choice its value.
QComboBox *MakeList(QWidget *parent, const ListSpec &row) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setGeometry(ToPixels(row.place));
    list->setFont(MakeFont(kPlainFont));
    list->setEditable(false);
    list->setToolTip(QString::fromLatin1(row.tooltip));
    list->setAccessibleName(QString::fromLatin1(row.accessibleName));
    // The list that drops down is a widget of its own, so it needs the name too.
    list->view()->setAccessibleName(QString::fromLatin1(row.accessibleName));
    KeepChoiceSelected(*list);
    return list;
}

SignalLight *MakeLight(QWidget *parent, const char *name, const Place &place,
                       const char *accessibleName) {
    auto *light = new SignalLight(QString::fromLatin1(accessibleName), parent);
    light->setObjectName(QString::fromLatin1(name));
    light->setGeometry(ToPixels(place));
    SetTabStop(light, true);
    return light;
}

} // namespace

DateWindow::DateWindow(Services services)
    : services_(services) {
    setObjectName(QStringLiteral("Date"));
    setWindowTitle(QStringLiteral("Date Analysis Engine"));
    UseMinimiseOnlyFrame(this);
    setFont(MakeFont(kPlainFont));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    // Both build steps come before chainTabOrder(), which lists their controls, and before load(),
    // which fills them.
    buildFrame(client);
    buildCalendar(client);
    buildMenu();
    chainTabOrder();

    FixClientSizeBelowMenuBar(*this, ToPixels(kClientArea).size());

    load();
    day_->setFocus();
    CenterOnScreen(this);
}

void DateWindow::buildFrame(QWidget *client) {
    frame_ = MakeFrame(client, "Frame1", kFramePlace, kFrameCaption, kPlainFont);
    QLabel *dayCaption = MakeLabel(frame_, kDayCaption);
    QLabel *monthCaption = MakeLabel(frame_, kMonthCaption);
    QLabel *yearCaption = MakeLabel(frame_, kYearCaption);
    for (const LabelSpec &row : kFrameLabels) {
        MakeLabel(frame_, row);
    }
    day_ = MakeList(frame_, kDayList);
    month_ = MakeList(frame_, kMonthList);
    year_ = MakeTextBox(frame_, kYear, kYearStyle);
    // Each caption labels its field for a screen reader; none has an access
    // key, so the keyboard is not changed.
    dayCaption->setBuddy(day_);
    monthCaption->setBuddy(month_);
    yearCaption->setBuddy(year_);

    // Greyed and read-only: the lowest year is set by Range alone.
    lowestYear_ = MakeTextBox(frame_, kLowestYear, kResultStyle);
    lowestYear_->setEnabled(false);

    range_ = new HorizontalScrollBar(frame_);
    range_->setObjectName(QStringLiteral("Range"));
    range_->setGeometry(ToPixels(kRangePlace));
    range_->setAccessibleName(QStringLiteral("Range of years"));
    range_->setRange(kRangeLowest, kRangeHighest);
    range_->setSingleStep(kRangeSmallChange);
    range_->setPageStep(kRangeLargeChange);
    // A dragged thumb reports its value once, when it is let go; arrows, the
    // track and the keys report each change.
    range_->setTracking(false);
    SetTabStop(range_, true);
    // Connected only after setRange(): a new scroll bar stands at 0, and a lowest year above that
    // makes setRange() move the value. rangeChanged() would then run while calendarCheckBox_,
    // which current() reads, is still null.
    connect(range_, &QScrollBar::valueChanged, this, &DateWindow::rangeChanged);

    analyze_ = MakeButton(frame_, kAnalyze);
    // In a QMainWindow, unlike a QDialog, a default button does not get Enter from other controls
    // by itself; keyPressEvent() sees to that.
    analyze_->setDefault(true);
    connect(analyze_, &QPushButton::clicked, this, &DateWindow::runAnalyze);
    for (std::size_t i = 0; i < frameResults_.size(); ++i) {
        frameResults_[i] = MakeTextBox(frame_, kFrameResults[i], kResultStyle);
    }
    calendarCheckBox_ = MakeCheckBox(frame_, kCalendarCheckBox);

    theoreticalLight_ = MakeLight(frame_, "Light1", kTheoreticalLight, "Theoretical light");
    factualLight_ = MakeLight(frame_, "Light2", kFactualLight, "Factual light");

    reset_ = MakeButton(frame_, kReset);
    connect(reset_, &QPushButton::clicked, this, [this] { write(DateAtStart()); });
    clear_ = MakeButton(frame_, kClear);
    connect(clear_, &QPushButton::clicked, this, [this] { write(AfterClear(current())); });
}

void DateWindow::buildCalendar(QWidget *client) {
    calendarMonth_ = MakeTextBox(client, kCalendarMonth, kHeadingStyle);
    calendarYear_ = MakeTextBox(client, kCalendarYear, kHeadingStyle);
    for (const LabelSpec &row : kWeekdayHeadings) {
        MakeLabel(client, row);
    }
    // Cell 36, for example, is in column 36 mod 7 = 1, under MO, and in week 36 / 7 + 1 = 6.
    // CellPlace() puts it at 5280 + 480 = 5760 across and 1080 + 5 * 480 = 3480 down.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Display(" + std::to_string(index) + ")";
        const std::string column(kWeekdayNames.at(i % 7));
        const std::string accessibleName =
            "Calendar, week " + std::to_string(index / 7 + 1) + ", " + column;
        // The row only points into name and accessibleName, so both strings must outlive the call
        // below.
        const TextBoxSpec row{.name = name.c_str(),
                              .place = CellPlace(index),
                              .locked = true,
                              .accessibleName = accessibleName.c_str()};
        cells_[i] = MakeTextBox(client, row, kResultStyle);
    }
}

void DateWindow::buildMenu() {
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    informationItem_ =
        help->addAction(QStringLiteral("&Information"), this, &DateWindow::openInformation);
    informationItem_->setObjectName(QStringLiteral("mnuInfoItem"));
    ReturnKeyboardFromMenuBar(*menuBar());
}

// lowestYear_ is not in the chain: it is disabled, so Tab could not stop there.
void DateWindow::chainTabOrder() {
    QList<QWidget *> chain{day_,   month_, year_, analyze_, calendarCheckBox_,
                           reset_, clear_, range_};
    chain.append(QList<QWidget *>(frameResults_.cbegin(), frameResults_.cend()));
    chain.append(QList<QWidget *>(cells_.cbegin(), cells_.cend()));
    chain.append({calendarMonth_, calendarYear_, theoreticalLight_, factualLight_});
    SetTabOrder(chain);
}

void DateWindow::load() {
    // The items must be in place before write(): a list asked for an index it lacks ends up with
    // nothing chosen.
    for (const std::string_view item : kDayItems) {
        day_->addItem(ToQString(item));
    }
    for (const std::string_view name : kMonthNames) {
        month_->addItem(ToQString(name));
    }
    write(DateAtStart());
}

void DateWindow::keyPressEvent(QKeyEvent *event) {
    // The focused control sees the key first, so Enter comes here only if that control let it
    // pass. With Reset focused, Reset is clicked; with a list focused, the cast gives null and
    // Analyze is clicked.
    if (!IsPlainEnter(*event)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused button other than the default one is pressed by Enter itself.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    (focused != nullptr ? focused : analyze_)->click();
}

void DateWindow::runAnalyze() {
    const DateShown now = current();
    const DateOutcome outcome = Analyze(RequestOf(now.inputs));
    // A refusal does not end the method: the state from BeforeAnalysis() is written before the
    // message is reported, and the last write() then runs as it does for a result.
    if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
        write(BeforeAnalysis(now));
        ReportRefusal(services_.messages, this, refused->refusal);
    }
    // current() is called again because, after a refusal, shown_ holds what BeforeAnalysis() gave
    // and now is out of date.
    write(AfterAnalysis(current(), outcome));
}

void DateWindow::rangeChanged(int value) {
    // The bar takes its new value before it sends the signal, so current() already has the new
    // lowest year among its inputs.
    write(AfterRangeMove(current(), value));
}

void DateWindow::openInformation() {
    services_.windows.open<InformationWindow>([] { return new InformationWindow; });
}

DateShown DateWindow::current() const {
    DateShown now = shown_;
    // With nothing chosen, currentIndex() is -1, which becomes the largest size_t; write() casts
    // it back to -1 and the list again shows no choice.
    now.inputs = {.dayItem = static_cast<std::size_t>(day_->currentIndex()),
                  .monthItem = static_cast<std::size_t>(month_->currentIndex()),
                  .year = year_->text().toStdString(),
                  .lowestYear = range_->value(),
                  .calendar = calendarCheckBox_->isChecked()};
    return now;
}

void DateWindow::write(const DateShown &shown) {
    const DateInputs &inputs = shown.inputs;
    day_->setCurrentIndex(static_cast<int>(inputs.dayItem));
    month_->setCurrentIndex(static_cast<int>(inputs.monthItem));
    year_->write(ToQString(inputs.year));
    if (range_->value() != inputs.lowestYear) {
        // Minimum is written below, not by Range's report of the change.
        const QSignalBlocker quiet(range_);
        // With signals on, this would call rangeChanged() in the middle of write(), and current()
        // would read a mixed state: the new day, month and year with the old check box and the old
        // shown_.
        range_->setValue(inputs.lowestYear);
    }
    calendarCheckBox_->setChecked(inputs.calendar);
    lowestYear_->write(ToQString(shown.minimum));

    const DateResult &result = shown.result;
    frameResults_[kWeekday]->write(ToQString(result.weekday));
    writeLights(result.light);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->write(ToQString(result.calendar.cells[i]));
    }
    calendarMonth_->write(ToQString(result.calendar.month));
    calendarYear_->write(ToQString(result.calendar.year));
    // The next current() starts from this copy, so a result not stored here would be lost at the
    // next event.
    shown_ = shown;
}

void DateWindow::writeLights(std::optional<Light> on) {
    SignalLight *lit = nullptr;
    // An empty value leaves lit null, and both lights go off. In a change from theoretical to
    // factual, lit is factualLight_: the loop puts the other light out, then the last step turns
    // this one on.
    if (on) {
        lit = *on == Light::Theoretical ? theoreticalLight_ : factualLight_;
    }
    // The light that goes off first, so that the two are never on together.
    for (SignalLight *light : {theoreticalLight_, factualLight_}) {
        if (light != lit && light->isOn()) {
            light->setOn(false);
        }
    }
    if (lit != nullptr && !lit->isOn()) {
        lit->setOn(true);
    }
}

} // namespace hourvane
