/*
 * Builds a window that works out the weekday of a chosen date and draws its month as a grid, and
 * handles the window's buttons, range bar and Enter key. The constructor creates the controls
 * first, then links the tab order, fixes the size and fills in the starting values, because the
 * later steps use pointers set by the earlier ones. Analyze wipes the old calendar, hands the
 * inputs to the Analyze function and passes the outcome to showAnalysis or refuse. Reset and Clear
 * share the small erasing helpers at the end and differ in how many inputs they put back. The
 * widgets themselves hold the state between clicks.
 */
#include "app/date/date_window.h"

#include "app/date/date_layout.h"
#include "app/date/horizontal_scroll_bar.h"
#include "app/date/information_window.h"
#include "app/date/signal_light.h"
#include "app/shell/message_sink.h"
#include "app/shell/report_refusal.h"
#include "app/shell/window_opener.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/keys.h"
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
#include <string>
#include <string_view>

namespace hourvane {
namespace {

using namespace date_layout;

// Creates the list without items; load adds them and selects the first.
QComboBox *MakeList(QWidget *parent, const ListSpec &row) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setGeometry(ToPixels(row.place));
    list->setFont(MakeFont(kPlainFont));
    // With typing ruled out, the current index is the whole answer of the list, and runAnalyze
    // reads just that.
    list->setEditable(false);
    list->setToolTip(QString::fromLatin1(row.tooltip));
    // Screen readers on Windows speak this name; on Linux a drop-down list is
    // named by its caption label (the label's buddy, set by the window).
    list->setAccessibleName(QString::fromLatin1(row.accessibleName));
    // The drop-down part is a widget of its own, so it needs the name separately.
    list->view()->setAccessibleName(QString::fromLatin1(row.accessibleName));
    return list;
}

SignalLight *MakeLight(QWidget *parent, const char *name, const Place &place,
                       const char *accessibleName) {
    auto *light = new SignalLight(QString::fromLatin1(accessibleName), parent);
    light->setObjectName(QString::fromLatin1(name));
    light->setGeometry(ToPixels(place));
    // The lights are made tab stops because chainTabOrder puts them at the end of the chain.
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
    buildFrame(client);
    buildCalendar(client);
    buildMenu();
    // Must follow the build steps: it links the controls they create, and the member pointers are
    // null before that.
    chainTabOrder();

    const QRect area = ToPixels(kClientArea);
    // The menu bar takes its height from the window, not from the client area, so it is added on
    // top. Its size hint is read after buildMenu, when the Help menu is in place.
    setFixedSize(area.width(), area.height() + menuBar()->sizeHint().height());

    load();
    day_->setFocus();
    // Comes after setFixedSize, so the window already has its final size when it is placed.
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
    // Set before the value: a new scroll bar runs from 0 to 99 and would cut a year down to 99.
    range_->setRange(kRangeLowest, kRangeHighest);
    range_->setSingleStep(kRangeSmallChange);
    range_->setPageStep(kRangeLargeChange);
    // The handler is not connected yet, so this does not fill the lowest year field. load calls
    // rangeChanged for that.
    range_->setValue(kFirstGregorianYear);
    // A dragged thumb reports its value once, when it is let go; arrows, the
    // track and the keys report each change.
    range_->setTracking(false);
    SetTabStop(range_, true);
    connect(range_, &QScrollBar::valueChanged, this, &DateWindow::rangeChanged);

    analyze_ = MakeButton(frame_, kAnalyze);
    // Qt gives the default button its Enter key in dialogs. This is a main window, so
    // keyPressEvent does the pressing.
    analyze_->setDefault(true);
    connect(analyze_, &QPushButton::clicked, this, &DateWindow::runAnalyze);
    weekday_ = MakeTextBox(frame_, kWeekday, kResultStyle);
    calendarCheckBox_ = MakeCheckBox(frame_, kCalendarCheckBox);

    theoreticalLight_ = MakeLight(frame_, "Light1", kTheoreticalLight, "Theoretical light");
    factualLight_ = MakeLight(frame_, "Light2", kFactualLight, "Factual light");

    reset_ = MakeButton(frame_, kReset);
    connect(reset_, &QPushButton::clicked, this, &DateWindow::resetValues);
    clear_ = MakeButton(frame_, kClear);
    connect(clear_, &QPushButton::clicked, this, &DateWindow::clearAll);
}

void DateWindow::buildCalendar(QWidget *client) {
    calendarMonth_ = MakeTextBox(client, kCalendarMonth, kHeadingStyle);
    calendarYear_ = MakeTextBox(client, kCalendarYear, kHeadingStyle);
    for (const LabelSpec &row : kWeekdayHeadings) {
        MakeLabel(client, row);
    }
    // The grid has 37 cells because a month of 31 days that starts in the last column fills cells
    // 6 to 36. Index 36 gives week 36 / 7 + 1 = 6 and column 36 % 7 = 1, and CellPlace puts it at
    // 5280 + 480 = 5760 across and 1080 + 5 * 480 = 3480 down.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Display(" + std::to_string(index) + ")";
        const std::string column(kWeekdayNames.at(i % 7));
        const std::string accessibleName =
            "Calendar, week " + std::to_string(index / 7 + 1) + ", " + column;
        // The row only points into the two strings above. They are named locals so that the
        // pointers hold until MakeTextBox returns, and they end with this pass of the loop.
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
}

// Neighbouring calls share a control, which joins their pieces into one chain: the first ends with
// cell 0, the loop links 0 to 1, 1 to 2 and so on, and the last call starts from the final cell.
// The disabled lowest year field is left out.
void DateWindow::chainTabOrder() {
    SetTabOrder({day_, month_, year_, analyze_, calendarCheckBox_, reset_, clear_, range_, weekday_,
                 cells_.front()});
    for (std::size_t i = 1; i < cells_.size(); ++i) {
        SetTabOrder({cells_[i - 1], cells_[i]});
    }
    SetTabOrder({cells_.back(), calendarMonth_, calendarYear_, theoreticalLight_, factualLight_});
}

void DateWindow::load() {
    for (const std::string_view item : kDayItems) {
        day_->addItem(ToQString(item));
    }
    for (const std::string_view name : kMonthNames) {
        month_->addItem(ToQString(name));
    }
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    calendarCheckBox_->setChecked(true);
    // Called by hand because the bar got its value before its signal was connected; without it the
    // lowest year would stay empty until the bar moves.
    rangeChanged(range_->value());
    switchLightsOff();
}

// Qt hands a key to the window once the focused child has ignored it. Enter in the Year field thus
// runs Analyze, while with the focus on Reset it presses Reset; the cast gives null for anything
// that is not a push button, and for no focus at all.
void DateWindow::keyPressEvent(QKeyEvent *event) {
    if (!IsPlainEnter(*event)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused button other than the default one is pressed by Enter itself.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    (focused != nullptr ? focused : analyze_)->click();
}

void DateWindow::runAnalyze() {
    // Done before the outcome is known, because refuse empties the month and year headings but not
    // the cells. Without this a refused date would leave the previous month's days in the grid.
    eraseCalendar();
    const std::string yearText = year_->text().toStdString();
    // Sends the positions in the lists, counted from 0, not the item texts. An empty selection
    // would be -1 and turn into a huge number in the cast; load and the reset paths select index
    // 0.
    const DateOutcome outcome = Analyze({static_cast<std::size_t>(day_->currentIndex()),
                                         static_cast<std::size_t>(month_->currentIndex()), yearText,
                                         range_->value(), calendarCheckBox_->isChecked()});
    if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
        refuse(*refused);
    } else {
        showAnalysis(std::get<DateAnalysis>(outcome));
    }
}

void DateWindow::showAnalysis(const DateAnalysis &analysis) {
    weekday_->write(ToQString(analysis.weekday));
    // The light that goes off first, so the two are never on together.
    const bool theoretical = analysis.light == Light::Theoretical;
    (theoretical ? factualLight_ : theoreticalLight_)->setOn(false);
    (theoretical ? theoreticalLight_ : factualLight_)->setOn(true);
    // Each cell is overwritten, so nothing of an earlier month remains. The display must hold at
    // least as many texts as there are cells.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->write(ToQString(analysis.display[i]));
    }
    calendarMonth_->write(ToQString(analysis.monthLabel));
    calendarYear_->write(ToQString(analysis.yearLabel));
}

