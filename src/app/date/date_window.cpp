#include "app/date/date_window.h"

#include "app/date/horizontal_scroll_bar.h"
#include "app/date/information_window.h"
#include "app/date/signal_light.h"
#include "app/shell/message_sink.h"
#include "app/shell/report_refusal.h"
#include "app/shell/window_opener.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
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

constexpr Place kClientArea{0, 0, 8775, 3975};

constexpr FontSpec kPlainFont{Face::Sans, 8.25};
constexpr FontSpec kBoldFont{Face::Sans, 8.25, true};
constexpr FontSpec kCaptionFont{Face::Serif, 9.75, true, true};
constexpr FontSpec kRangeEndFont{Face::Serif, 9.75, true};
constexpr FontSpec kLightFont{Face::Serif, 9, true, true};
constexpr FontSpec kWeekdayFont{Face::Serif, 8.25, true};

constexpr Place kFrame1Place{120, 120, 4935, 3735};

// Drop-down lists that offer a choice from their items only.
struct ListSpec {
    const char *name;
    Place place;
    const char *tooltip;
    const char *accessibleName;
};

enum List { kDay, kMonth };
constexpr std::array<ListSpec, 2> kLists{{
    {"Day", {240, 840, 1215, 315}, "Any Value Between 1 & 31", "Day"},
    {"Month", {240, 1680, 1215, 315}, "Months January To December", "Month"},
}};

// Inside Frame1: the year typed, the lowest year allowed and the weekday.
// Year is in the window's plain face, the other two in bold.
constexpr TextBoxStyle kYearStyle{kPlainFont};
constexpr TextBoxStyle kResultStyle{kBoldFont};
enum FrameField { kYear, kMinimum, kOutput };
constexpr std::array<TextBoxSpec, 3> kFrameFields{{
    {"Year", {240, 2520, 975, 285}, 4, false, "A 4 Digit Integer Value", "Year"},
    {"Minimum",
     {1680, 352, 550, 285},
     0,
     true,
     "Only Theoretical Analysis Before 1583",
     "Lowest year"},
    {"Output", {3480, 1680, 1095, 285}, 0, true, "The Analysis Result", "Day of the week"},
}};

// The first three are the captions of the Day, Month and Year fields.
enum FrameLabel { kDayCaption, kMonthCaption, kYearCaption };
constexpr std::array<LabelSpec, 11> kFrameLabels{{
    {"Label2", "Day", {285, 480, 615, 255}, kCaptionFont},
    {"Label3", "Month", {240, 1320, 615, 255}, kCaptionFont},
    {"Label4", "Year", {285, 2160, 615, 255}, kCaptionFont},
    {"AD1", "AD", {2280, 375, 375, 255}, kCaptionFont},
    // Wider than the 255 twips of the design, which clip the "O" of this face.
    {"To", "TO", {2880, 380, 300, 255}, kRangeEndFont},
    {"ThreeThousand", "3000 ", {3480, 375, 495, 255}, kRangeEndFont},
    {"AD2", "AD", {3960, 375, 375, 255}, kCaptionFont},
    {"RangeLabel", "Range", {3960, 750, 735, 255}, kBoldFont},
    {"Label1", "Day Of The Week", {3280, 1320, 1455, 255}, kCaptionFont},
    {"Theory", "Theoretical", {3820, 2880, 855, 255}, kLightFont, "Results Are Theoretical"},
    {"Fact", "Factual", {3820, 3240, 855, 255}, kLightFont, "Results Are Factual"},
}};

constexpr Place kRangePlace{1920, 720, 1935, 255};
constexpr int kRangeLowest = 1;
constexpr int kRangeHighest = 2999;
constexpr int kRangeSmallChange = 1;
constexpr int kRangeLargeChange = 50;

constexpr ButtonSpec kAnalyzeSpec{
    "Analyze", "Analyze", {1920, 1560, 1095, 495}, kPlainFont, "Find The Day Of Date"};
constexpr ButtonSpec kResetSpec{
    "Reset", "Reset", {1680, 3120, 735, 375}, kPlainFont, "Reset All Values To Default"};
constexpr ButtonSpec kClearSpec{
    "Clear", "Clear", {2520, 3120, 735, 375}, kPlainFont, "Clear The Values"};

constexpr ChoiceSpec kDisplayCalendarSpec{
    "DisplayCalendar", "Display Calendar", {1680, 2520, 1815, 255}, kBoldFont};

constexpr Place kLight1Place{3600, 2920, 135, 135};
constexpr Place kLight2Place{3600, 3290, 135, 135};

