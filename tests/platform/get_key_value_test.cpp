/*
 * Checks how GetKeyValue opens a registry key, reads one value into a fixed buffer, turns it into
 * text and closes the key again. A FakeRegistry holds the stored data and counts opens, closes and
 * misuses, so each test fills it first, makes the call, then looks at both the result and the
 * counters. A separate reader that misreports its size tests the buffer limit.
 */
#include "platform/key_read_name.h"
#include "platform/platform_fakes.h"
#include "platform/sys_info.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hourvane {
namespace {

using testing::FakeRegistry;
using testing::KeyReadName;
using testing::StoredValue;
using testing::StringData;

constexpr const char *kKey = "SOFTWARE\\Test";
constexpr const char *kValue = "PATH";

// One stored value with the status and text it must give. The fallback is passed to the call and
// is expected back only for a value that was read but is neither a string nor a 32-bit number.
struct ValueCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    StoredValue stored;
    std::string fallback; // what a value of another type reads as
    KeyRead status;
    std::string text;
};

void PrintTo(const ValueCase &row, std::ostream *out) {
    *out << row.name;
}

// The leading colons reach GoogleTest's namespace from the global scope, whatever testing means
// inside hourvane.
class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAsTextAndClosesTheKey) {
    const ValueCase &row = GetParam();
    FakeRegistry registry;
    registry.set(kKey, kValue, row.stored);

    const KeyValue value = GetKeyValue(registry, kLocalMachine, kKey, kValue, row.fallback);

    // The statuses are compared by name so that a failure is readable; the std::string on one side
    // makes it a comparison of characters, not of pointers.
    EXPECT_EQ(KeyReadName(value.status), std::string(KeyReadName(row.status))) << row.name;
    EXPECT_EQ(value.text, row.text) << row.name;
    EXPECT_EQ(registry.opened, 1);
    // Holds for the failing rows as well: once opened, the key is closed even when the value is
    // empty or too long.
    EXPECT_EQ(registry.closed, 1);
    EXPECT_EQ(registry.misuses, 0);
}

std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

