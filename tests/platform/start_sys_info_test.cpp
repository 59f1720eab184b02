#include "app/platform/sys_info.h"
#include "platform/platform_fakes.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hourvane {
namespace {

using testing::FakeFileTest;
using testing::FakeProgramStarter;
using testing::FakeRegistry;
using testing::StoredValue;
using testing::StringData;

constexpr const char *kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char *kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kFolderFile = kFolder + "\\MSINFO32.EXE";

struct SysInfoCase {
    const char *name;
    std::optional<StoredValue> path;   // "PATH" under MSINFO
    std::optional<StoredValue> msinfo; // "MSINFO" under Shared Tools Location
    std::set<std::string> files;       // files that exist
    std::set<std::string> startable;   // command lines that start
    std::vector<std::string> attempts; // command lines StartSysInfo must try, in order
    bool message;                      // whether it ends in the message
};

void PrintTo(const SysInfoCase &row, std::ostream *out) {
    *out << row.name;
}

StoredValue String(const std::string &text, bool withNul = true) {
    return {kRegString, StringData(text, withNul)};
}

StoredValue Sized(std::uint32_t type, std::size_t bytes) {
    return {type, std::vector<std::uint8_t>(bytes, 'x')};
}

class StartSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {};

TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessage) {
    const SysInfoCase &row = GetParam();
    FakeRegistry registry;
    // Both keys exist; the values are the case's.
    registry.keys[kMsinfo];
    registry.keys[kLocation];
    if (row.path) {
        registry.set(kMsinfo, "PATH", *row.path);
    }
    if (row.msinfo) {
        registry.set(kLocation, "MSINFO", *row.msinfo);
    }
    FakeProgramStarter programs;
    programs.startable = row.startable;
    FakeFileTest files;
    files.files = row.files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(programs.started, row.attempts) << row.name;
    if (row.message) {
        ASSERT_TRUE(outcome.message.has_value()) << row.name;
        EXPECT_EQ(outcome.message->title, "Hourvane v2");
        EXPECT_EQ(outcome.message->text, "System Information Is Unavailable At This Time");
        EXPECT_FALSE(outcome.started());
    } else {
        EXPECT_FALSE(outcome.message.has_value()) << row.name << ": " << outcome.message->text;
        EXPECT_TRUE(outcome.started());
    }
    EXPECT_EQ(registry.opened, registry.closed) << row.name << ": every key opened is closed";
    EXPECT_EQ(registry.stillOpen(), 0u);
    EXPECT_EQ(registry.misuses, 0);
    for (const std::uint32_t access : registry.accessAsked) {
        EXPECT_EQ(access, 0x20019u) << row.name << ": KEY_READ";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, StartSysInfoTest,
    ::testing::Values(
        SysInfoCase{
            "PathNamesAnExistingProgram", String(kTool), std::nullopt, {}, {kTool}, {kTool}, false},
        SysInfoCase{"PathWithoutNulStartsTheSame",
                    String(kTool, false),
                    std::nullopt,
                    {},
                    {kTool},
                    {kTool},
                    false},
        SysInfoCase{"PathIsTriedBeforeTheFolder",
                    String(kTool),
                    String(kFolder),
                    {kFolderFile},
                    {kTool, kFolderFile},
                    {kTool},
                    false},
        SysInfoCase{"OnlyAFolderHoldingTheFile",
                    std::nullopt,
                    String(kFolder),
                    {kFolderFile},
                    {kFolderFile},
                    {kFolderFile},
                    false},
        SysInfoCase{
            "FolderWithoutTheFile", std::nullopt, String(kFolder), {}, {kFolderFile}, {}, true},
        SysInfoCase{"FolderFileThatDoesNotStart",
                    std::nullopt,
                    String(kFolder),
                    {kFolderFile},
                    {},
                    {kFolderFile},
                    true},
        SysInfoCase{"NeitherSource", std::nullopt, std::nullopt, {}, {}, {}, true},
        // The second source would work, but is not tried.
        SysInfoCase{"PathNamesAMissingProgram",
                    String("C:\\Gone\\msinfo32.exe"),
                    String(kFolder),
                    {kFolderFile},
                    {kFolderFile},
                    {"C:\\Gone\\msinfo32.exe"},
                    true},
        SysInfoCase{"PathOfSizeZero",
                    Sized(kRegString, 0),
                    String(kFolder),
                    {kFolderFile},
                    {kFolderFile},
                    {},
                    true},
        SysInfoCase{"FolderOfSizeZero",
                    std::nullopt,
                    Sized(kRegString, 0),
                    {kFolderFile},
                    {kFolderFile},
                    {},
                    true},
        // Another type reads as the empty path; the empty command does not start.
        SysInfoCase{"PathOfAnotherType",
                    StoredValue{kRegExpandString, StringData(kTool)},
                    String(kFolder),
                    {kFolderFile},
                    {kTool, kFolderFile},
                    {""},
                    true},
        SysInfoCase{"PathAsANumber",
                    StoredValue{kRegNumber32, {0x01, 0x00, 0x00, 0x00}},
                    std::nullopt,
                    {},
                    {},
                    {"&h000001"},
                    true},
        SysInfoCase{"FolderOfAnotherType",
                    std::nullopt,
                    StoredValue{kRegExpandString, StringData(kFolder)},
                    {kFolderFile},
                    {kFolderFile},
                    {},
                    true},
        // Too long counts as absent: on to the second source.
        SysInfoCase{"PathOverTheBufferLeadsToTheFolder",
                    Sized(kRegString, 1025),
                    String(kFolder),
                    {kFolderFile},
                    {kFolderFile},
                    {kFolderFile},
                    false},
        SysInfoCase{
            "FolderOverTheBuffer", std::nullopt, Sized(kRegString, 1025), {}, {}, {}, true}),
    [](const ::testing::TestParamInfo<SysInfoCase> &info) { return std::string(info.param.name); });

TEST(StartSysInfo, AfterAnErrorNoFurtherSourceIsTried) {
    FakeRegistry registry;
    registry.set(kMsinfo, "PATH", Sized(kRegString, 0));
    registry.setString(kLocation, "MSINFO", kFolder);
    FakeProgramStarter programs;
    FakeFileTest files;
    files.files = {kFolderFile};

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_TRUE(outcome.message.has_value());
    EXPECT_EQ(registry.keysOpened, std::vector<std::string>{kMsinfo});
    EXPECT_TRUE(files.asked.empty());
}

TEST(StartSysInfo, LooksForTheFileInTheNamedFolder) {
    FakeRegistry registry;
    registry.setString(kLocation, "MSINFO", "D:\\Tools");
    FakeProgramStarter programs;
    FakeFileTest files;

    StartSysInfo({registry, programs, files});

    EXPECT_EQ(registry.keysOpened, (std::vector<std::string>{kMsinfo, kLocation}));
    EXPECT_EQ(files.asked, std::vector<std::string>{"D:\\Tools\\MSINFO32.EXE"});
}

TEST(StartSysInfo, FindsTheToolWhereOnlyReadRightsAreGranted) {
    FakeRegistry registry;
    registry.readRightsOnly = true;
    registry.setString(kMsinfo, "PATH", kTool);
    FakeProgramStarter programs;
    programs.startable = {kTool};
    FakeFileTest files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_TRUE(outcome.started());
    EXPECT_EQ(programs.started, std::vector<std::string>{kTool});
}

} // namespace
} // namespace hourvane
