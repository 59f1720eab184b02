#pragma once

#include "timesheet/sheet_row.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace hourvane {

// The row reader's fast path. Nearly every row of a sheet is written in a
// few shapes ("2026-01-05 09:00 17:30 30m # note", "22:30 06:15 0:30",
// "2026/1/6 9am - 5pm"), and reading those in one pass, without splitting
// the line into views first and handing each to the general readers, makes
// a long sheet read three times faster. The general path (ReadRowLine over
// SplitRowLine and ReadRowFields) decides every line the fast path does
// not take, every refusal among them, so the reasons stay its own.

// A break in its plain forms: "30m" or "8h" (one to six digits, then the
// unit's letter in lower case) and "0:30" (H:MM, one or two digits of
// hours, two of minutes); none for any other text. Where it gives a value,
// it is ReadUnsignedDuration's for the same text.
std::optional<std::int64_t> ReadPlainBreak(std::string_view text);

// A line read straight into `row`, when it is a counted row of the common
// shapes: an optional date "YYYY-MM-DD" or "YYYY/M/D"; in and out as
// "H:MM", "HH:MM", "HH:MM:SS", "9am", "9:30pm" or "0930", joined by a
// hyphen or apart with an optional lone hyphen between them; an optional
// break, ReadPlainBreak's or any other in plain ASCII; an optional note
// that holds no U+FFFD. False for every other line and for every line that
// is not counted, `row` then left half filled; where true, `row` is what
// ReadRowLine's general path reads from the line.
bool ReadCommonRow(std::string_view line, SheetRow &row);

} // namespace hourvane
