#pragma once

#include "cli/output.h"
#include "date/analyze.h"

namespace hourvane::cli {

// What the Date Analysis Engine shows of an analysis: the weekday, and with
// the calendar also the month's name and the year's text as the window
// heads its grid, the weekdays' headings and the grid's weeks, Sunday to
// Saturday, up to the last week that holds a day. In JSON the weeks are
// arrays of seven days' numbers, null for a day of another month.
Answer DateAnswer(const DateAnalysis &analysis, bool calendar);

} // namespace hourvane::cli
