/*
 * Adds the subcommand that turns hours, minutes and seconds into one decimal number of the unit
 * chosen. The parser fills a block shared with the action, which looks up the unit's word and
 * gives CreateFraction the time's fields.
 */
#include "cli/command_line.h"
#include "cli/subcommands.h"
#include "cli/time_operand.h"
#include "fraction/creator.h"

#include <map>
#include <memory>
#include <string>

namespace hourvane::cli {

// The Fraction Creator with "Hrs", "Min" or "Sec" chosen, then "Convert".
void AddCreatorCommand(CommandLine &line) {
    struct Operands {
        std::string unit;
        TimeOperand time;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command = line.add(
        {"create", "hours|minutes|seconds H:M:S",
         "Hours, minutes and seconds to decimal hours, minutes or seconds", "hours 2:15:30",
         "2.258333333"},
        [operands](ActionContext &) -> Outcome {
            const std::map<std::string, CreatorUnit> units{{"hours", CreatorUnit::Hours},
                                                           {"minutes", CreatorUnit::Minutes},
                                                           {"seconds", CreatorUnit::Seconds}};
            // For the example, 2:15:30 in hours is 2 + 15/60 + 30/3600, which is 2.258333333.
            const CreatorOutcome outcome =
                CreateFraction(operands->time.fields(), units.at(operands->unit));
            if (const auto *created = std::get_if<CreatedFraction>(&outcome)) {
                return OneLine({{"result", created->value}});
            }
            return std::get<Refusal>(outcome);
        });
    // The unit's word is matched in any case but stored as the list spells it, which the lookup in
    // the action relies on. The list and the action's map must hold the same words.
    command.add_option("UNIT", operands->unit, "What the result counts: hours, minutes or seconds")
        ->required()
        ->transform(CLI::IsMember({"hours", "minutes", "seconds"}, CLI::ignore_case));
    AddOperand(command, "TIME", operands->time, kTimeReading, "The time, hours:minutes:seconds")
        ->required();
}

} // namespace hourvane::cli
