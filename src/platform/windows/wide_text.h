#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hourvane {

// The UTF-8 and UTF-16 forms of one text, as Windows converts them: what is
// not valid in the one (a lone surrogate, a stray byte) becomes U+FFFD in
// the other.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

// The arguments of a wide entry point (wmain) after the program's name, in
// UTF-8: the only form in which Windows gives them whole, since a narrow
// main's are in the ANSI code page, which has no character for most.
std::vector<std::string> Utf8Arguments(int argc, wchar_t **argv);

} // namespace hourvane
