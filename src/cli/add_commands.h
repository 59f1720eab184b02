#pragma once

namespace hourvane::cli {

class CommandLine;

// Adds every subcommand to the command line, in the order the program's
// help lists them.
void AddCommands(CommandLine &line);

} // namespace hourvane::cli
