/*
 * Builds CSV text in pieces that each bring their own line end, so CsvStart's text goes first and
 * the CsvLine results follow with nothing between. Only the note is escaped; the other fields are
 * appended as they come.
 */
#include "timesheet/sheet_csv.h"

#include "date/date_texts.h"
#include "sum/show_sum.h"
#include "timesheet/sheet_text.h"
#include "timesheet/sheet_texts.h"

namespace hourvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A spreadsheet runs a cell beginning with one of these as a formula.
constexpr bool StartsFormula(std::string_view text) {
    return !text.empty() && (text.front() == '=' || text.front() == '+' || text.front() == '-' ||
                             text.front() == '@');
}

constexpr bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendNote(std::string &line, std::string_view note) {
    const bool quoted = NeedsQuotes(note);
    if (quoted) {
        line.push_back('"');
    }
    // After the opening quote, so that the apostrophe is part of the cell's text: the note =a,"b"
    // becomes "'=a,""b""".
    if (StartsFormula(note)) {
        line.push_back('\'');
    }
    for (const char c : note) {
        if (c == '"') {
            line.push_back('"');
        }
        line.push_back(c);
    }
    if (quoted) {
        line.push_back('"');
    }
}

} // namespace

std::string CsvStart() {
    // Two literals, since the "da" of "date" would otherwise be read as more digits of the \xBF
    // escape.
    std::string start = "\xEF\xBB\xBF"
                        "date,in,out,break,worked,hours,next_day,note";
    start.append(kLineEnd);
    return start;
}

std::string CsvLine(const SheetRow &row, std::int64_t worked, std::string_view note) {
    std::string line;
    // Without a date the line starts with the comma below, which keeps the columns in place.
    if (row.date) {
        line.append(IsoDateText(*row.date));
    }
    for (const std::string &field : {ShowSheetTime(row.in), ShowSheetTime(row.out),
                                     ShowClock(row.breakMicroseconds.value_or(0)),
                                     ShowClock(worked), ShowDecimalHours(worked)}) {
        line.push_back(',');
        line.append(field);
    }
    // The comma after yes or no opens the note's column, present even when the note is empty.
    line.append(row.nextDay ? ",yes," : ",no,");
    AppendNote(line, note);
    line.append(kLineEnd);
    return line;
}

} // namespace hourvane
