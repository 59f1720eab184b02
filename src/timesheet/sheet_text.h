#pragma once

#include "timesheet/sheet_row.h"

#include <string>
#include <string_view>

namespace hourvane {

// A sheet written as text, as Save As writes it and as ReadRowLine and the
// command line read it back, one row a line (without its line end).

// A counted row: "2026-01-05 09:00:00 17:30:00 0:30:00 # note": the date
// and the break only where given, the times 24-hour (out "24:00:00" where
// it was typed so), the break as h:mm:ss, the note after " # " where there
// is one. ReadRowLine reads it back to the same row and note.
std::string SavedRowText(const SheetRow &row, std::string_view note);

// A row that is blank or not counted, as its fields were typed, apart by
// single spaces with the note after " # ", so that nothing typed is lost.
std::string SavedFieldsText(const RowFields &fields);

} // namespace hourvane
