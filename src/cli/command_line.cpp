/*
 * Takes the program from raw arguments to an exit status. add() registers each subcommand's parser
 * and action; run() sorts the arguments, finds the subcommand by the first operand, rebuilds the
 * list in an order the parser can read, parses it and calls the action. Parsing fills json_ and
 * the operands the actions hold, so no action may run before it. Subcommands must be added before
 * run(), since the sorting asks their parsers which options take a value.
 */
#include "cli/command_line.h"

#include "cli/arguments.h"
#include "cli/help_formatter.h"
#include "cli/not_counted_lines.h"
#include "cli/version.h"

#include <algorithm>
#include <ostream>

namespace hourvane::cli {
namespace {

constexpr const char *kProgram = "hourvane-cli";

// "Example:", the command as typed and what it prints, each line indented.
std::string Example(const CommandText &text) {
    std::string example = "Example:\n  $ ";
    if (!text.input.empty()) {
        example += "printf '" + text.input + "' | ";
    }
    example += std::string(kProgram) + ' ' + text.name;
    if (!text.example.empty()) {
        example += ' ' + text.example;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.printed.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized length to what remains. Text
        // without a line break thus gives one indented line.
        example += "\n  " + text.printed.substr(start, end - start);
        if (end == std::string::npos) {
            return example;
        }
        start = end + 1;
    }
}

// The reason for a usage error on one line, whatever the parser wrote.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The form a usage error is printed in, known before the parser has read
// the arguments (or failed to): JSON when --json is among the options,
// wherever it stands.
Form UsageErrorForm(const SortedArguments &sorted) {
    // Comparing names lets "--json=true" count as well. A "--json" after "--", or one taken as
    // another option's value, is not among the options and does not count.
    const bool json =
        std::any_of(sorted.options.begin(), sorted.options.end(),
                    [](const GivenOption &o) { return OptionName(o.argument) == "--json"; });
    return json ? Form::Json : Form::Plain;
}

} // namespace

CommandLine::CommandLine()
    : formatter_(std::make_shared<HelpFormatter>())
    , app_("The tools of Hourvane v2 from a terminal, with the numbers and messages of its\n"
           "windows: durations and their sums, fractions of hours, weekdays and dates,\n"
           "timesheets and clock times.",
           kProgram) {
    // Set first, so that every subcommand takes it on.
    app_.formatter(formatter_);
    app_.require_subcommand(1);
    app_.set_version_flag("--version", std::string(kVersionLine), "Print the version and exit");
    app_.add_flag("--json", json_, "Print one JSON object instead of plain text");
}

CommandLine::~CommandLine() = default;

CLI::App &CommandLine::add(const CommandText &text, Action action) {
    CLI::App *command = app_.add_subcommand(text.name, text.summary);
    formatter_->setOperands(*command, text.operands);
    command->footer(Example(text));
    // Must be tested before the push_back below, as only the first subcommand added lends its
    // example to the program's help.
    if (commands_.empty()) {
        app_.footer("Exit status: 0 for a result, 1 for a refused input (its message goes to\n"
                    "standard error), 2 for a usage error.\n\n" +
                    Example(text) + "\n\nEach subcommand's --help shows an example of its own.");
    }
    // app_ owns the parser, so the plain pointer stays valid as long as this object lives.
    commands_.push_back({command, std::move(action)});
    return *command;
}

int CommandLine::run(const std::vector<std::string> &arguments, Input &input, Date today,
                     std::ostream &out, std::ostream &err) {
    const SortedArguments sorted =
        SortArguments(arguments, [this](std::string_view a) { return takesValue(a); });
    const Form errorForm = UsageErrorForm(sorted);
    const auto usageError = [errorForm, &err](std::string_view reason, std::string_view usage) {
        return PrintUsageError(reason, usage, errorForm, err);
    };
    const Command *chosen = nullptr;
    if (!sorted.operands.empty()) {
        // The first operand is the subcommand's name, so options may stand on either side of it:
        // "--json add 1:0:0 2:0:0" and "add 1:0:0 2:0:0 --json" both choose add.
        const auto found = std::find_if(commands_.begin(), commands_.end(), [&](const Command &c) {
            return c.parser->get_name() == sorted.operands.front();
        });
        if (found == commands_.end()) {
            return usageError("'" + sorted.operands.front() + "' is not a subcommand", usage(app_));
        }
        chosen = &*found;
    }
    const std::string chosenUsage = usage(chosen != nullptr ? *chosen->parser : app_);

    std::variant<std::vector<std::string>, std::string> parsed = forParser(sorted, chosen);
    if (const auto *reason = std::get_if<std::string>(&parsed)) {
        return usageError(*reason, chosenUsage);
    }
    // The help, version and extras exceptions all derive from ParseError, so their handlers must
    // come before its own; otherwise a request for help would end as a usage error.
    try {
        app_.parse(std::move(std::get<std::vector<std::string>>(parsed)));
    } catch (const CLI::CallForHelp &) {
        // help() passes the request on to a parsed subcommand, so "add --help" prints the help of
        // add.
        out << app_.help();
        return kSucceeded;
    } catch (const CLI::CallForVersion &) {
        out << kVersionLine << '\n';
        return kSucceeded;
    } catch (const CLI::ExtrasError &) {
        // The parser would list them with the "--" it was given.
        return usageError("too many operands", chosenUsage);
    } catch (const CLI::ParseError &error) {
        return usageError(OneLine(error.what()), chosenUsage);
    }
    const Form form = json_ ? Form::Json : Form::Plain;
    NotCountedLines notCounted(form, err);
    ActionContext context{input, notCounted, today, out};
    // chosen is not null here: the parser requires exactly one subcommand and has thrown if there
    // was none.
    const Outcome outcome = chosen->action(context);
    notCounted.flush();
    return Print(outcome, {form, chosenUsage, notCounted, out, err});
}

std::variant<std::vector<std::string>, std::string>
CommandLine::forParser(const SortedArguments &sorted, const Command *chosen) const {
    // The parser reads the program's options, then the subcommand and its
    // options, and after "--" the operands, whichever way they begin.
    std::vector<std::string> program;
    std::vector<std::string> command;
    for (const GivenOption &option : sorted.options) {
        const std::string name(OptionName(option.argument));
        std::vector<std::string> *place = &program;
        // The subcommand is asked first, so an option that both parsers know, such as --help, goes
        // to the chosen subcommand even when it was typed before its name.
        if (chosen != nullptr && chosen->parser->get_option_no_throw(name) != nullptr) {
            place = &command;
        } else if (app_.get_option_no_throw(name) == nullptr) {
            // An option that belongs only to some other subcommand ends here too.
            return "unknown option " + name;
        }
        // SortArguments leaves such an option without a value only when it was the last argument.
        // It is refused before the "--" and the operands are placed after it.
        if (!option.value && option.argument == name && takesValue(name)) {
            return name + " needs a value";
        }
        place->push_back(option.argument);
        if (option.value) {
            place->push_back(*option.value);
        }
    }
    // For example, "sub -1:0:0 --json 0:30:0" becomes "--json sub -- -1:0:0 0:30:0" before it is
    // reversed, and the "--" keeps the negative set an operand.
    std::vector<std::string> parsed = std::move(program);
    if (chosen != nullptr) {
        parsed.push_back(sorted.operands.front());
        parsed.insert(parsed.end(), command.begin(), command.end());
        parsed.push_back("--");
        parsed.insert(parsed.end(), sorted.operands.begin() + 1, sorted.operands.end());
    }
    // The parser takes its arguments last first.
    std::reverse(parsed.begin(), parsed.end());
    return parsed;
}

// Asks every parser, because the arguments are sorted before the subcommand is known. An option
// name shared by several subcommands must therefore take a value in all of them or in none, or the
// sorting would swallow an operand. A flag expects at least 0 values, so --json leaves the next
// argument alone.
bool CommandLine::takesValue(std::string_view argument) const {
    const std::string name(argument);
    const auto needsValue = [&name](const CLI::App &parser) {
        const CLI::Option *option = parser.get_option_no_throw(name);
        return option != nullptr && option->get_expected_min() > 0;
    };
    return needsValue(app_) || std::any_of(commands_.begin(), commands_.end(),
                                           [&](const Command &c) { return needsValue(*c.parser); });
}

std::string CommandLine::usage(const CLI::App &parser) const {
    std::string text = "Usage: " + formatter_->usage(parser) + '\n';
    // Only the program's own parser has no parent; a subcommand's name goes into the hint.
    const std::string help = parser.get_parent() == nullptr
                                 ? std::string(kProgram) + " --help"
                                 : std::string(kProgram) + ' ' + parser.get_name() + " --help";
    return text + "Run '" + help + "' for more.\n";
}

} // namespace hourvane::cli
