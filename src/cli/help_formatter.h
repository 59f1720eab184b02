#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace hourvane::cli {

// CLI11's help, with each subcommand's operands as this program names them
// (H:M:S, CONSTANT, DAY MONTH YEAR): in its usage line and beside its name
// in the program's list of subcommands.
class HelpFormatter : public CLI::Formatter {
public:
    void setOperands(const CLI::App &command, std::string operands);

    // "hourvane-cli add [OPTIONS] H:M:S H:M:S", or for the program itself
    // "hourvane-cli [OPTIONS] SUBCOMMAND ...".
    std::string usage(const CLI::App &app) const;

    std::string make_usage(const CLI::App *app, std::string name) const override;
    std::string make_subcommand(const CLI::App *command) const override;
    std::string make_option_opts(const CLI::Option *option) const override;

private:
    std::map<const CLI::App *, std::string> operands_;
};

} // namespace hourvane::cli