// The callback keeps a reference into the outcome held by runAnalyze, so it may run only while
// that call is still active.
void DateWindow::refuse(const RefusedDate &refused) {
    // The clean-up comes once the box is closed.
    ReportRefusal(services_.messages, this, refused.refusal, [this, &refused] {
        // Just the marked inputs are put back. If only the year is marked, day and month keep
        // their choice and the year is emptied.
        if (refused.reset.day) {
            day_->setCurrentIndex(0);
        }
        if (refused.reset.month) {
            month_->setCurrentIndex(0);
        }
        if (refused.reset.year) {
            year_->write(QString());
        }
        // From here on the outputs are cleared whatever the marks say, so no earlier answer stands
        // beside a refused date.
        weekday_->write(QString());
        calendarMonth_->write(QString());
        calendarYear_->write(QString());
        switchLightsOff();
    });
}

// The field only displays the limit. runAnalyze takes the number from the bar itself, so this text
// never feeds the analysis.
void DateWindow::rangeChanged(int value) {
    lowestYear_->write(ToQString(MinimumText(value)));
}

void DateWindow::resetValues() {
    eraseCalendar();
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    // A changed value reaches the lowest year field through rangeChanged. If the bar already
    // stands there, no signal comes and the field is right as it is.
    range_->setValue(kFirstGregorianYear);
    calendarCheckBox_->setChecked(true);
    clearValues();
    switchLightsOff();
}

// Unlike resetValues, leaves the day, the month, the range and the check box as chosen.
void DateWindow::clearAll() {
    eraseCalendar();
    clearValues();
    switchLightsOff();
}

void DateWindow::openInformation() {
    services_.windows.open<InformationWindow>([] { return new InformationWindow; });
}

void DateWindow::eraseCalendar() {
    for (TextBox *cell : cells_) {
        cell->write(QString());
    }
    calendarMonth_->write(QString());
    calendarYear_->write(QString());
}

// Leaves the grid and its headings alone, which is why both callers run eraseCalendar first.
void DateWindow::clearValues() {
    year_->write(QString());
    weekday_->write(QString());
    switchLightsOff();
}

// Both lights off stands for no result; within this class only showAnalysis turns one on.
void DateWindow::switchLightsOff() {
    theoreticalLight_->setOn(false);
    factualLight_->setOn(false);
}

} // namespace hourvane
