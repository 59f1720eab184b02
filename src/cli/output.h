#pragma once

#include "cli/printed_value.h"
#include "shared/refusal.h"

#include <initializer_list>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane::cli {

// The exit statuses scripts test.
inline constexpr int kSucceeded = 0;
inline constexpr int kRefused = 1;
inline constexpr int kUsageError = 2;

// What a subcommand found, in both forms it prints: plain lines, one result
// a line, and the same values as one JSON object. The functions below build
// both from one list of values, so that the two forms say the same.
struct Answer {
    std::vector<std::string> lines;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

// A value the program prints, and its name in JSON (and in named lines).
struct NamedValue {
    std::string_view name;
    PrintedValue value;
};

// The values on one line, separated by one space: "4 16 15".
Answer OneLine(std::initializer_list<NamedValue> values);

// Each value on a line of its own after its name and one space:
// "total 7:16:15"; a line for each value that has one. In JSON every name
// is there, null where it has no value.
Answer NamedLines(std::span<const NamedValue> values);
Answer NamedLines(std::initializer_list<NamedValue> values);

// A result counted from lines of input, the Time Sum's total: printed as a
// result, and the lines that were not counted beside it (NotCountedLines).
// Its status is 1 when any line was not counted or when the result is not
// complete (a total too large to show numbers), so that a script sees the
// result fall short of its input; 0 otherwise.
struct CountedAnswer {
    Answer answer;
    bool complete = true;
};

// A result counted from lines of input that the lines counted cannot give,
// as weekly overtime when a row has no date: the lines not counted are
// reported as beside a CountedAnswer, then the refusal's message alone on
// standard error in place of the result, status 1; in JSON one object on
// standard error, {"error": {"kind": "refused", "title": ..., "message":
// ...}, "not_counted": [...]}.
struct CountedRefusal {
    Refusal refusal;
};

// Input that could not be read, as a file that does not open: the reason
// names it ("week.txt: No such file or directory"). Printed as a usage
// error, status 2, since the subcommand could not be run as given; nothing
// goes to standard output.
struct UnreadableInput {
    std::string reason;
};

// A subcommand's result, or the message box its window would have shown.
using Outcome = std::variant<Answer, Refusal, CountedAnswer, CountedRefusal, UnreadableInput>;

enum class Form { Plain, Json };

class NotCountedLines;

// Where and how an outcome is printed.
struct Printing {
    Form form = Form::Plain;
    std::string_view usage;            // the subcommand's, printed after a usage error
    const NotCountedLines &notCounted; // for a CountedAnswer in JSON
    std::ostream &out;
    std::ostream &err;
};

// Prints an outcome and gives the exit status. A result goes to standard
// output, a counted one in JSON with the lines not counted under
// "not_counted". A refusal goes to standard error, with status 1: "Title:
// Message", or in JSON {"error": {"kind": "refused", "title": ...,
// "message": ...}}.
int Print(const Outcome &outcome, const Printing &printing);

// Prints a usage error on standard error and gives status 2: the reason on
// one line and then the usage, or in JSON the one line {"error": {"kind":
// "usage", "title": "Usage Error", "message": reason}}, which a script reads
// as it reads a refusal.
int PrintUsageError(std::string_view reason, std::string_view usage, Form form, std::ostream &err);

} // namespace hourvane::cli
