#pragma once

#include "timesheet/sheet_row.h"

#include <string>
#include <string_view>

namespace hourvane {

// A sheet written as text, as Save As writes it and as ReadRowLine and the
// command line read it back, one row a line (without its line end).

// A time of a row as "HH:MM:SS", 24-hour: "09:00:00", and "24:00:00" for
// the end of the day, as the saved rows and the CSV write it.
std::string ShowSheetTime(TimeOfDay time);

// A counted row: "2026-01-05 09:00:00 17:30:00 0:30:00 # note": the date
// and the break only where given, the times 24-hour (out "24:00:00" where
// it was typed so), the break as h:mm:ss, the note after " # " where there
// is one, a line end in it (which no row read from a line has) written as a
// space, so that the row stays one line. ReadRowLine reads it back to the
// same row and note.
std::string SavedRowText(const SheetRow &row, std::string_view note);

// A row that is blank or not counted, as its fields were typed, apart by
// single spaces (an empty field leaves no gap) with the note after " # ",
// or after "# " alone, so that nothing typed is lost.
std::string SavedFieldsText(const RowFields &fields);

} // namespace hourvane
