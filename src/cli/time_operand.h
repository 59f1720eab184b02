#pragma once

#include "cli/output.h"
#include "shared/time_texts.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>

namespace hourvane::cli {

// An H:M:S operand split at its colons into the texts of a time's three
// fields, exactly as they would be typed into them: "1:30:" and "1:30" give
// "1", "30" and an empty seconds text, "1" only the hours. Each text then
// reads as a field's text does. No result for more than two colons.
std::optional<TimeFieldTexts> SplitTime(std::string_view operand);

// The parser's check of an H:M:S operand: at most two colons.
CLI::Validator TimeOperand();

// A time's three result texts on one line, "4 16 15"; in JSON under
// "hours", "minutes" and "seconds".
Answer TimeAnswer(const ShownTime &shown);

} // namespace hourvane::cli
