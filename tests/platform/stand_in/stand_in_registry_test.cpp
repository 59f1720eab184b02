#include "platform/platform_fakes.h"
#include "platform/stand_in/stand_in_registry.h"
#include "platform/stand_in/system_info_programs.h"
#include "platform/sys_info.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace hourvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeFileTest;
using testing::FakeProgramStarter;

// A fresh folder of its own for each test, removed afterwards.
class StandInRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time in separate folders.
        root_ = fs::temp_directory_path() /
                ("hourvane-stand-in-" + std::to_string(::getpid()) + "-" + test->name());
        // Process ids are reused, so a run that ended early may have left a folder with this name.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // Googletest calls this after a failed assertion too, so the folder goes in that case as well.
    void TearDown() override { fs::remove_all(root_); }

    fs::path folder(const std::string &name) {
        const fs::path path = root_ / name;
        fs::create_directories(path);
        return path;
    }

    // A file that the system would run, or, with executable false, one it
    // would not.
    static fs::path program(const fs::path &folder, const std::string &name,
                            bool executable = true) {
        const fs::path path = folder / name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its permissions change.
        std::ofstream(path) << "#!/bin/sh\n";
        // Replaces the permissions outright: owner_all includes the execute bit, the other choice
        // leaves it out.
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }

    fs::path root_;
};

TEST_F(StandInRegistryTest, StartSysInfoStartsAListedProgramFoundOnThePath) {
    const fs::path bin = folder("bin");
    const fs::path monitor = program(bin, "gnome-system-monitor");
    // The first entry doesn't exist; the search must pass over it and go on to the next folder.
    StandInRegistry registry((root_ / "missing").string() + ":" + bin.string());
    FakeProgramStarter programs;
    programs.startable = {monitor.string()};
    FakeFileTest files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(outcome, SysInfoOutcome::Started);
    EXPECT_EQ(programs.started, std::vector<std::string>{monitor.string()});
}

TEST_F(StandInRegistryTest, WithoutAListedProgramTheMessageShows) {
    const fs::path bin = folder("bin");
    // Executable and on the path, but not one of the programs looked for, so nothing may be
    // started.
    program(bin, "top");
    StandInRegistry registry(bin.string());
    FakeProgramStarter programs;
    FakeFileTest files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(outcome, SysInfoOutcome::Unavailable);
    EXPECT_TRUE(programs.started.empty());
}

// Going folder by folder would find gnome-system-monitor first. Going program by program finds
// hardinfo, which ranks higher although its folder comes second.
TEST_F(StandInRegistryTest, PrefersTheListOrderOverThePathOrder) {
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    program(first, "gnome-system-monitor");
    const fs::path hardinfo = program(second, "hardinfo");
    EXPECT_EQ(FindSystemInfoProgram(first.string() + ":" + second.string()), hardinfo.string());
}

TEST_F(StandInRegistryTest, TakesTheFirstFolderOnThePathForOneProgram) {
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    const fs::path found = program(first, "kinfocenter");
    program(second, "kinfocenter");
    EXPECT_EQ(FindSystemInfoProgram(first.string() + ":" + second.string()), found.string());
}

TEST_F(StandInRegistryTest, PassesOverWhatCannotRun) {
    const fs::path bin = folder("bin");
    program(bin, "hardinfo", false);
    // A folder usually carries execute bits too, so checking permissions alone would accept it as
    // a program.
    fs::create_directories(bin / "kinfocenter");
    const fs::path monitor = program(bin, "mate-system-monitor");
    EXPECT_EQ(FindSystemInfoProgram(bin.string()), monitor.string());
}

TEST_F(StandInRegistryTest, NeverTakesAnEmptyPathEntryForTheCurrentFolder) {
    const fs::path here = folder("here");
    program(here, "hardinfo");
    const fs::path before = fs::current_path();
    // Unix shells read an empty path entry as the current folder, so the test moves to one that
    // holds a matching program; otherwise it would pass for lack of anything to find.
    fs::current_path(here);
    const std::optional<std::string> found = FindSystemInfoProgram("::");
    const std::optional<std::string> none = FindSystemInfoProgram("");
    // The current folder belongs to the whole process and this one is about to be removed, so it
    // is restored before any check.
    fs::current_path(before);
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(none, std::nullopt);
}

TEST_F(StandInRegistryTest, QuotesAPathWithBlanksOrQuotes) {
    EXPECT_EQ(CommandLineFor("/usr/bin/hardinfo"), "/usr/bin/hardinfo");
    EXPECT_EQ(CommandLineFor("/opt/my tools/hardinfo"), "\"/opt/my tools/hardinfo\"");
    // A quote inside the path is written as three quotes, and the whole path is quoted as well.
    EXPECT_EQ(CommandLineFor("/opt/a\"b/hardinfo"), "\"/opt/a\"\"\"b/hardinfo\"");
}

TEST_F(StandInRegistryTest, HoldsOnlyThePathValueOfTheMsinfoKey) {
    const fs::path bin = folder("bin");
    const fs::path cpuX = program(bin, "cpu-x");
    StandInRegistry registry(bin.string());
    std::array<std::uint8_t, 1024> buffer{};

    EXPECT_EQ(
        registry.openKey(kLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", kKeyRead),
        std::nullopt);
    // The right key name below a different root must not open.
    EXPECT_EQ(registry.openKey(RegistryKey{0x80000001}, kMsinfoKey, kKeyRead), std::nullopt);
    // The rights to set values and create keys are refused.
    EXPECT_EQ(registry.openKey(kLocalMachine, kMsinfoKey, 0x2003F), std::nullopt);

    // Names are compared without regard to case, as the registry does.
    const std::optional<RegistryKey> key =
        registry.openKey(kLocalMachine, "software\\microsoft\\shared tools\\msinfo", kKeyRead);
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(registry.queryValue(*key, "MSINFO", buffer).has_value(), false);
    const std::optional<ValueRead> read = registry.queryValue(*key, "path", buffer);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->type, kRegString);
    // The size counts the terminating NUL, as for a string stored in the registry.
    EXPECT_EQ(read->size, cpuX.string().size() + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(buffer.data())), cpuX.string());
    registry.closeKey(*key);
    EXPECT_EQ(registry.queryValue(*key, "PATH", buffer), std::nullopt) << "closed";
}

TEST_F(StandInRegistryTest, FindsAProgramInstalledAfterItWasMade) {
    const fs::path bin = folder("bin");
    StandInRegistry registry(bin.string());
    // The search runs when the key is opened, not when the registry is made: the same object
    // refuses here and succeeds once the program exists.
    EXPECT_EQ(registry.openKey(kLocalMachine, kMsinfoKey, kKeyRead), std::nullopt);
    program(bin, "hardinfo2");
    const std::optional<RegistryKey> key = registry.openKey(kLocalMachine, kMsinfoKey, kKeyRead);
    EXPECT_TRUE(key.has_value());
    // EXPECT_TRUE lets the test continue after a failure, so the key is checked again before use.
    if (key) {
        registry.closeKey(*key);
    }
}

} // namespace
} // namespace hourvane
