#include "app/widgets/date_field.h"

#include "app/widgets/core_text.h"
#include "date/date_texts.h"
#include "date/typed_date.h"

#include <QAction>
#include <QCalendarWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdint>
#include <variant>

namespace hourvane {
namespace {

QDate ToQDate(Date date) {
    return {date.year(), date.month(), date.day()};
}

std::optional<Date> FromQDate(QDate date) {
    return Date::Of({.year = static_cast<std::int16_t>(date.year()),
                     .month = date.month(),
                     .day = static_cast<std::int16_t>(date.day())});
}

Qt::KeyboardModifiers ModifiersOf(const QKeyEvent &key) {
    return key.modifiers() & ~Qt::KeypadModifier;
}

bool OpensCalendar(const QKeyEvent &key) {
    const auto modifiers = ModifiersOf(key);
    return (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

// The days Up and Down step the date by; 0 for another key.
int StepOf(const QKeyEvent &key) {
    if (ModifiersOf(key) != Qt::NoModifier) {
        return 0;
    }
    return key.key() == Qt::Key_Up ? 1 : key.key() == Qt::Key_Down ? -1 : 0;
}

// The arrow of a drop-down list, as the style draws it in the field's
// colours: the calendar drops down from the field as a list would.
QIcon DropDownIcon(const QWidget &field) {
    const QStyle *style = field.style();
    const int side = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &field);
    const qreal ratio = field.devicePixelRatioF();
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QStyleOption option;
    option.initFrom(&field);
    option.rect = QRect(0, 0, side, side);
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &field);
    painter.end();
    return QIcon(picture);
}

} // namespace

DateField::DateField(QWidget *parent)
    : TextBox(parent)
    , calendar_(new QCalendarWidget(this)) {
    setTypingLimit(static_cast<int>(kLongestDateForm));
    setDropsBlanksAroundPastes(true);

    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setDateRange(ToQDate(kFirstDate), ToQDate(kLastDate));
    // Week numbers are the date calculations' to give, by their own rules.
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->installEventFilter(this);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (calendar_->isVisible()) {
            if (const auto date = FromQDate(calendar_->selectedDate())) {
                writeDate(*date);
            }
        }
    });
    // Enter, a double click and a click on a day each pick it.
    const auto pick = [this](QDate picked) {
        if (const auto date = FromQDate(picked)) {
            writeDate(*date);
        }
        calendar_->hide();
    };
    connect(calendar_, &QCalendarWidget::activated, this, pick);
    connect(calendar_, &QCalendarWidget::clicked, this, pick);

    calendarAction_ = addAction(DropDownIcon(*this), QLineEdit::TrailingPosition);
    calendarAction_->setText(QStringLiteral("Open the calendar"));
    connect(calendarAction_, &QAction::triggered, this, &DateField::openCalendar);

    connect(this, &QLineEdit::textChanged, this, &DateField::rememberDate);
}

void DateField::write(const QString &text) {
    TextBox::write(text);
    rememberDate();
}

void DateField::rememberDate() {
    // The days the calendar's arrows pass over are not held until one is
    // picked.
    if (calendar_->isVisible()) {
        return;
    }
    // Only a date written whole: while "2023-02-31" is typed, "2023-02-3"
    // is a date too, and no date the user meant.
    const std::optional<DateCheck> read = ReadIsoDate(text().toStdString());
    if (const auto *date = read ? std::get_if<Date>(&*read) : nullptr) {
        lastDate_ = *date;
    }
}

std::optional<Date> DateField::typedDate() const {
    // A day from today is the window's to count, which knows its clock.
    const std::optional<DateForm> read = ReadDateForm(text().toStdString());
    const auto *check = read ? std::get_if<DateCheck>(&*read) : nullptr;
    const auto *date = check != nullptr ? std::get_if<Date>(check) : nullptr;
    return date != nullptr ? std::optional<Date>(*date) : std::nullopt;
}

void DateField::replaceText(const QString &text) {
    if (text == this->text()) {
        return;
    }
    selectAll();
    insert(text);
}

void DateField::writeDate(Date date) {
    replaceText(ToQString(IsoDateText(date)));
}

void DateField::openCalendar() {
    beforeCalendar_ = text();
    calendarEscaped_ = false;
    const QDate shown = ToQDate(typedDate().value_or(lastDate_));
    // The weeks start on the day the field's locale starts them, which the
    // calendar, a window of its own, does not follow once it is made.
    calendar_->setFirstDayOfWeek(locale().firstDayOfWeek());
    {
        // Showing the date is not picking it.
        const QSignalBlocker quiet(calendar_);
        calendar_->setSelectedDate(shown);
        calendar_->setCurrentPage(shown.year(), shown.month());
    }
    // Below the field, or above it where the screen ends there, and within
    // the screen's width.
    const QSize size = calendar_->sizeHint();
    const QRect screen = this->screen()->availableGeometry();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (at.y() + size.height() > screen.bottom() + 1) {
        at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    }
    at.setX(std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - size.width())));
    calendar_->setGeometry(QRect(at, size));
    setFocus(Qt::OtherFocusReason);
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateField::changeEvent(QEvent *event) {
    TextBox::changeEvent(event);
    const bool looksChanged = event->type() == QEvent::PaletteChange ||
                              event->type() == QEvent::StyleChange ||
                              event->type() == QEvent::EnabledChange;
    if (looksChanged && calendarAction_ != nullptr) {
        calendarAction_->setIcon(DropDownIcon(*this));
    }
}

void DateField::keyPressEvent(QKeyEvent *event) {
    if (OpensCalendar(*event)) {
        event->accept();
        openCalendar();
        return;
    }
    if (const int step = StepOf(*event); step != 0) {
        event->accept();
        const auto date = typedDate();
        if (!date) {
            return;
        }
        if (const auto stepped = Date::OfSerialDay(date->serialDay() + step)) {
            const int cursor = cursorPosition();
            writeDate(*stepped);
            setCursorPosition(cursor);
        }
        return;
    }
    TextBox::keyPressEvent(event);
}

bool DateField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == calendar_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // What the calendar's own controls leave to it closes it.
            calendarEscaped_ = static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
            break;
        case QEvent::Hide:
            if (calendarEscaped_) {
                replaceText(beforeCalendar_);
                calendarEscaped_ = false;
            }
            rememberDate();
            break;
        default:
            break;
        }
    }
    return TextBox::eventFilter(watched, event);
}

} // namespace hourvane
