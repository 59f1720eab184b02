#include "cli/add_commands.h"

#include "cli/command_line.h"
#include "cli/subcommands.h"

namespace hourvane::cli {

void AddCommands(CommandLine &line) {
    // The order of the help's list; the first one's example is the
    // program's own.
    AddCalculatorCommands(line);
    AddConverterCommand(line);
    AddCreatorCommand(line);
    AddWeekdayCommand(line);
    AddSumCommand(line);
    AddDateCalculationCommands(line);
    AddTimesheetCommands(line);
}

} // namespace hourvane::cli
