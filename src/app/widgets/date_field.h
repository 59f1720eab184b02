#pragma once

#include "app/widgets/text_box.h"
#include "date/civil_date.h"

#include <optional>

class QAction;
class QCalendarWidget;

namespace hourvane {

// A date typed in one of the forms people write (2024-02-29, 2024/2/29,
// 29 Feb 2024, February 29, 2024, today: see typed_date.h), whatever the
// locale, or picked from a calendar that pops up, from 1 January of year 1
// to 31 December 3000; the program writes it as ISO 8601 does, YYYY-MM-DD.
// What the user types stays as typed, for the program to read and, when it
// is no date, to say why: a field that mended a date by itself (QDateEdit
// made 2023-02-03 of "2023-02-31") would count with a date the user never
// meant. Typing is taken as every TextBox takes it, at most the characters
// of the longest form, and the blanks around a pasted date are dropped
// first.
// - F4, Alt+Down or a click on the button at its end opens the calendar, on
//   the date typed or, when the text is none, on the last date it held; its
//   weeks start on the first day of the week of the field's locale.
// - The field shows each day the calendar's arrows move to at once; Enter or
//   a click picks the day, and Escape takes the field back to the text it
//   had before the calendar opened. The calendar opens on the date of any
//   form but a day from today, which the window counts.
// - Up and Down step a date by a day, within the range, as they do in a
//   date field of the desktop; a text that is no date they leave alone.
class DateField : public TextBox {
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    // Opens the calendar below the field, or above it where the screen ends.
    void openCalendar();

    QCalendarWidget *calendarWidget() const { return calendar_; }

    // The program's text, held as the last date when it is one: the window
    // writes its fields with their signals blocked.
    void write(const QString &text) override;
    // Replaces the text as an edit of the user's would, so that Undo takes
    // it back.
    void replaceText(const QString &text);

protected:
    // The button's arrow follows the field's colours and style.
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The date the text is, when it is one.
    std::optional<Date> typedDate() const;
    void writeDate(Date date);
    // Holds the text's date as the last, when it is one written YYYY-MM-DD
    // and the calendar is closed.
    void rememberDate();

    QCalendarWidget *calendar_ = nullptr;
    // The button at the field's end that opens the calendar.
    QAction *calendarAction_ = nullptr;
    // The last date the text was, which the calendar opens on when the text
    // is none.
    Date lastDate_;
    // The text when the calendar opened, and whether Escape closed it.
    QString beforeCalendar_;
    bool calendarEscaped_ = false;
};

} // namespace hourvane
