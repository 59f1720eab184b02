/*
 * Binds the four service interfaces to their Win32 implementations, held as members of one object.
 * The accessors return references into it, so those must not outlive the pointer that
 * MakeSystemServices hands to the caller.
 */
#include "app/services/os_services.h"
#include "platform/windows/windows_services.h"

namespace hourvane {
namespace {

// The Win32 services, the ones the program was made for.
class SystemServices final : public OsServices {
public:
    RegistryReader &registry() override { return registry_; }
    ProgramStarter &programs() override { return programs_; }
    FileTest &files() override { return files_; }
    LinkOpener &links() override { return links_; }

private:
    WindowsRegistry registry_;
    WindowsProgramStarter programs_;
    WindowsFileTest files_;
    WindowsLinkOpener links_;
};

} // namespace

std::unique_ptr<OsServices> MakeSystemServices() {
    return std::make_unique<SystemServices>();
}

} // namespace hourvane