// The buffer takes 1024 bytes, and a string's NUL counts: 1023 characters with a NUL fit, 1024 fit
// without one, and 1024 with a NUL make 1025 and give NotRead with no text, not the fallback. A
// number's bytes are written last first as hex, so 01 02 03 AB becomes &hAB030201. A value of size
// zero is EmptyValue whatever its type.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ValueCase{"StringWithNul",
                  {kRegString, StringData("C:\\Tools\\info.exe")},
                  "",
                  KeyRead::Read,
                  "C:\\Tools\\info.exe"},
        ValueCase{"StringWithoutNul",
                  {kRegString, StringData("C:\\Tools\\info.exe", false)},
                  "",
                  KeyRead::Read,
                  "C:\\Tools\\info.exe"},
        ValueCase{
            "StringOfOnlyItsNul", {kRegString, StringData("")}, "fallback", KeyRead::Read, ""},
        ValueCase{"StringWithBlanks",
                  {kRegString, StringData("C:\\Program Files\\Common Files\\MSINFO32.EXE")},
                  "",
                  KeyRead::Read,
                  "C:\\Program Files\\Common Files\\MSINFO32.EXE"},
        ValueCase{"SizeZeroIsAnError", {kRegString, {}}, "", KeyRead::EmptyValue, ""},
        ValueCase{"SizeZeroNumberIsAnError", {kRegNumber32, {}}, "", KeyRead::EmptyValue, ""},
        ValueCase{"NumberLastByteFirst",
                  {kRegNumber32, Bytes({0x01, 0x02, 0x03, 0xAB})},
                  "",
                  KeyRead::Read,
                  "&hAB030201"},
        // A last NUL byte is dropped like a string's NUL: one zero pair of
        // digits fewer, the same number.
        ValueCase{"NumberEndingInZeroByte",
                  {kRegNumber32, Bytes({0x2A, 0x00, 0x00, 0x00})},
                  "",
                  KeyRead::Read,
                  "&h00002A"},
        ValueCase{"NumberZero",
                  {kRegNumber32, Bytes({0x00, 0x00, 0x00, 0x00})},
                  "",
                  KeyRead::Read,
                  "&h000000"},
        ValueCase{"ExpandableStringReadsAsTheFallback",
                  {kRegExpandString, StringData("%SystemRoot%\\info.exe")},
                  "fallback",
                  KeyRead::Read,
                  "fallback"},
        ValueCase{"ExpandableStringReadsAsAnEmptyFallback",
                  {kRegExpandString, StringData("%SystemRoot%\\info.exe")},
                  "",
                  KeyRead::Read,
                  ""},
        ValueCase{"BinaryReadsAsTheFallback",
                  {kRegBinary, Bytes({0x41, 0x42})},
                  "fallback",
                  KeyRead::Read,
                  "fallback"},
        ValueCase{"ExactlyTheBufferWithoutNul",
                  {kRegString, StringData(std::string(1024, 'x'), false)},
                  "",
                  KeyRead::Read,
                  std::string(1024, 'x')},
        ValueCase{"ExactlyTheBufferWithNul",
                  {kRegString, StringData(std::string(1023, 'x'))},
                  "",
                  KeyRead::Read,
                  std::string(1023, 'x')},
        ValueCase{"OneByteOverTheBufferIsAbsent",
                  {kRegString, StringData(std::string(1024, 'x'))},
                  "fallback",
                  KeyRead::NotRead,
                  ""}),
    [](const ::testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

TEST(GetKeyValue, AsksForReadRightsOnly) {
    FakeRegistry registry;
    registry.setString(kKey, kValue, "x");
    GetKeyValue(registry, kLocalMachine, kKey, kValue, "");
    // Stops the test here if no open was recorded, since the next line indexes the first entry.
    ASSERT_EQ(registry.accessAsked.size(), 1u);
    // Compares the whole mask, so asking for one right more fails as well as asking for one less.
    EXPECT_EQ(registry.accessAsked[0], 0x20019u) << "KEY_READ";
}

// With the fake granting read rights only, a call that asked for more could not open the key.
TEST(GetKeyValue, ReadsWhereOnlyReadRightsAreGranted) {
    FakeRegistry registry;
    registry.readRightsOnly = true;
    registry.setString(kKey, kValue, "C:\\info.exe");
    const KeyValue value = GetKeyValue(registry, kLocalMachine, kKey, kValue, "");
    EXPECT_EQ(value.status, KeyRead::Read);
    EXPECT_EQ(value.text, "C:\\info.exe");
}

// The fallback does not stand in for a missing key: the text stays empty. Nothing was opened, so
// there must be no close either.
TEST(GetKeyValue, MissingKeyReadsNothingAndLeavesNothingOpen) {
    FakeRegistry registry;
    const KeyValue value = GetKeyValue(registry, kLocalMachine, kKey, kValue, "fallback");
    EXPECT_EQ(value.status, KeyRead::NotRead);
    EXPECT_EQ(value.text, "");
    EXPECT_EQ(registry.opened, 0);
    EXPECT_EQ(registry.closed, 0);
}

TEST(GetKeyValue, MissingValueReadsNothingAndClosesTheKey) {
    FakeRegistry registry;
    // Storing another value makes the key exist, so the open succeeds and only the query fails.
    // That is the path on which the close is easily lost.
    registry.setString(kKey, "OTHER", "x");
    const KeyValue value = GetKeyValue(registry, kLocalMachine, kKey, kValue, "fallback");
    EXPECT_EQ(value.status, KeyRead::NotRead);
    EXPECT_EQ(value.text, "");
    EXPECT_EQ(registry.opened, 1);
    EXPECT_EQ(registry.closed, 1);
}

// A reader that claims more data than the buffer holds.
class OverclaimingRegistry final : public RegistryReader {
public:
    std::optional<RegistryKey> openKey(RegistryKey, const std::string &, std::uint32_t) override {
        return RegistryKey{1};
    }
    // Fills exactly the space it is given but reports 5000 bytes, so trusting the reported size
    // would run past the 1024-byte buffer.
    std::optional<ValueRead> queryValue(RegistryKey, const std::string &,
                                        std::span<std::uint8_t> buffer) override {
        std::fill(buffer.begin(), buffer.end(), 'y');
        return ValueRead{kRegString, 5000};
    }
    void closeKey(RegistryKey) override {}
};

TEST(GetKeyValue, NeverReadsPastItsBuffer) {
    OverclaimingRegistry registry;
    const KeyValue value = GetKeyValue(registry, kLocalMachine, kKey, kValue, "");
    // The text is cut to what the buffer holds. Its last byte is a y, not a NUL, so nothing is
    // dropped and all 1024 characters remain.
    EXPECT_EQ(value.text, std::string(1024, 'y'));
}

} // namespace
} // namespace hourvane
