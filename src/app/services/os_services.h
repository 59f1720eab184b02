#pragma once

#include "platform/file_test.h"
#include "platform/link_opener.h"
#include "platform/program_starter.h"
#include "platform/registry.h"

#include <memory>

namespace hourvane {

// The operating-system services the windows use, behind one seam so that
// tests hand in fakes and never start programs or open mail.
class OsServices {
public:
    virtual ~OsServices() = default;

    virtual RegistryReader &registry() = 0;
    virtual ProgramStarter &programs() = 0;
    virtual FileTest &files() = 0;
    virtual LinkOpener &links() = 0;
};

// The real services of the system the program runs on: Win32 on Windows;
// elsewhere Qt's, with a stand-in registry that names a system-information
// program found on the PATH.
std::unique_ptr<OsServices> MakeSystemServices();

// Services that find nothing, start nothing and open nothing, for windows
// made without the system's.
OsServices &NoOsServices();

} // namespace hourvane
