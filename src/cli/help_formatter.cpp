/*
 * Builds help text in which each subcommand shows its registered operands, both in its usage line
 * and in the program's list. Both places look the command up in one map, so operands must be set
 * before help is made; a command without an entry is shown by name alone.
 */
#include "cli/help_formatter.h"

#include <sstream>

namespace hourvane::cli {

void HelpFormatter::setOperands(const CLI::App &command, std::string operands) {
    // The key is the command's address, so the entry is found only through that same object, not a
    // copy.
    operands_[&command] = std::move(operands);
}

std::string HelpFormatter::usage(const CLI::App &app) const {
    // Without a parent, the app is the program itself.
    if (app.get_parent() == nullptr) {
        return app.get_name() + " [OPTIONS] SUBCOMMAND ...";
    }
    std::string line = app.get_parent()->get_name() + ' ' + app.get_name() + " [OPTIONS]";
    if (const auto found = operands_.find(&app); found != operands_.end()) {
        line += ' ' + found->second;
    }
    return line;
}

std::string HelpFormatter::make_usage(const CLI::App *app, std::string /*name*/) const {
    return get_label("Usage") + ": " + usage(*app) + '\n';
}

std::string HelpFormatter::make_subcommand(const CLI::App *command) const {
    std::string name = command->get_name();
    if (const auto found = operands_.find(command); found != operands_.end()) {
        name += ' ' + found->second;
    }
    std::ostringstream out;
    CLI::detail::format_help(out, name, command->get_description(), get_column_width());
    return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option *option) const {
    // Operands are named in the usage line; "TEXT REQUIRED" says nothing more.
    if (option->get_positional()) {
        return {};
    }
    return CLI::Formatter::make_option_opts(option);
}

} // namespace hourvane::cli