// The calendar area, right of the frame.
constexpr TextBoxStyle kHeadingStyle{kCaptionFont};
enum CalendarHeading { kMonthLabel, kYearLabel };
constexpr std::array<TextBoxSpec, 2> kCalendarHeadings{{
    {"MonthLabel", {6000, 240, 1035, 330}, 0, true, nullptr, "Calendar month"},
    {"YearLabel", {7080, 240, 615, 330}, 0, true, nullptr, "Calendar year"},
}};

constexpr std::array<LabelSpec, 7> kWeekdayHeadings{{
    {"Label5", "SU", {5320, 720, 360, 255}, kWeekdayFont},
    {"Label6", "MO", {5770, 720, 375, 255}, kWeekdayFont},
    {"Label7", "TU", {6290, 720, 255, 255}, kWeekdayFont},
    {"Label8", "WE", {6750, 720, 375, 255}, kWeekdayFont},
    {"Label9", "TH", {7245, 720, 255, 255}, kWeekdayFont},
    {"Label10", "FR", {7725, 720, 255, 255}, kWeekdayFont},
    {"Label11", "SA", {8200, 720, 255, 255}, kWeekdayFont},
}};

// Display(i) stands in column i mod 7 (Sunday first) and row i div 7.
constexpr int kGridLeft = 5280;
constexpr int kGridTop = 1080;
constexpr int kGridPitch = 480;
constexpr int kCellWidth = 320;
constexpr int kCellHeight = 285;

constexpr Place CellPlace(int index) {
    return {kGridLeft + kGridPitch * (index % 7), kGridTop + kGridPitch * (index / 7), kCellWidth,
            kCellHeight};
}

QComboBox *MakeList(QWidget *parent, const ListSpec &row) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setGeometry(ToPixels(row.place));
    list->setFont(MakeFont(kPlainFont));
    list->setEditable(false);
    list->setToolTip(QString::fromLatin1(row.tooltip));
    // Screen readers on Windows speak this name; on Linux a drop-down list is
    // named by its caption label (the label's buddy, set by the window).
    list->setAccessibleName(QString::fromLatin1(row.accessibleName));
    list->view()->setAccessibleName(QString::fromLatin1(row.accessibleName));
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

Date::Date(Services services)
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
    chainTabOrder();

    const QRect area = ToPixels(kClientArea);
    setFixedSize(area.width(), area.height() + menuBar()->sizeHint().height());

    load();
    day_->setFocus();
    CenterOnScreen(this);
}

void Date::buildFrame(QWidget *client) {
    frame1_ = MakeFrame(client, "Frame1", kFrame1Place, "Date Analysis Engine", kPlainFont);
    std::array<QLabel *, kFrameLabels.size()> labels{};
    for (std::size_t i = 0; i < kFrameLabels.size(); ++i) {
        labels[i] = MakeLabel(frame1_, kFrameLabels[i]);
    }
    day_ = MakeList(frame1_, kLists[kDay]);
    month_ = MakeList(frame1_, kLists[kMonth]);
    year_ = MakeTextBox(frame1_, kFrameFields[kYear], kYearStyle);
    // Each caption labels its field for a screen reader; none has an access
    // key, so the keyboard is not changed.
    labels[kDayCaption]->setBuddy(day_);
    labels[kMonthCaption]->setBuddy(month_);
    labels[kYearCaption]->setBuddy(year_);

    // Greyed and read-only: the lowest year is set by Range alone.
    minimum_ = MakeTextBox(frame1_, kFrameFields[kMinimum], kResultStyle);
    minimum_->setEnabled(false);

    range_ = new HorizontalScrollBar(frame1_);
    range_->setObjectName(QStringLiteral("Range"));
    range_->setGeometry(ToPixels(kRangePlace));
    range_->setAccessibleName(QStringLiteral("Range of years"));
    range_->setRange(kRangeLowest, kRangeHighest);
    range_->setSingleStep(kRangeSmallChange);
    range_->setPageStep(kRangeLargeChange);
    range_->setValue(kFirstGregorianYear);
    // A dragged thumb reports its value once, when it is let go; arrows, the
    // track and the keys report each change.
    range_->setTracking(false);
    SetTabStop(range_, true);
    connect(range_, &QScrollBar::valueChanged, this, &Date::rangeChanged);

    analyze_ = MakeButton(frame1_, kAnalyzeSpec);
    analyze_->setDefault(true);
    connect(analyze_, &QPushButton::clicked, this, &Date::runAnalyze);
    output_ = MakeTextBox(frame1_, kFrameFields[kOutput], kResultStyle);
    displayCalendar_ = MakeCheckBox(frame1_, kDisplayCalendarSpec);

    light1_ = MakeLight(frame1_, "Light1", kLight1Place, "Theoretical light");
    light2_ = MakeLight(frame1_, "Light2", kLight2Place, "Factual light");

    reset_ = MakeButton(frame1_, kResetSpec);
    connect(reset_, &QPushButton::clicked, this, &Date::resetValues);
    clear_ = MakeButton(frame1_, kClearSpec);
    connect(clear_, &QPushButton::clicked, this, &Date::clearAll);
}

