// StartSysInfo over the system's own services: the registry as "reg add"
// left it, CreateProcessA and the file test. Copies of the marker program
// stand in for the system-information tool and prove by their marker that
// they were started.
#include "platform/sys_info.h"
#include "platform/windows/counting_registry.h"
#include "platform/windows/registry_tool.h"
#include "platform/windows/test_programs.h"
#include "platform/windows/windows_services.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace hourvane {
namespace {

using testing::CountingRegistry;
using testing::RegValue;
using testing::ScratchFolder;

// Passes each start on to the system's starter and records it with its
// outcome.
class RecordingStarter final : public ProgramStarter {
public:
    bool start(const std::string &commandLine) override {
        const bool started = system_.start(commandLine);
        attempts.push_back(commandLine);
        outcomes.push_back(started);
        return started;
    }

    std::vector<std::string> attempts;
    std::vector<bool> outcomes;

private:
    WindowsProgramStarter system_;
};

// The system's services, with the registry counted and the starts recorded.
struct SystemServices {
    WindowsRegistry system;
    CountingRegistry registry{system};
    RecordingStarter programs;
    WindowsFileTest files;

    SysInfoOutcome startSysInfo() { return StartSysInfo({registry, programs, files}); }
};

// In the texts of a case, this stands for the test's scratch folder.
constexpr std::string_view kScratch = "<scratch>";

std::string InScratch(std::string text, const ScratchFolder &scratch) {
    for (std::size_t at = text.find(kScratch); at != std::string::npos;
         at = text.find(kScratch, at)) {
        text.replace(at, kScratch.size(), scratch.path());
    }
    return text;
}

std::optional<RegValue> InScratch(std::optional<RegValue> value, const ScratchFolder &scratch) {
    if (value && value->data) {
        value->data = InScratch(*value->data, scratch);
    }
    return value;
}

const std::string kProgram = "<scratch>\\Tools\\msinfo32.exe";
const std::string kProgramWithBlanks =
    "<scratch>\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "<scratch>\\MSInfo Folder";
const std::string kFolderFile = kFolder + "\\MSINFO32.EXE";

struct SysInfoCase {
    const char *name = "";
    std::optional<RegValue> path{};      // "PATH" under MSINFO
    std::optional<RegValue> msinfo{};    // "MSINFO" under Shared Tools Location
    std::vector<std::string> programs{}; // copies of the marker program put in place
    std::vector<std::string> attempts{}; // command lines StartSysInfo must start, in order
    std::string ran{};                   // the copy that must run; none: the message shows
    std::string commandLineEnd{};        // how the started copy's command line must end
};

void PrintTo(const SysInfoCase &row, std::ostream *out) {
    *out << row.name;
}

class WindowsStartSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {
protected:
    void SetUp() override {
        // The MSINFO key without values, as Wine and Windows set up it; the
        // other key only where a case stores its value.
        ASSERT_TRUE(testing::RemoveKey(kMsinfoKey));
        ASSERT_TRUE(testing::RemoveKey(kToolsLocationKey));
        ASSERT_TRUE(testing::AddKey(kMsinfoKey));
    }
    void TearDown() override {
        EXPECT_TRUE(testing::RemoveKey(kMsinfoKey));
        EXPECT_TRUE(testing::RemoveKey(kToolsLocationKey));
    }
};

TEST_P(WindowsStartSysInfoTest, StartsTheToolOrShowsTheMessage) {
    const SysInfoCase &row = GetParam();
    const ScratchFolder scratch;
    for (const std::string &program : row.programs) {
        testing::InstallMarkerProgram(InScratch(program, scratch));
    }
    if (const auto path = InScratch(row.path, scratch)) {
        ASSERT_TRUE(testing::WriteValue(kMsinfoKey, kMsinfoPathValue, *path));
    }
    if (const auto msinfo = InScratch(row.msinfo, scratch)) {
        ASSERT_TRUE(testing::WriteValue(kToolsLocationKey, kToolsLocationValue, *msinfo));
    }
    SystemServices services;

    const SysInfoOutcome outcome = services.startSysInfo();

    std::vector<std::string> attempts;
    for (const std::string &attempt : row.attempts) {
        attempts.push_back(InScratch(attempt, scratch));
    }
    EXPECT_EQ(services.programs.attempts, attempts) << row.name;
    EXPECT_TRUE(testing::ReadOnlyAndAllClosed(services.registry)) << row.name;
    if (row.ran.empty()) {
        ASSERT_EQ(outcome, SysInfoOutcome::Unavailable) << row.name << ": started";
        EXPECT_EQ(services.programs.outcomes, std::vector<bool>(attempts.size(), false))
            << row.name;
        return;
    }
    EXPECT_EQ(outcome, SysInfoOutcome::Started) << row.name << ": unavailable";
    const std::optional<testing::Marker> marker =
        testing::WaitForMarker(InScratch(row.ran, scratch));
    ASSERT_TRUE(marker.has_value()) << row.name << ": " << row.ran << " never ran";
    EXPECT_TRUE(marker->commandLine.ends_with(row.commandLineEnd))
        << row.name << ": started as " << marker->commandLine;
    EXPECT_EQ(marker->showWindow, 1) << row.name << ": SW_SHOWNORMAL";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Registry, WindowsStartSysInfoTest,
    ::testing::Values(
        SysInfoCase{.name = "PathNamesAProgram", .path = testing::String(kProgram),
                    .programs = {kProgram}, .attempts = {kProgram}, .ran = kProgram},
        SysInfoCase{.name = "PathWithoutNulStartsTheSame",
                    .path = testing::StringWithoutNul(kProgram), .programs = {kProgram},
                    .attempts = {kProgram}, .ran = kProgram},
        // The system finds the program in a path with blanks that is not quoted.
        SysInfoCase{.name = "PathWithBlanksUnquoted", .path = testing::String(kProgramWithBlanks),
                    .programs = {kProgramWithBlanks}, .attempts = {kProgramWithBlanks},
                    .ran = kProgramWithBlanks},
        SysInfoCase{.name = "PathQuotedWithAnArgument",
                    .path = testing::String("\"" + kProgramWithBlanks + "\" /report"),
                    .programs = {kProgramWithBlanks},
                    .attempts = {"\"" + kProgramWithBlanks + "\" /report"},
                    .ran = kProgramWithBlanks, .commandLineEnd = " /report"},
        SysInfoCase{.name = "PathIsTriedBeforeTheFolder", .path = testing::String(kProgram),
                    .msinfo = testing::String(kFolder), .programs = {kProgram, kFolderFile},
                    .attempts = {kProgram}, .ran = kProgram},
        // The second source would work, but is not tried.
        SysInfoCase{.name = "PathNamesAMissingProgram",
                    .path = testing::String("<scratch>\\Gone\\msinfo32.exe"),
                    .msinfo = testing::String(kFolder), .programs = {kFolderFile},
                    .attempts = {"<scratch>\\Gone\\msinfo32.exe"}},
        SysInfoCase{.name = "EmptyPath", .path = testing::String(""),
                    .msinfo = testing::String(kFolder), .programs = {kFolderFile},
                    .attempts = {""}},
        SysInfoCase{.name = "PathOfSizeZero", .path = testing::SizeZero("REG_BINARY"),
                    .msinfo = testing::String(kFolder), .programs = {kFolderFile}},
        SysInfoCase{.name = "PathStringOfSizeZero", .path = testing::StringWithoutNul(""),
                    .msinfo = testing::String(kFolder), .programs = {kFolderFile}},
        // Another type reads as the empty path; the empty command does not start.
        SysInfoCase{.name = "PathExpandable", .path = testing::Expandable(kProgram),
                    .msinfo = testing::String(kFolder), .programs = {kProgram, kFolderFile},
                    .attempts = {""}},
        SysInfoCase{.name = "PathAsANumber", .path = testing::Number("42"),
                    .attempts = {"&h00002A"}},
        // Too long counts as absent: on to the second source.
        SysInfoCase{.name = "PathOverTheBufferLeadsToTheFolder",
                    .path = testing::String(std::string(1100, 'x')),
                    .msinfo = testing::String(kFolder), .programs = {kFolderFile},
                    .attempts = {kFolderFile}, .ran = kFolderFile},
        SysInfoCase{.name = "FolderHoldingTheFile", .msinfo = testing::String(kFolder),
                    .programs = {kFolderFile}, .attempts = {kFolderFile}, .ran = kFolderFile},
        SysInfoCase{.name = "FolderWithoutNul", .msinfo = testing::StringWithoutNul(kFolder),
                    .programs = {kFolderFile}, .attempts = {kFolderFile}, .ran = kFolderFile},
        SysInfoCase{.name = "FolderWithoutTheFile", .msinfo = testing::String(kFolder),
                    .programs = {kProgram}},
        SysInfoCase{.name = "FolderOfSizeZero", .msinfo = testing::SizeZero("REG_BINARY"),
                    .programs = {kFolderFile}},
        SysInfoCase{.name = "FolderExpandable", .msinfo = testing::Expandable(kFolder),
                    .programs = {kFolderFile}},
        SysInfoCase{.name = "FolderOverTheBuffer",
                    .msinfo = testing::String(std::string(1100, 'x'))},
        SysInfoCase{.name = "NoValueInEitherKey"}),
    [](const ::testing::TestParamInfo<SysInfoCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WindowsStartSysInfoTest, WithNeitherKeyTheMessageShows) {
    ASSERT_TRUE(testing::RemoveKey(kMsinfoKey));
    SystemServices services;

    const SysInfoOutcome outcome = services.startSysInfo();

    EXPECT_EQ(outcome, SysInfoOutcome::Unavailable);
    EXPECT_EQ(services.registry.keysAsked,
              (std::vector<std::string>{kMsinfoKey, kToolsLocationKey}));
    EXPECT_EQ(services.registry.opened, 0);
    EXPECT_TRUE(services.programs.attempts.empty());
}

TEST_F(WindowsStartSysInfoTest, AfterAValueOfSizeZeroTheSecondKeyIsNotOpened) {
    ASSERT_TRUE(testing::WriteValue(kMsinfoKey, kMsinfoPathValue, testing::SizeZero("REG_BINARY")));
    ASSERT_TRUE(testing::WriteValue(kToolsLocationKey, kToolsLocationValue,
                                    testing::String("C:\\Windows")));
    SystemServices services;

    const SysInfoOutcome outcome = services.startSysInfo();

    EXPECT_EQ(outcome, SysInfoOutcome::Unavailable);
    EXPECT_EQ(services.registry.keysAsked, std::vector<std::string>{kMsinfoKey});
    EXPECT_TRUE(testing::ReadOnlyAndAllClosed(services.registry));
}

} // namespace
} // namespace hourvane
