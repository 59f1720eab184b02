#pragma once

#include "date/civil_date.h"

#include <CLI/CLI.hpp>
#include <string>

namespace hourvane::cli {

// The parser's check of a DATE operand: the shape YYYY-MM-DD. A date of
// that shape that does not exist is the action's to refuse.
CLI::Validator DateOperand();

// The date of an operand the parser has checked, or its refusal.
DateCheck DateOf(const std::string &operand);

} // namespace hourvane::cli
