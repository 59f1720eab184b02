#include "app/widgets/date_field.h"

#include "date/civil_date.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace hourvane {
namespace {

// Year, month and day, as IsoDateText writes them, with the one separator.
constexpr QLatin1String kDisplayFormat("yyyy-MM-dd");
constexpr QLatin1Char kSeparator('-');
constexpr int kYearDigits = 4;

QDate ToQDate(const Date &date) {
    return {date.year(), date.month(), date.day()};
}

bool OpensCalendar(const QKeyEvent &key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

bool IsDigitKey(const QKeyEvent &key) {
    return key.text().size() == 1 && key.text().front().isDigit();
}

// The text with its year, when it has fewer than four digits, padded with
// zeros in front: "1-05-17" is "0001-05-17".
QString WithFourDigitYear(const QString &text) {
    const qsizetype end = text.indexOf(kSeparator);
    if (end <= 0 || end >= kYearDigits) {
        return text;
    }
    for (qsizetype i = 0; i < end; ++i) {
        if (!text[i].isDigit()) {
            return text;
        }
    }
    return QString(kYearDigits - end, QLatin1Char('0')) + text;
}

} // namespace

DateField::DateField(QWidget *parent)
    : QDateEdit(parent) {
    setDisplayFormat(kDisplayFormat);
    setDateRange(ToQDate(kFirstDate), ToQDate(kLastDate));
    setCalendarPopup(true);
    // QDateEdit asks fixup() for a text it cannot read only when it corrects
    // to the nearest value; fixup() gives one it can always read.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    QCalendarWidget *calendar = calendarWidget();
    // Week numbers are the date calculations' to give, by their own rules.
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWindow_ = calendar->window();
    calendarWindow_->installEventFilter(this);
}

bool DateField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == calendarWindow_) {
        switch (event->type()) {
        case QEvent::Show:
            beforeCalendar_ = date();
            calendarEscaped_ = false;
            break;
        case QEvent::KeyPress:
            // What the calendar's own controls leave to its window closes it.
            calendarEscaped_ = static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
            break;
        case QEvent::Hide:
            if (calendarEscaped_) {
                setDate(beforeCalendar_);
            }
            break;
        default:
            break;
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateField::openCalendar() {
    // QDateEdit opens its calendar for a press on its arrow, and has no other
    // way in: the press is given to it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void DateField::keyPressEvent(QKeyEvent *event) {
    if (OpensCalendar(*event)) {
        event->accept();
        openCalendar();
        return;
    }
    if (partMovedOn_ && event->text() == QString(kSeparator)) {
        partMovedOn_ = false;
        event->accept();
        return;
    }
    const QString before = text();
    const int part = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    const bool digit = IsDigitKey(*event);
    partMovedOn_ = digit && currentSectionIndex() != part;
    if (text() != before) {
        digitRefused_ = false;
    } else if (digit) {
        digitRefused_ = true;
    }
}

void DateField::focusInEvent(QFocusEvent *event) {
    partMovedOn_ = false;
    digitRefused_ = false;
    QDateEdit::focusInEvent(event);
}

void DateField::fixup(QString &input) const {
    QString mended = digitRefused_ ? input : WithFourDigitYear(input);
    int position = 0;
    if (validate(mended, position) == QValidator::Acceptable) {
        input = mended;
        return;
    }
    // Anything else keeps the date shown before, as QDateEdit would.
    input = textFromDateTime(dateTime());
}

QDate WithinDateFieldRange(QDate date) {
    return std::clamp(date, ToQDate(kFirstDate), ToQDate(kLastDate));
}

} // namespace hourvane
