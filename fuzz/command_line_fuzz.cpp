// Any arguments to hourvane-cli: the program gives one of its three exit
// statuses and prints as that status says, whatever the arguments; no
// exception escapes. A result goes to standard output alone, and if it is
// JSON it is one valid JSON object on one line; a refusal is one line
// "Title: Message" on standard error; a usage error prints nothing on
// standard output and its reason and the usage on standard error. With
// --json, a refusal and a usage error are one JSON object {"error": {...}}
// of their kind on standard error instead. A sum or a timesheet is printed
// as a result, and the lines it did not count go to standard error with
// status 1, or into its JSON object; a timesheet that cannot give its
// weekly overtime prints its message after them instead, or in JSON its
// error object with them.
//
// Input: the arguments, separated by '|', and after a NUL, which no argument
// can hold, the text that standard input and every file read:
// "add|1:30:45|2:45:30", "sum|--plain|hours|-|a\0" "1:30\n7.5\n".

#include "cli/add_commands.h"
#include "cli/command_line.h"
#include "cli/text_input.h"
#include "date/civil_date.h"
#include "fuzz_input.h"
#include "invariants.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

// The day every run takes for today, so that an input prints the same on
// any day.
constexpr hourvane::Date kToday = hourvane::kLastDate;

bool IsOneJsonObject(std::string_view out) {
    if (out.empty() || out.front() != '{' || out.find('\n') != out.size() - 1) {
        return false;
    }
    return nlohmann::json::accept(out) && nlohmann::json::parse(out).is_object();
}

// {"error": {"kind": kind, "title": ..., "message": ...}} on one line.
// With `notCounted`, the lines not counted beside it as "not_counted".
bool IsJsonError(std::string_view err, std::string_view kind, bool notCounted = false) {
    if (!IsOneJsonObject(err)) {
        return false;
    }
    const nlohmann::json object = nlohmann::json::parse(err);
    const auto error = object.find("error");
    if (notCounted && !(object.contains("not_counted") && object.at("not_counted").is_array())) {
        return false;
    }
    return object.size() == (notCounted ? 2U : 1U) && error != object.end() && error->is_object() &&
           error->size() == 3 && error->value("kind", "") == kind && error->contains("title") &&
           error->at("title").is_string() && error->contains("message") &&
           error->at("message").is_string();
}

bool IsRefusalLine(std::string_view err) {
    return (err.starts_with("Reminder: ") || err.starts_with("Correction: ")) &&
           err.find('\n') == err.size() - 1;
}

// A usage error's reason and the usage, after the lines a sum did not count
// when it stopped at an input it could not read.
bool IsUsageError(std::string_view err) {
    const std::size_t reason = err.starts_with("hourvane-cli: ") ? 0 : err.find("\nhourvane-cli: ");
    return reason != std::string_view::npos &&
           err.find("\nUsage: hourvane-cli", reason) != std::string_view::npos;
}

// The first line of a result counted from lines of input: a sum's total, a
// timesheet's worked time, or the timesheet's CSV after its byte-order mark.
bool IsCountedOutput(std::string_view out) {
    return out.starts_with("total ") || out.starts_with("worked ") ||
           out.starts_with("\xEF\xBB\xBF"
                           "date,");
}

// A counted result with the lines it did not count: its lines on standard
// output, and on standard error whole lines that name where and why.
bool IsCountedResult(std::string_view out, std::string_view err) {
    return IsCountedOutput(out) && out.back() == '\n' && !err.empty() && err.back() == '\n' &&
           err.find(": ") != std::string_view::npos;
}

// What the counted lines cannot give: after the lines not counted, one line
// of the message alone.
bool IsCountedRefusal(std::string_view err) {
    if (err.size() < 2 || err.back() != '\n') {
        return false;
    }
    const std::size_t start = err.rfind('\n', err.size() - 2) + 1; // 0 when it is the only line
    const std::string_view last = err.substr(start, err.size() - 1 - start);
    return !last.empty() && last.find(": ") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t end = bytes.find('\0');
    const std::string_view argumentBytes = bytes.substr(0, end);
    const std::string_view inputText =
        end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    FuzzInput input(data, argumentBytes.size());
    std::vector<std::string> arguments;
    while (!input.rest().empty()) {
        arguments.emplace_back(input.takeField());
    }

    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        hourvane::cli::CommandLine line;
        hourvane::cli::AddCommands(line);
        hourvane::cli::TextInput text(inputText);
        status = line.run(arguments, text, kToday, out, err);
    }
    const std::string printed = out.str();
    const std::string complained = err.str();

    switch (status) {
    case 0:
        Require(complained.empty(), "a result prints nothing on standard error", complained);
        Require(!printed.empty() && printed.back() == '\n', "a result is whole lines", printed);
        Require(printed.front() != '{' || IsOneJsonObject(printed), "JSON is one object", printed);
        break;
    case 1:
        Require((printed.empty() &&
                 (IsRefusalLine(complained) || IsJsonError(complained, "refused"))) ||
                    (complained.empty() && IsOneJsonObject(printed)) ||
                    IsCountedResult(printed, complained) ||
                    (printed.empty() &&
                     (IsCountedRefusal(complained) || IsJsonError(complained, "refused", true))) ||
                    (complained.empty() &&
                     (printed == "total too large\n" || printed == "worked too large\n")),
                "a refusal is one line or one JSON object; a sum or a timesheet its result "
                "and the lines not counted",
                printed + complained);
        break;
    case 2:
        Require(printed.empty(), "a usage error prints nothing on standard output", printed);
        // A sum that stops at a file it cannot read has reported the lines
        // it did not count before it.
        Require(IsUsageError(complained) || IsJsonError(complained, "usage"),
                "a usage error gives its reason and the usage, or one JSON object", complained);
        break;
    default:
        Require(false, "the exit status is 0, 1 or 2", printed + complained);
    }
    return 0;
}
