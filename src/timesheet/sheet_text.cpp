#include "timesheet/sheet_text.h"

#include "date/date_texts.h"
#include "sum/show_sum.h"
#include "sum/sum_limits.h"
#include "timesheet/clock_arithmetic.h"

#include <cstdint>
#include <initializer_list>

namespace hourvane {
namespace {

// A row's fields and note, apart by single spaces and the note after " # ";
// a note alone after "# ". Line ends in the note become spaces, so that the
// row stays one line.
std::string JoinedRow(std::initializer_list<std::string_view> fields, std::string_view note) {
    std::string text;
    for (const std::string_view field : fields) {
        if (field.empty()) {
            continue;
        }
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(field);
    }
    if (note.empty()) {
        return text;
    }
    text.append(text.empty() ? "# " : " # ");
    for (const char c : note) {
        text.push_back(c == '\r' || c == '\n' ? ' ' : c);
    }
    return text;
}

} // namespace

std::string ShowSheetTime(TimeOfDay time) {
    return ShowTimeOfDay(std::int64_t{time.seconds} * kMicrosecondsPerSecond);
}

std::string SavedRowText(const SheetRow &row, std::string_view note) {
    const std::string date = row.date ? IsoDateText(*row.date) : std::string();
    const std::string breakTime =
        row.breakMicroseconds ? ShowClock(*row.breakMicroseconds) : std::string();
    return JoinedRow({date, ShowSheetTime(row.in), ShowSheetTime(row.out), breakTime}, note);
}

std::string SavedFieldsText(const RowFields &fields) {
    return JoinedRow({fields.date, fields.in, fields.out, fields.breakTime}, fields.note);
}

} // namespace hourvane
