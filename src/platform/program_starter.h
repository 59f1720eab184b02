#pragma once

#include <string>

namespace hourvane {

// Starts programs for the user.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts the program a command line names, with its arguments, detached
    // from this one and in a normal window that gets the focus. True when it
    // started; the program is not watched after that.
    virtual bool start(const std::string &commandLine) = 0;
};

} // namespace hourvane
