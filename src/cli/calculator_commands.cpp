/*
 * Defines the four subcommands that calculate with sets of hours, minutes and seconds. Each helper
 * makes a block of operands, registers an action that reads it and binds the parser's arguments to
 * the same block. The parser fills the block, and only then may the action run and hand it to
 * Calculate. Shown turns the result into an answer or a refusal.
 */
#include "cli/command_line.h"
#include "cli/number_operand.h"
#include "cli/subcommands.h"
#include "cli/time_operand.h"
#include "time/calculator.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace hourvane::cli {
namespace {

// What "=" shows; every subcommand has its operation, so "=" never finds
// the sign missing.
Outcome Shown(const CalculatorOutcome &outcome) {
    if (const auto *shown = std::get_if<ShownTime>(&outcome)) {
        return TimeAnswer(*shown);
    }
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        return *refusal;
    }
    // Only an outcome that is neither a time nor a refusal gets here. That is an error in the
    // program, not in the input, hence an exception.
    throw std::logic_error("the calculator ran without an operation");
}

// "+" or "-" with the second set, then "=".
void AddSetCommand(CommandLine &line, const CommandText &text, Operation operation) {
    struct Operands {
        TimeOperand first;
        TimeOperand second;
    };
    // Shared with the action, because the command line keeps the action after this function has
    // returned, and the parser fills the operands later still.
    const auto operands = std::make_shared<Operands>();
    CLI::App &command = line.add(text, [operands, operation](ActionContext &) {
        // The fields are read inside the action, when it runs; read while registering, they would
        // still be empty.
        return Shown(Calculate({.operation = operation,
                                .first = operands->first.fields(),
                                .second = operands->second.fields(),
                                .constant = {}}));
    });
    AddOperand(command, "FIRST", operands->first, kTimeReading,
               "The first set, hours:minutes:seconds")
        ->required();
    AddOperand(command, "SECOND", operands->second, kTimeReading,
               "The second set, hours:minutes:seconds")
        ->required();
}

// "X" or "/" with the constant, then "=". The second set is empty, as the
// window's is when only the first set has been typed.
void AddConstantCommand(CommandLine &line, const CommandText &text, Operation operation) {
    struct Operands {
        TimeOperand time;
        std::string constant;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command = line.add(text, [operands, operation](ActionContext &) {
        // The constant is passed on as the text that was given; no number is made of it here.
        return Shown(Calculate({.operation = operation,
                                .first = operands->time.fields(),
                                .second = {},
                                .constant = operands->constant}));
    });
    AddOperand(command, "TIME", operands->time, kTimeReading,
               "The first set, hours:minutes:seconds")
        ->required();
    AddOperand(command, "CONSTANT", operands->constant, kDecimalReading,
               "The constant, read as its field reads it")
        ->required();
}

} // namespace

void AddCalculatorCommands(CommandLine &line) {
    AddSetCommand(line,
                  {"add", "H:M:S H:M:S", "The first set plus the second (\"+\", then \"=\")",
                   "1:30:45 2:45:30", "4 16 15"},
                  Operation::Add);
    AddSetCommand(line,
                  {"sub", "H:M:S H:M:S", "The first set minus the second (\"-\", then \"=\")",
                   "2:0:0 0:30:0", "1 30 0"},
                  Operation::Subtract);
    // In the example, 90 seconds times 2.5 are 225 seconds, shown as 3 minutes and 45 seconds.
    AddConstantCommand(line,
                       {"mul", "H:M:S CONSTANT", "The set times the constant (\"X\", then \"=\")",
                        "0:0:90 2.5", "0 3 45"},
                       Operation::Multiply);
    AddConstantCommand(line,
                       {"div", "H:M:S CONSTANT",
                        "The set divided by the constant (\"/\", then \"=\")", "10:0:0 3",
                        "3 20 0"},
                       Operation::Divide);
}

} // namespace hourvane::cli
