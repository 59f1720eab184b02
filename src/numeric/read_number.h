#pragma once

#include <optional>
#include <string_view>

namespace hourvane {

// Reads the number a field's text begins with. Spaces, tabs and line feeds are
// ignored wherever they stand; "&H" and "&O" introduce hexadecimal and octal
// whole numbers; otherwise a decimal number with an optional sign, at most one
// period and an optional exponent (E or D) is read, and whatever follows it is
// ignored. Text that does not start with a number reads as 0.
//
// A decimal number beyond the range of a double reads as plus or minus
// infinity, and so does a hexadecimal or octal number wider than 32 bits;
// callers refuse such values. A zero never comes back negative.
double ReadNumber(std::string_view text);

// Whether ReadNumber leaves nothing of a text unread: with the blanks before
// and after it dropped, the text is one number, a decimal one or "&H"/"&O"
// and its digits, with no blank inside it and nothing after it, or it is
// empty, as an empty field that reads as 0. A field shows what was typed
// beside what it reads; a console program's operand shows nothing, so
// "1h30m", "1,5" and "1 2" are refused there rather than read as 1, 1 and 12.
bool ReadsWhole(std::string_view text);

// The strict reading of a list item: after leading and trailing spaces are
// dropped the whole text must be one decimal number (sign, digits with at most
// one period, optional exponent). Anything else has no result.
//
// The Date window no longer needs it: its Day items are known, and Analyze
// takes the chosen item's position. The console program's operands take
// ReadsWhole, which keeps the forms a field reads ("&H10", tabs around the
// number); the fuzz target holds this reading to agree with ReadNumber on
// every text it accepts, and with ReadsWhole.
std::optional<double> ParseNumber(std::string_view text);

} // namespace hourvane