void Date::buildCalendar(QWidget *client) {
    monthLabel_ = MakeTextBox(client, kCalendarHeadings[kMonthLabel], kHeadingStyle);
    yearLabel_ = MakeTextBox(client, kCalendarHeadings[kYearLabel], kHeadingStyle);
    for (const LabelSpec &row : kWeekdayHeadings) {
        MakeLabel(client, row);
    }
    for (std::size_t i = 0; i < display_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Display(" + std::to_string(index) + ")";
        const std::string column(kWeekdayNames.at(i % 7));
        const std::string accessibleName =
            "Calendar, week " + std::to_string(index / 7 + 1) + ", " + column;
        const TextBoxSpec row{.name = name.c_str(),
                               .place = CellPlace(index),
                               .locked = true,
                               .accessibleName = accessibleName.c_str()};
        display_[i] = MakeTextBox(client, row, kResultStyle);
    }
}

void Date::buildMenu() {
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuInfoItem_ = help->addAction(QStringLiteral("&Information"), this, &Date::openInformation);
    mnuInfoItem_->setObjectName(QStringLiteral("mnuInfoItem"));
}

void Date::chainTabOrder() {
    SetTabOrder({day_, month_, year_, analyze_, displayCalendar_, reset_, clear_, range_, output_,
                 display_.front()});
    for (std::size_t i = 1; i < display_.size(); ++i) {
        SetTabOrder({display_[i - 1], display_[i]});
    }
    SetTabOrder({display_.back(), monthLabel_, yearLabel_, light1_, light2_});
}

void Date::load() {
    for (const std::string_view item : kDayItems) {
        day_->addItem(ToQString(item));
    }
    for (const std::string_view name : kMonthNames) {
        month_->addItem(ToQString(name));
    }
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    displayCalendar_->setChecked(true);
    rangeChanged(range_->value());
    offLights();
}

void Date::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused button other than the default one is pressed by Enter itself.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    (focused != nullptr ? focused : analyze_)->click();
}

void Date::runAnalyze() {
    eraseDisplay();
    const std::string yearText = year_->text().toStdString();
    const DateOutcome outcome = Analyze({static_cast<std::size_t>(day_->currentIndex()),
                                         static_cast<std::size_t>(month_->currentIndex()), yearText,
                                         range_->value(), displayCalendar_->isChecked()});
    if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
        refuse(*refused);
    } else {
        showAnalysis(std::get<DateAnalysis>(outcome));
    }
}

void Date::showAnalysis(const DateAnalysis &analysis) {
    output_->write(ToQString(analysis.weekday));
    // The light that goes off first, so the two are never on together.
    const bool theoretical = analysis.light == Light::Theoretical;
    (theoretical ? light2_ : light1_)->setOn(false);
    (theoretical ? light1_ : light2_)->setOn(true);
    for (std::size_t i = 0; i < display_.size(); ++i) {
        display_[i]->write(ToQString(analysis.display[i]));
    }
    monthLabel_->write(ToQString(analysis.monthLabel));
    yearLabel_->write(ToQString(analysis.yearLabel));
}

void Date::refuse(const RefusedDate &refused) {
    // The clean-up comes once the box is closed.
    ReportRefusal(services_.messages, this, refused.refusal, [this, &refused] {
        if (refused.reset.day) {
            day_->setCurrentIndex(0);
        }
        if (refused.reset.month) {
            month_->setCurrentIndex(0);
        }
        if (refused.reset.year) {
            year_->write(QString());
        }
        output_->write(QString());
        monthLabel_->write(QString());
        yearLabel_->write(QString());
        offLights();
    });
}

void Date::rangeChanged(int value) {
    minimum_->write(ToQString(MinimumText(value)));
}

void Date::resetValues() {
    eraseDisplay();
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    range_->setValue(kFirstGregorianYear);
    displayCalendar_->setChecked(true);
    clearValues();
    offLights();
}

void Date::clearAll() {
    eraseDisplay();
    clearValues();
    offLights();
}

void Date::openInformation() {
    services_.windows.open<Information>([] { return new Information; });
}

void Date::eraseDisplay() {
    for (TextBox *cell : display_) {
        cell->write(QString());
    }
    monthLabel_->write(QString());
    yearLabel_->write(QString());
}

void Date::clearValues() {
    year_->write(QString());
    output_->write(QString());
    offLights();
}

void Date::offLights() {
    light1_->setOn(false);
    light2_->setOn(false);
}

} // namespace hourvane
