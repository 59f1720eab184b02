/*
 * Sorts raw arguments into options and operands before any parser sees them, so that a negative
 * time or number is not mistaken for an option. CanNameOption decides which side an argument falls
 * on, and the caller's takesValue whether the next one belongs to it.
 */
#include "cli/arguments.h"

#include "shared/ascii.h"

namespace hourvane::cli {

bool CanNameOption(std::string_view argument) {
    if (argument.starts_with("--")) {
        return argument.size() > 2 && IsLetter(argument[2]);
    }
    return argument.size() > 1 && argument[0] == '-' && IsLetter(argument[1]);
}

SortedArguments SortArguments(const std::vector<std::string> &arguments,
                              const std::function<bool(std::string_view)> &takesValue) {
    SortedArguments sorted;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--") {
            sorted.operands.insert(sorted.operands.end(),
                                   arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   arguments.end());
            break;
        }
        if (!CanNameOption(argument)) {
            sorted.operands.push_back(argument);
            continue;
        }
        GivenOption option{argument, std::nullopt};
        // The next argument is taken unread, so after an option that needs a value even "--" or
        // "-5" is that value. An option at the very end is left without one, for the caller to
        // refuse.
        if (OptionName(argument) == argument && takesValue(argument) && i + 1 < arguments.size()) {
            option.value = arguments[++i];
        }
        sorted.options.push_back(std::move(option));
    }
    return sorted;
}

std::string_view OptionName(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

} // namespace hourvane::cli
