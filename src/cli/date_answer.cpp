#include "cli/date_answer.h"

#include "date/calendar.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace hourvane::cli {
namespace {

constexpr std::size_t kColumns = 7;
// The widest day, "31"; narrower ones are right-aligned, as cal aligns them.
constexpr std::size_t kCellWidth = 2;

// The grid's column headings as the window shows them, SU MO TU WE TH FR SA:
// the weekday names' first two letters, in capitals.
std::string Headings() {
    std::string line;
    for (const std::string_view name : kWeekdayNames) {
        line += line.empty() ? "" : " ";
        line += name[0];
        line += static_cast<char>(name[1] - 'a' + 'A');
    }
    return line;
}

// A cell of the grid in JSON: the day's number, or null for a cell of no
// day of the month.
nlohmann::ordered_json DayOfCell(const std::string &cell) {
    if (cell.empty()) {
        return JsonValue(NoValue{});
    }
    std::int64_t day = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), day);
    if (error != std::errc() || end != cell.data() + cell.size()) {
        throw std::logic_error("a cell of the grid holds no day's number");
    }
    return JsonValue(day);
}

} // namespace

Answer DateAnswer(const DateAnalysis &analysis, bool calendar) {
    Answer answer;
    answer.lines.emplace_back(analysis.weekday);
    answer.json["weekday"] = analysis.weekday;
    if (!calendar) {
        return answer;
    }
    answer.lines.push_back(analysis.monthLabel + ' ' + analysis.yearLabel);
    answer.json["month"] = analysis.monthLabel;
    answer.json["year"] = analysis.yearLabel;
    answer.lines.push_back(Headings());

    const auto last = std::find_if(analysis.display.rbegin(), analysis.display.rend(),
                                   [](const std::string &cell) { return !cell.empty(); });
    const auto filled = static_cast<std::size_t>(analysis.display.rend() - last);
    nlohmann::ordered_json weeks = nlohmann::ordered_json::array();
    for (std::size_t start = 0; start < filled; start += kColumns) {
        std::string line;
        nlohmann::ordered_json week = nlohmann::ordered_json::array();
        for (std::size_t i = start; i < start + kColumns; ++i) {
            const std::string cell = i < analysis.display.size() ? analysis.display[i] : "";
            line += i == start ? "" : " ";
            line += std::string(kCellWidth - std::min(cell.size(), kCellWidth), ' ') + cell;
            week.push_back(DayOfCell(cell));
        }
        line.erase(line.find_last_not_of(' ') + 1);
        answer.lines.push_back(line);
        weeks.push_back(week);
    }
    answer.json["calendar"] = weeks;
    return answer;
}

} // namespace hourvane::cli
