#pragma once

#include "date/civil_date.h"
#include "sum/line_reading.h"
#include "timesheet/time_of_day.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {

// The fields of a timesheet's row, in the order they are written.
enum class RowField : std::uint8_t {
    Row, // the row as a whole: its times together, or its shape
    Date,
    In,
    Out,
    Break,
};

// Why a row is not counted: the field at fault and one short line naming
// what is wrong, a constant of the program's whole run.
struct RowRefusal {
    RowField field = RowField::Row;
    std::string_view reason;

    friend bool operator==(const RowRefusal &, const RowRefusal &) = default;
};

// The reason as shown and printed, the field named first: "in: hour past
// 23", "break: number without a unit: ...", and for the row as a whole the
// reason alone: "in and out are the same time".
std::string RowReasonText(const RowRefusal &refusal);

// A row's fields as typed, before they are read: the cells of the window's
// table, or the parts of a line split by SplitRowLine. Empty where nothing
// is given. The texts are views into the caller's.
struct RowFields {
    std::string_view date;
    std::string_view in;
    std::string_view out;
    std::string_view breakTime;
    std::string_view note;

    friend bool operator==(const RowFields &, const RowFields &) = default;
};

// A counted row. Worked time is whole microseconds, the span from in to out
// less the break: out - in when out is later, out + 24 h - in when it is
// earlier (the row crosses midnight), in (0, 24 h].
struct SheetRow {
    std::optional<Date> date;                      // the day the row began
    TimeOfDay in;                                  // never kEndOfDay
    TimeOfDay out;                                 // kEndOfDay where "24:00" was typed
    std::optional<std::int64_t> breakMicroseconds; // none where no break was given
    std::int64_t worked = 0;                       // before rounding
    bool nextDay = false;                          // out is on the day after in: "+1 day"

    friend bool operator==(const SheetRow &, const SheetRow &) = default;
};

// A row read: nothing to count (blank, or a note alone), a counted row, or
// why it is not counted.
using RowReading = std::variant<BlankLine, SheetRow, RowRefusal>;

// A line split into its fields, as the row grammar reads it: a carriage
// return ending it is dropped and its '#' note taken off (the note is the
// text after '#' with blanks at either end removed); the rest is split into
// fields at blanks, a field "am", "pm", "a", "p", "a.m." or "p.m." alone
// joining the field before it ("9 am"). Then an optional DATE (the first
// field, when it is a date written year first: four digits of a year, one
// kind of separator, '-' or '/'); IN and OUT, either one field joined by one
// hyphen or en dash ("9:00-17:30", "9am–5pm") or IN, an optional lone
// hyphen or en dash, and OUT ("9am - 5pm", "22:30 06:15"); and the rest of
// the line as BREAK. A line with nothing but blanks and a note is blank.
// The fields are views into `line`. Refused for a hyphen with a blank on
// one side only ("9:00 -17:00"), or a line of another shape, naming the
// field; the fields' own texts are read by ReadRowFields.
using SplitRow = std::variant<BlankLine, RowFields, RowRefusal>;
SplitRow SplitRowLine(std::string_view line);

// Reads a row's fields: the date, when given, a date written year first
// ("2026-01-05", "2026-1-5", "2026/01/05", years 1 to 3000; a date that does
// not exist is refused with MakeDate's message); in and out as
// ReadTimeOfDay reads them, in never "24:00"; the break, when given, as
// ReadUnsignedDuration reads it. Then the worked time: out equal to in is
// refused ("in and out are the same time"), and so is a break as long as the
// span or longer. Fields all empty are a blank row, with a note or without.
// Allocates nothing.
RowReading ReadRowFields(const RowFields &fields);

// A line of a timesheet's text read as a row: SplitRowLine, then
// ReadRowFields. A line holding a character that shows as nothing
// (invisible_characters.h) before its note, or U+FFFD anywhere, is not
// counted, as a line of the Time Sum is not.
RowReading ReadRowLine(std::string_view line);

} // namespace hourvane
