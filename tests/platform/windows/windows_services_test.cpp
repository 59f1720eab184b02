// The Win32 file test, program starter and link opener against the system.
#include "platform/windows/registry_tool.h"
#include "platform/windows/test_programs.h"
#include "platform/windows/windows_services.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace hourvane {
namespace {

using testing::ScratchFolder;

TEST(WindowsFileTest, TellsFilesFromFoldersAndMissingPaths) {
    const ScratchFolder scratch;
    // A folder with a program's name: its path exists, so only a look at the kind of entry can
    // tell it from a file.
    std::filesystem::create_directories(scratch.path("MSINFO32.EXE"));
    // The temporary stream closes at the end of the statement, so the file is written before it is
    // looked for.
    std::ofstream(scratch.path("file.txt")) << "x";
    WindowsFileTest files;

    EXPECT_TRUE(files.exists(scratch.path("file.txt")));
    EXPECT_TRUE(files.exists(scratch.path("FILE.TXT"))) << "names are compared without case";
    EXPECT_FALSE(files.exists(scratch.path("MSINFO32.EXE"))) << "a folder";
    EXPECT_FALSE(files.exists(scratch.path("missing.txt")));
    // Here the folder above is missing too, which Windows reports with a different error than a
    // missing file.
    EXPECT_FALSE(files.exists(scratch.path("missing\\file.txt")));
    EXPECT_FALSE(files.exists(""));
}

TEST(WindowsProgramStarter, StartsTheProgramWithItsArgumentsInANormalWindow) {
    const ScratchFolder scratch;
    // The blank in the folder name makes the quotes in the command line below necessary.
    const std::string program = scratch.path("Some Tools\\tool.exe");
    testing::InstallMarkerProgram(program);
    WindowsProgramStarter programs;

    const std::string commandLine = "\"" + program + "\" /report";
    ASSERT_TRUE(programs.start(commandLine));

    // A true result tells only that the start was accepted; the marker proves that the program
    // ran. Waiting also keeps the scratch folder in place until then.
    const std::optional<testing::Marker> marker = testing::WaitForMarker(program);
    ASSERT_TRUE(marker.has_value()) << program << " never ran";
    // The marker holds the raw command line, so quotes and argument must arrive unchanged.
    EXPECT_EQ(marker->commandLine, commandLine);
    EXPECT_EQ(marker->showWindow, 1) << "SW_SHOWNORMAL";
}

TEST(WindowsProgramStarter, FailsForWhatCannotStart) {
    const ScratchFolder scratch;
    // The file exists and has the right ending, so its start has to fail because of its content.
    std::ofstream(scratch.path("not a program.exe")) << "text";
    WindowsProgramStarter programs;

    EXPECT_FALSE(programs.start(""));
    EXPECT_FALSE(programs.start(scratch.path("missing.exe")));
    EXPECT_FALSE(programs.start(scratch.path()));
    EXPECT_FALSE(programs.start(scratch.path("not a program.exe")));
}

// A link of a scheme of the test's own, whose handler is a copy of the marker
// program, goes the way a "mailto:" link goes to the mail program.
class WindowsLinkOpenerTest : public ::testing::Test {
protected:
    // Windows merges this part of HKEY_LOCAL_MACHINE into HKEY_CLASSES_ROOT, where link schemes
    // are looked up.
    static constexpr const char *kScheme = "SOFTWARE\\Classes\\hourvane-test";

    // Only removes the key, as WriteValue creates it when needed.
    void SetUp() override { ASSERT_TRUE(testing::RemoveKey(kScheme)); }
    void TearDown() override { EXPECT_TRUE(testing::RemoveKey(kScheme)); }
};

TEST_F(WindowsLinkOpenerTest, HandsTheLinkToItsProgramFromTheProgramsFolder) {
    const ScratchFolder scratch;
    const std::string handler = scratch.path("handler.exe");
    testing::InstallMarkerProgram(handler);
    // The presence of this value, even empty, marks the key as a link scheme.
    ASSERT_TRUE(testing::WriteValue(kScheme, "URL Protocol", testing::String("")));
    // The empty name addresses the key's default value, which holds the handler's command line; %1
    // is where the link goes.
    ASSERT_TRUE(testing::WriteValue(std::string(kScheme) + "\\shell\\open\\command", "",
                                    testing::String("\"" + handler + "\" \"%1\"")));
    WindowsLinkOpener links;

    const std::string link = "hourvane-test:feedback@example.org?subject=Hourvane%20v2%20Feedback";
    links.open(link, NativeWindow{0});

    const std::optional<testing::Marker> marker = testing::WaitForMarker(handler);
    ASSERT_TRUE(marker.has_value()) << "the link's program never ran";
    // The link must arrive whole, with each %20 still encoded.
    EXPECT_EQ(marker->commandLine, "\"" + handler + "\" \"" + link + "\"");
    // The handler lies in the scratch folder, so this shows that it was started in the test
    // program's folder and not in its own.
    EXPECT_EQ(marker->folder, testing::TestProgramFolder());
    EXPECT_EQ(marker->showWindow, 1) << "SW_SHOWNORMAL";
}

} // namespace
} // namespace hourvane
