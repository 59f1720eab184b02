#include "cli/add_commands.h"
#include "cli/command_line.h"
#include "cli/system_input.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Something went wrong that is not the input's fault: the result could
// not be written (a full disk, a closed output), or the program failed.
constexpr int kNotPrinted = 3;

} // namespace

int main(int argc, char **argv) {
    try {
        const std::vector<std::string> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
        hourvane::cli::CommandLine line;
        hourvane::cli::AddCommands(line);
        hourvane::cli::SystemInput input;
        const int status = line.run(arguments, input, std::cout, std::cerr);
        if (!std::cout.flush()) {
            std::cerr << "hourvane-cli: the result could not be written\n";
            return kNotPrinted;
        }
        return status;
    } catch (const std::exception &failure) {
        std::cerr << "hourvane-cli: " << failure.what() << '\n';
        return kNotPrinted;
    }
}
