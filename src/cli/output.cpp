/*
 * Turns a subcommand's outcome into text on one of two streams and into an exit status. OneLine
 * and NamedLines fill the lines and the JSON of an Answer ahead of time, so printing only picks
 * one of them. Print then branches on the alternative the variant holds, and each branch on the
 * form in Printing. Results go to out, while refusals and usage errors go to err.
 */
#include "cli/output.h"

#include "cli/json_line.h"
#include "cli/not_counted_lines.h"

#include <ostream>

namespace hourvane::cli {
namespace {

// The title a usage error has in JSON, where a refusal has its box's.
constexpr std::string_view kUsageErrorTitle = "Usage Error";

// Fills the JSON only; the callers add the plain lines. Members keep the order of the values, and
// a repeated name keeps one member with its last value.
Answer NamedValues(std::span<const NamedValue> values) {
    Answer answer;
    for (const NamedValue &value : values) {
        answer.json[std::string(value.name)] = JsonValue(value.value);
    }
    return answer;
}

// A refusal or a usage error as one JSON object on standard error, where
// the plain form writes it, so that standard output holds results alone.
nlohmann::ordered_json JsonError(std::string_view kind, std::string_view title,
                                 std::string_view message) {
    nlohmann::ordered_json error;
    error["kind"] = kind;
    error["title"] = title;
    error["message"] = message;
    nlohmann::ordered_json object;
    object["error"] = std::move(error);
    return object;
}

void PrintJsonError(std::string_view kind, std::string_view title, std::string_view message,
                    std::ostream &err) {
    err << JsonLine(JsonError(kind, title, message)) << '\n';
}

// An object with the lines not counted as its last member, written as they
// are kept.
void PrintWithNotCounted(const nlohmann::ordered_json &object, const NotCountedLines &notCounted,
                         std::ostream &stream) {
    // The text has to end with the object's closing brace, which is cut off here and written again
    // after the new member. An empty object leaves just the opening brace, so no comma goes before
    // "not_counted".
    std::string text = JsonLine(object);
    text.pop_back();
    stream << text << (object.empty() ? "" : ", ") << "\"not_counted\": ";
    notCounted.writeJson(stream);
    stream << "}\n";
}

void PrintAnswer(const Answer &answer, const Printing &printing) {
    if (printing.form == Form::Json) {
        printing.out << JsonLine(answer.json) << '\n';
        return;
    }
    // An answer without lines writes nothing here, whereas the JSON form writes a line even for an
    // empty object.
    for (const std::string &line : answer.lines) {
        printing.out << line << '\n';
    }
}

int PrintCounted(const CountedAnswer &counted, const Printing &printing) {
    if (printing.form == Form::Json) {
        PrintWithNotCounted(counted.answer.json, printing.notCounted, printing.out);
    } else {
        PrintAnswer(counted.answer, printing);
    }
    // Both conditions must hold for status 0: a total printed in full still gives 1 when a single
    // line was not counted. The plain form does not list those lines here, but they count towards
    // the status all the same.
    return counted.complete && printing.notCounted.count() == 0 ? kSucceeded : kRefused;
}

int PrintRefusal(const Refusal &refusal, const Printing &printing) {
    if (printing.form == Form::Json) {
        PrintJsonError("refused", refusal.title, refusal.message, printing.err);
    } else {
        printing.err << refusal.title << ": " << refusal.message << '\n';
    }
    return kRefused;
}

int PrintCountedRefusal(const Refusal &refusal, const Printing &printing) {
    if (printing.form == Form::Json) {
        PrintWithNotCounted(JsonError("refused", refusal.title, refusal.message),
                            printing.notCounted, printing.err);
    } else {
        // No box stands behind it: the window shows the message in place of
        // the results it stops.
        printing.err << refusal.message << '\n';
    }
    return kRefused;
}

} // namespace

Answer OneLine(std::initializer_list<NamedValue> values) {
    Answer answer = NamedValues(std::span<const NamedValue>(values.begin(), values.size()));
    std::string line;
    for (const NamedValue &value : values) {
        if (const std::optional<std::string> text = PlainText(value.value)) {
            // The space depends on the line so far, not on the position: a first value that is
            // skipped or has an empty text leaves no leading space, so "", "16", "15" gives "16
            // 15".
            line += line.empty() ? "" : " ";
            line += *text;
        }
    }
    // Added even when empty, so the plain form has exactly one line.
    answer.lines.push_back(line);
    return answer;
}

Answer NamedLines(std::span<const NamedValue> values) {
    Answer answer = NamedValues(values);
    for (const NamedValue &value : values) {
        if (const std::optional<std::string> text = PlainText(value.value)) {
            answer.lines.push_back(std::string(value.name) + ' ' + *text);
        }
    }
    return answer;
}

Answer NamedLines(std::initializer_list<NamedValue> values) {
    // The span views the list's array, which lives only for the call; the answer copies names and
    // texts, so it holds no view of it.
    return NamedLines(std::span<const NamedValue>(values.begin(), values.size()));
}

int Print(const Outcome &outcome, const Printing &printing) {
    if (const auto *answer = std::get_if<Answer>(&outcome)) {
        PrintAnswer(*answer, printing);
        return kSucceeded;
    }
    if (const auto *counted = std::get_if<CountedAnswer>(&outcome)) {
        return PrintCounted(*counted, printing);
    }
    if (const auto *refused = std::get_if<CountedRefusal>(&outcome)) {
        return PrintCountedRefusal(refused->refusal, printing);
    }
    if (const auto *unreadable = std::get_if<UnreadableInput>(&outcome)) {
        return PrintUsageError(unreadable->reason, printing.usage, printing.form, printing.err);
    }
    // Refusal is the one alternative left. One added to Outcome without a branch above would make
    // this std::get throw.
    return PrintRefusal(std::get<Refusal>(outcome), printing);
}

int PrintUsageError(std::string_view reason, std::string_view usage, Form form, std::ostream &err) {
    if (form == Form::Json) {
        PrintJsonError("usage", kUsageErrorTitle, reason, err);
        return kUsageError;
    }
    err << "hourvane-cli: " << reason << '\n' << usage;
    // The empty check comes first because back() needs a character. Without a usage, only the line
    // with the reason is written.
    if (!usage.empty() && usage.back() != '\n') {
        err << '\n';
    }
    return kUsageError;
}

} // namespace hourvane::cli
