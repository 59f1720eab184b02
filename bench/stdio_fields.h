#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace hourvane::bench {

// The C library's share of a tool's step, the baseline of the core steps: a
// field's text read by strtod, a result written by snprintf("%.15G") into a
// string like the one each result field gets.
inline double StrtodField(const std::string &text) {
    return std::strtod(text.c_str(), nullptr);
}

inline std::string SnprintfResult(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

} // namespace hourvane::bench
