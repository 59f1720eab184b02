#pragma once

#include <cstdint>
#include <string>

namespace hourvane {

// The system's handle of a window, the owner of what the system opens on
// its behalf (a window handle on Windows).
enum class NativeWindow : std::uintptr_t {};

// Hands links to the programs the system has for them, such as the mail
// program for a "mailto:" link.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Opens the link on behalf of owner. Whether anything opened is not told:
    // with no program for the link nothing happens.
    virtual void open(const std::string &link, NativeWindow owner) = 0;
};

} // namespace hourvane
