#pragma once

#include "cli/arguments.h"
#include "cli/output.h"
#include "date/civil_date.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace hourvane::cli {

class HelpFormatter;

class Input;
class NotCountedLines;

// What a subcommand's action has besides its operands: the input it may
// read, where it reports the lines of it that it does not count, the day it
// runs on, and standard output for a result written as the input is read
// (the timesheet's CSV, which would otherwise be held whole). The system
// clock is read once, by the program's entry point, so that "today" is one
// day throughout a run and a test or the fuzz target sets it.
struct ActionContext {
    Input &input;
    NotCountedLines &notCounted;
    Date today;
    std::ostream &out;
};

// What a subcommand computes once its arguments have been read.
using Action = std::function<Outcome(ActionContext &context)>;

// How a subcommand shows itself in the program's --help, its own --help and
// its usage errors.
struct CommandText {
    std::string name;     // "add"
    std::string operands; // its operands as the usage shows them: "H:M:S H:M:S"
    std::string summary;  // one line: what it does
    std::string example;  // its arguments in the example: "1:30:45 2:45:30"
    std::string printed;  // what the example prints, lines apart by '\n': "4 16 15"
    // What the example gives on standard input, as printf's text between
    // single quotes ("1:30\\n45m\\n"); empty for an example without input.
    std::string input = {};
};

// The program's command line: its options (--json, --help, --version), its
// subcommands and what each one does. A subcommand's source file adds it
// with add(); AddCommands (add_commands.cpp) calls every one of them.
class CommandLine {
public:
    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // Adds a subcommand. The caller declares its arguments on the parser
    // returned, bound to what the action reads.
    CLI::App &add(const CommandText &text, Action action);

    // Reads the arguments (without the program's name), runs the subcommand
    // chosen on that input and that day, prints what it found and gives the
    // exit status.
    int run(const std::vector<std::string> &arguments, Input &input, Date today, std::ostream &out,
            std::ostream &err);

private:
    struct Command {
        CLI::App *parser;
        Action action;
    };

    // The arguments as the parser takes them, or why they cannot be.
    std::variant<std::vector<std::string>, std::string> forParser(const SortedArguments &sorted,
                                                                  const Command *chosen) const;
    bool takesValue(std::string_view argument) const;
    std::string usage(const CLI::App &command) const;

    std::shared_ptr<HelpFormatter> formatter_;
    CLI::App app_;
    std::vector<Command> commands_;
    bool json_ = false;
};

} // namespace hourvane::cli
