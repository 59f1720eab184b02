/*
 * Adds the subcommand that turns decimal hours or minutes into hours, minutes and seconds. The
 * parser fills a block shared with the action, which looks up the unit's word and passes the
 * number on as text.
 */
#include "cli/command_line.h"
#include "cli/number_operand.h"
#include "cli/subcommands.h"
#include "cli/time_operand.h"
#include "fraction/converter.h"

#include <map>
#include <memory>
#include <string>

namespace hourvane::cli {

// The Fraction Converter with "Hrs" or "Min" chosen, then "Convert".
void AddConverterCommand(CommandLine &line) {
    struct Operands {
        std::string unit;
        std::string text;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command = line.add(
        {"convert", "hours|minutes TEXT", "Decimal hours or minutes to hours, minutes and seconds",
         "hours 12.345", "12 20 42"},
        [operands](ActionContext &) -> Outcome {
            const std::map<std::string, ConverterUnit> units{{"hours", ConverterUnit::Hours},
                                                             {"minutes", ConverterUnit::Minutes}};
            // For the example, 12.345 hours are 12 hours and 20.7 minutes, and 0.7 of a minute is
            // 42 seconds.
            const ConverterOutcome outcome =
                ConvertFraction(operands->text, units.at(operands->unit));
            if (const auto *shown = std::get_if<ShownTime>(&outcome)) {
                return TimeAnswer(*shown);
            }
            return std::get<Refusal>(outcome);
        });
    // The transform stores the list's own spelling, so "HOURS" becomes "hours" and at() finds it.
    // A word added here needs an entry in the action's map, or at() throws.
    command.add_option("UNIT", operands->unit, "What TEXT counts: hours or minutes")
        ->required()
        ->transform(CLI::IsMember({"hours", "minutes"}, CLI::ignore_case));
    AddOperand(command, "TEXT", operands->text, kDecimalReading,
               "The decimal number, read as its field reads it")
        ->required();
}

} // namespace hourvane::cli
