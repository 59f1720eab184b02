#pragma once

#include "platform/program_starter.h"

namespace hourvane {

// Starts programs with QProcess, detached, the command line split into the
// program and its arguments as Qt splits one: blanks separate, double quotes
// group, a quote written three times is a literal quote.
class QtProgramStarter final : public ProgramStarter {
public:
    bool start(const std::string &commandLine) override;
};

} // namespace hourvane
