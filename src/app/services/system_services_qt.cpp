#include "app/services/os_services.h"
#include "app/services/qt_link_opener.h"
#include "app/services/qt_program_starter.h"
#include "platform/filesystem_file_test.h"
#include "platform/stand_in/stand_in_registry.h"

#include <cstdlib>

namespace hourvane {
namespace {

const char *SearchPath() {
    const char *path = std::getenv("PATH");
    return path != nullptr ? path : "";
}

// Where there is no Windows registry: the stand-in that names a
// system-information program found on the PATH, and Qt for the rest.
class SystemServices final : public OsServices {
public:
    SystemServices()
        : registry_(SearchPath()) {}

    RegistryReader &registry() override { return registry_; }
    ProgramStarter &programs() override { return programs_; }
    FileTest &files() override { return files_; }
    LinkOpener &links() override { return links_; }

private:
    StandInRegistry registry_;
    QtProgramStarter programs_;
    FilesystemFileTest files_;
    QtLinkOpener links_;
};

} // namespace

std::unique_ptr<OsServices> MakeSystemServices() {
    return std::make_unique<SystemServices>();
}

} // namespace hourvane
