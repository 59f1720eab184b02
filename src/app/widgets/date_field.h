#pragma once

#include <QDateEdit>

namespace hourvane {

// A date typed or picked from a calendar that pops up, from 1 January of
// year 1 to 31 December 3000, written as ISO 8601 writes it (2024-02-29)
// whatever the locale. It types as QDateEdit does, part by part, each part
// moving on to the next once it is full, and mends four things of it:
// - F4 and Alt+Down open the calendar, as they open a drop-down list;
//   QDateEdit opens it by the mouse alone.
// - The calendar shows each day the arrows move to in the field at once;
//   Escape then takes the field back to the date it had before the calendar
//   opened, where QDateEdit kept the day moved to.
// - A hyphen typed just after a part has moved on by itself ends that part:
//   QDateEdit took it for the end of the next one, so "2024-02-29" typed
//   whole gave 2024-02-02 from the 2nd.
// - A year typed with fewer than four digits is that year once the field is
//   left ("1" is 0001), where QDateEdit went back to the date shown before;
//   a year whose last digit was refused ("3001") still goes back. (A year
//   begun with 4 to 9 QDateEdit takes at its first digit, as no year of four
//   digits in the range begins so.)
class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    // Opens the calendar below the field, on the date it shows.
    void openCalendar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void fixup(QString &input) const override;

private:
    // The last key typed filled a part, and the field moved on to the next.
    bool partMovedOn_ = false;
    // The last key typed was a digit that the field did not take.
    bool digitRefused_ = false;
    // The window the calendar pops up in, the date shown when it opened, and
    // whether Escape closed it.
    QWidget *calendarWindow_ = nullptr;
    QDate beforeCalendar_;
    bool calendarEscaped_ = false;
};

// The date itself when a DateField takes it, else the nearer end of its
// range: a clock set far off still gives a date the field can show.
QDate WithinDateFieldRange(QDate date);

} // namespace hourvane
