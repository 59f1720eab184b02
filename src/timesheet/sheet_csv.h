#pragma once

#include "timesheet/sheet_row.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hourvane {

// The export of a sheet's counted rows for a spreadsheet, by RFC 4180:
// lines ended by CR LF, UTF-8 after a byte-order mark (so that spreadsheets
// read the notes' letters right), a header line, then one line per counted
// row.

// The byte-order mark and the header line, with its CR LF:
// "date,in,out,break,worked,hours,next_day,note".
std::string CsvStart();

// A counted row's line, with its CR LF: the date as YYYY-MM-DD (empty where
// the row has none); in and out as HH:MM:SS, "24:00:00" where it was typed
// so; the break and `worked` (the row's worked time as the totals count it,
// rounded where rounding is on) as h:mm:ss, a fraction as the totals show
// it, "0:00:00" without a break; `worked` again in decimal hours, two
// places; next_day "yes" or "no"; the note quoted where it holds a comma, a
// quote or a line break, and with a leading "'" where it begins with '=',
// '+', '-' or '@', so that a spreadsheet does not run it as a formula.
std::string CsvLine(const SheetRow &row, std::int64_t worked, std::string_view note);

} // namespace hourvane
