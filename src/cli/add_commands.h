#pragma once

namespace hourvane::cli {

class CommandLine;

// Adds every subcommand to the command line, in the order of the list in
// src/cli/CMakeLists.txt, which also generates this function.
void AddCommands(CommandLine &line);

} // namespace hourvane::cli
