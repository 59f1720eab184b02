/*
 * Supplies do-nothing services through one object that implements the four service interfaces
 * itself, so each accessor simply returns that object.
 */
#include "app/services/os_services.h"

namespace hourvane {
namespace {

// The bases after OsServices are private, the default for a class, so outside code reaches them
// only through the accessors.
class NoServices final : public OsServices, RegistryReader, ProgramStarter, FileTest, LinkOpener {
public:
    RegistryReader &registry() override { return *this; }
    ProgramStarter &programs() override { return *this; }
    FileTest &files() override { return *this; }
    LinkOpener &links() override { return *this; }

private:
    std::optional<RegistryKey> openKey(RegistryKey, const std::string &, std::uint32_t) override {
        return std::nullopt;
    }
    std::optional<ValueRead> queryValue(RegistryKey, const std::string &,
                                        std::span<std::uint8_t>) override {
        return std::nullopt;
    }
    void closeKey(RegistryKey) override {}
    bool start(const std::string &) override { return false; }
    bool exists(const std::string &) override { return false; }
    void open(const std::string &, NativeWindow) override {}
};

} // namespace

// The static is built on the first call and the same object serves every later one.
OsServices &NoOsServices() {
    // Holds no state: every call finds nothing.
    static NoServices none;
    return none;
}

} // namespace hourvane
