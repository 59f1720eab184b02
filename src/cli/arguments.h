#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::cli {

// Whether an argument can name an option: "-" or "--" followed by a letter.
// Any other argument that begins with "-" (-2, -.5, -1:0:0, -&H10, a lone
// "-") is an operand: no option can be meant by it.
bool CanNameOption(std::string_view argument);

// An option as given, with the argument after it when it takes a value
// ("--lowest-year 1000"; "--lowest-year=1000" holds its value itself).
struct GivenOption {
    std::string argument;
    std::optional<std::string> value;

    friend bool operator==(const GivenOption &, const GivenOption &) = default;
};

// The arguments after the program's name, options apart from operands,
// each in the order given. Options may stand anywhere; arguments after a
// "--" are operands, as are those that cannot name an option.
struct SortedArguments {
    std::vector<GivenOption> options;
    std::vector<std::string> operands;

    friend bool operator==(const SortedArguments &, const SortedArguments &) = default;
};

// takesValue says which options take the next argument as their value.
SortedArguments SortArguments(const std::vector<std::string> &arguments,
                              const std::function<bool(std::string_view)> &takesValue);

// The name of the option an argument gives: "--lowest-year=1000" gives
// "--lowest-year".
std::string_view OptionName(std::string_view argument);

} // namespace hourvane::cli
