/*
 * Checks the order in which StartSysInfo looks for the system information tool and when it gives
 * up. It first reads a full program path from the MSINFO key; only if that value is absent does it
 * read a folder from the Shared Tools Location key and look for MSINFO32.EXE there. Fakes for the
 * registry, the starter and the file check record every request, so the tests can compare the
 * steps taken as well as the outcome. An error or a failed start ends the search.
 */
#include "platform/platform_fakes.h"
#include "platform/sys_info.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hourvane {
namespace {

using testing::FakeFileTest;
using testing::FakeProgramStarter;
using testing::FakeRegistry;
using testing::StoredValue;
using testing::StringData;

// The key names are written out here, so a changed name in the code under test makes the lookups
// fail.
constexpr const char *kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char *kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
// Built from kFolder, which must stay defined above it: these strings are initialised in the order
// they are written.
const std::string kFolderFile = kFolder + "\\MSINFO32.EXE";

// Every member has a default, so a row names only what matters to it. Designated initialisers must
// follow the order of the members, so moving a member means reordering the rows.
struct SysInfoCase {
    const char *name = "";
    // No value here means the key exists without it, which differs from a value of size zero: the
    // first leads on to the folder, the second is an error that ends the search.
    std::optional<StoredValue> path{};   // "PATH" under MSINFO
    std::optional<StoredValue> msinfo{}; // "MSINFO" under Shared Tools Location
    // Separate from startable, because a file can exist and still fail to start.
    std::set<std::string> files{};       // files that exist
    std::set<std::string> startable{};   // command lines that start
    // Compared as a whole, so an extra attempt fails the test as much as a missing one. Empty
    // means nothing may be tried.
    std::vector<std::string> attempts{}; // command lines StartSysInfo must try, in order
    bool message = false;                // whether it ends in the message
};

void PrintTo(const SysInfoCase &row, std::ostream *out) {
    *out << row.name;
}

StoredValue String(const std::string &text, bool withNul = true) {
    return {kRegString, StringData(text, withNul)};
}

// For rows where only the size counts: 0 bytes is the error case, and 1025 is one more than the
// buffer of 1024 holds.
StoredValue Sized(std::uint32_t type, std::size_t bytes) {
    return {type, std::vector<std::uint8_t>(bytes, 'x')};
}

class StartSysInfoTest : public ::testing::TestWithParam<SysInfoCase> {};

// Plays one row through the full search. With both values present and the program startable, kTool
// is the single attempt. With a PATH value of 1025 bytes, which counts as absent, the folder is
// read and kFolderFile is tried instead.
TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessage) {
    const SysInfoCase &row = GetParam();
    FakeRegistry registry;
    // Both keys exist; the values are the case's.
    registry.keys[kMsinfo];
    registry.keys[kLocation];
    // Without this the value stays missing below an existing key, so the open succeeds and the
    // query is what fails.
    if (row.path) {
        registry.set(kMsinfo, "PATH", *row.path);
    }
    if (row.msinfo) {
        registry.set(kLocation, "MSINFO", *row.msinfo);
    }
    FakeProgramStarter programs;
    // The starter matches the whole command line, so a path with added quotes or a stray NUL would
    // not start.
    programs.startable = row.startable;
    FakeFileTest files;
    files.files = row.files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(programs.started, row.attempts) << row.name;
    EXPECT_EQ(outcome, row.message ? SysInfoOutcome::Unavailable : SysInfoOutcome::Started)
        << row.name;
    // Holds for both keys and on every way out, including errors. The check that no handle is left
    // open below would also catch a key closed twice in place of another.
    EXPECT_EQ(registry.opened, registry.closed) << row.name << ": every key opened is closed";
    EXPECT_EQ(registry.stillOpen(), 0u);
    EXPECT_EQ(registry.misuses, 0);
    // Covers each open the search made, be it one key or two.
    for (const std::uint32_t access : registry.accessAsked) {
        EXPECT_EQ(access, 0x20019u) << row.name << ": KEY_READ";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sources, StartSysInfoTest,
    ::testing::Values(
        SysInfoCase{.name = "PathNamesAnExistingProgram", .path = String(kTool),
                    .startable = {kTool}, .attempts = {kTool}},
        SysInfoCase{.name = "PathWithoutNulStartsTheSame", .path = String(kTool, false),
                    .startable = {kTool}, .attempts = {kTool}},
        SysInfoCase{.name = "PathIsTriedBeforeTheFolder", .path = String(kTool),
                    .msinfo = String(kFolder), .files = {kFolderFile},
                    .startable = {kTool, kFolderFile}, .attempts = {kTool}},
        SysInfoCase{.name = "OnlyAFolderHoldingTheFile", .msinfo = String(kFolder),
                    .files = {kFolderFile}, .startable = {kFolderFile},
                    .attempts = {kFolderFile}},
        SysInfoCase{.name = "FolderWithoutTheFile", .msinfo = String(kFolder),
                    .startable = {kFolderFile}, .message = true},
        SysInfoCase{.name = "FolderFileThatDoesNotStart", .msinfo = String(kFolder),
                    .files = {kFolderFile}, .attempts = {kFolderFile}, .message = true},
        SysInfoCase{.name = "NeitherSource", .message = true},
        // The second source would work, but is not tried.
        SysInfoCase{.name = "PathNamesAMissingProgram", .path = String("C:\\Gone\\msinfo32.exe"),
                    .msinfo = String(kFolder), .files = {kFolderFile},
                    .startable = {kFolderFile}, .attempts = {"C:\\Gone\\msinfo32.exe"},
                    .message = true},
        SysInfoCase{.name = "PathOfSizeZero", .path = Sized(kRegString, 0),
                    .msinfo = String(kFolder), .files = {kFolderFile},
                    .startable = {kFolderFile}, .message = true},
        SysInfoCase{.name = "FolderOfSizeZero", .msinfo = Sized(kRegString, 0),
                    .files = {kFolderFile}, .startable = {kFolderFile}, .message = true},
        // Another type reads as the empty path; the empty command does not start.
        SysInfoCase{.name = "PathOfAnotherType",
                    .path = StoredValue{kRegExpandString, StringData(kTool)},
                    .msinfo = String(kFolder), .files = {kFolderFile},
                    .startable = {kTool, kFolderFile}, .attempts = {""}, .message = true},
        SysInfoCase{.name = "PathAsANumber",
                    .path = StoredValue{kRegNumber32, {0x01, 0x00, 0x00, 0x00}},
                    .attempts = {"&h000001"}, .message = true},
        SysInfoCase{.name = "FolderOfAnotherType",
                    .msinfo = StoredValue{kRegExpandString, StringData(kFolder)},
                    .files = {kFolderFile}, .startable = {kFolderFile}, .message = true},
        // Too long counts as absent: on to the second source.
        SysInfoCase{.name = "PathOverTheBufferLeadsToTheFolder",
                    .path = Sized(kRegString, 1025), .msinfo = String(kFolder),
                    .files = {kFolderFile}, .startable = {kFolderFile},
                    .attempts = {kFolderFile}},
        SysInfoCase{.name = "FolderOverTheBuffer", .msinfo = Sized(kRegString, 1025),
                    .message = true}),
    [](const ::testing::TestParamInfo<SysInfoCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(StartSysInfo, AfterAnErrorNoFurtherSourceIsTried) {
    FakeRegistry registry;
    // Size zero makes the first read an error rather than a missing value.
    registry.set(kMsinfo, "PATH", Sized(kRegString, 0));
    // The second source is complete, so only the error can keep the search from reaching it.
    registry.setString(kLocation, "MSINFO", kFolder);
    FakeProgramStarter programs;
    FakeFileTest files;
    files.files = {kFolderFile};

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(outcome, SysInfoOutcome::Unavailable);
    // The outcome alone proves little, since this starter starts nothing. That the second key was
    // never asked for and no file was looked up shows where the search ended.
    EXPECT_EQ(registry.keysOpened, std::vector<std::string>{kMsinfo});
    EXPECT_TRUE(files.asked.empty());
}

TEST(StartSysInfo, LooksForTheFileInTheNamedFolder) {
    FakeRegistry registry;
    // The MSINFO key is not created at all, so this also covers a first source whose key can't be
    // opened.
    registry.setString(kLocation, "MSINFO", "D:\\Tools");
    FakeProgramStarter programs;
    FakeFileTest files;

    StartSysInfo({registry, programs, files});

    // The fake notes a key before deciding whether it opens, so the missing one is listed too. The
    // extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(registry.keysOpened, (std::vector<std::string>{kMsinfo, kLocation}));
    // The file name is joined to the folder with one backslash. No files exist here, so the search
    // ends after this question.
    EXPECT_EQ(files.asked, std::vector<std::string>{"D:\\Tools\\MSINFO32.EXE"});
}

TEST(StartSysInfo, FindsTheToolWhereOnlyReadRightsAreGranted) {
    FakeRegistry registry;
    // Asking for any right beyond reading would be refused, the value would count as missing and
    // the tool would not be started.
    registry.readRightsOnly = true;
    registry.setString(kMsinfo, "PATH", kTool);
    FakeProgramStarter programs;
    programs.startable = {kTool};
    FakeFileTest files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    EXPECT_EQ(outcome, SysInfoOutcome::Started);
    EXPECT_EQ(programs.started, std::vector<std::string>{kTool});
}

} // namespace
} // namespace hourvane
