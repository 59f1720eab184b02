#pragma once

namespace hourvane::cli {

class CommandLine;

// Each adds the subcommands of one source file to the command line, with
// their operands and actions; AddCommands calls them all.
void AddCalculatorCommands(CommandLine &line);      // add, sub, mul, div
void AddConverterCommand(CommandLine &line);        // convert
void AddCreatorCommand(CommandLine &line);          // create
void AddWeekdayCommand(CommandLine &line);          // weekday
void AddSumCommand(CommandLine &line);              // sum
void AddDateCalculationCommands(CommandLine &line); // between, shift, date
void AddTimesheetCommands(CommandLine &line);       // timesheet, clock

} // namespace hourvane::cli
