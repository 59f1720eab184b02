/*
 * Each conversion asks the system twice, first for the size and then for the text, and the
 * argument list is built on the UTF-16 to UTF-8 one.
 */
#include "platform/windows/wide_text.h"

#include <limits>
#include <stdexcept>
#include <windows.h>

namespace hourvane {
namespace {

// The conversions count in int.
int Length(std::size_t size) {
    // A bare cast could turn 4294967295 into -1, which both system calls take to mean
    // NUL-terminated text.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("text too long to convert");
    }
    return static_cast<int>(size);
}

} // namespace

std::wstring ToWide(std::string_view utf8) {
    // The system call fails on a length of 0, so empty text returns before it.
    if (utf8.empty()) {
        return {};
    }
    const int length = Length(utf8.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), count);
    return wide;
}

std::string ToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = Length(wide.size());
    // For CP_UTF8 the last two arguments must be null, or the call fails.
    const int count =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), count, nullptr, nullptr);
    return utf8;
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t **argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(ToUtf8(argv[i]));
    }
    return arguments;
}

} // namespace hourvane
