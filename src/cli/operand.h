#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hourvane::cli {

// How the text of one kind of operand reads: its value, or none, and then
// why not, as the usage error says after the operand's name. A kind whose
// value holds the texts of numbers also says which of them the number rule
// does not read whole: that usage error names the text and how to write it
// ("\"1h30m\" is not a number of hours: ..."), a whole sentence of its own.
// A kind may also say, of some texts that do not read, a reason that
// follows from the text itself (for "3/1/2024", to write the year first),
// which the usage error gives in place of `reason`.
template <typename T> struct Reading {
    std::optional<T> (*read)(std::string_view text);
    std::string_view reason;
    std::optional<std::string> (*unreadPart)(const T &value) = nullptr;
    std::optional<std::string> (*reasonFor)(std::string_view text) = nullptr;
};

// Declares an operand, or an option that takes a value ("--lowest-year"),
// whose text is read once, as the arguments are parsed, into `value`, so
// that the action takes the value and never reads the text again. A text
// that does not read is a usage error, "NAME: reason" with the name as
// given here, or the reason alone for a part not read whole, raised as
// CLI11 raises a check's, and nothing is run; `value` keeps what it holds,
// which is what an option not given gives. `value` is written after add()
// returns, so it is a member of the subcommand's operands, which its action
// shares.
template <typename T>
CLI::Option *AddOperand(CLI::App &command, const std::string &name, T &value,
                        std::type_identity_t<Reading<T>> reading, const std::string &description) {
    return command.add_option_function<std::string>(
        name,
        [&value, name, reading](const std::string &text) {
            std::optional<T> read = reading.read(text);
            if (!read) {
                std::optional<std::string> reason;
                if (reading.reasonFor != nullptr) {
                    reason = reading.reasonFor(text);
                }
                throw CLI::ValidationError(name, reason ? std::move(*reason)
                                                        : std::string(reading.reason));
            }
            if (reading.unreadPart != nullptr) {
                if (std::optional<std::string> reason = reading.unreadPart(*read)) {
                    throw CLI::ValidationError(std::move(*reason));
                }
            }
            value = std::move(*read);
        },
        description);
}

} // namespace hourvane::cli
