#include "cli/add_commands.h"
#include "cli/command_line.h"
#include "cli/system_input.h"
#include "date/civil_date.h"

#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Something went wrong that is not the input's fault: the result could
// not be written (a full disk, a closed output), or the program failed.
constexpr int kNotPrinted = 3;

// Today's date on the system clock, in local time as the window takes it,
// or the served date nearest to it: a clock set far off, or one that cannot
// be read, still gives a date the commands can count with.
hourvane::Date Today() {
    const std::time_t now = std::time(nullptr);
    // The program runs one thread, so localtime's shared result is safe.
    const std::tm *local = now == std::time_t(-1) ? nullptr : std::localtime(&now);
    if (local == nullptr) {
        return hourvane::kFirstDate;
    }
    // tm_year counts from 1900.
    constexpr long long kTmYearZero = 1900;
    return hourvane::NearestServedDate(local->tm_year + kTmYearZero, local->tm_mon + 1,
                                       local->tm_mday);
}

} // namespace

int main(int argc, char **argv) {
    try {
        const std::vector<std::string> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
        hourvane::cli::CommandLine line;
        hourvane::cli::AddCommands(line);
        hourvane::cli::SystemInput input;
        const int status = line.run(arguments, input, Today(), std::cout, std::cerr);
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
