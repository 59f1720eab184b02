// GetKeyValue over the system's registry: values stored by "reg add" are
// read back through RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
#include "platform/key_read_name.h"
#include "platform/sys_info.h"
#include "platform/windows/counting_registry.h"
#include "platform/windows/registry_tool.h"
#include "platform/windows/windows_services.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace hourvane {
namespace {

using testing::CountingRegistry;
using testing::KeyReadName;
using testing::RegValue;

const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

struct StoredCase {
    const char *name;
    // Without a value the key still exists, so the row tests a missing value and not a missing
    // key.
    std::optional<RegValue> stored; // the "PATH" value, if any
    std::string fallback;           // what a value of another type reads as
    KeyRead status;
    // Empty for NotRead even where a fallback is given: the fallback stands in for a value of
    // another type, not for an absent one.
    std::string text;
};

void PrintTo(const StoredCase &row, std::ostream *out) {
    *out << row.name;
}

// Works on the real key below HKEY_LOCAL_MACHINE, so the tests need the right to write there, and
// whatever the key held before is deleted and not put back.
class WindowsGetKeyValueTest : public ::testing::TestWithParam<StoredCase> {
protected:
    // Deleting before adding keeps values of an earlier run out of the row. A failed assertion
    // here skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(testing::RemoveKey(kMsinfoKey));
        ASSERT_TRUE(testing::AddKey(kMsinfoKey));
    }
    void TearDown() override { EXPECT_TRUE(testing::RemoveKey(kMsinfoKey)); }
};

TEST_P(WindowsGetKeyValueTest, ReadsTheStoredValueAsText) {
    const StoredCase &row = GetParam();
    if (row.stored) {
        ASSERT_TRUE(testing::WriteValue(kMsinfoKey, kMsinfoPathValue, *row.stored));
    }
    // The counting registry keeps a reference to this one, so it must be declared first and live
    // longer.
    WindowsRegistry system;
    CountingRegistry registry(system);

    const KeyValue value =
        GetKeyValue(registry, kLocalMachine, kMsinfoKey, kMsinfoPathValue, row.fallback);

    // Comparing names makes a failure readable, and the std::string makes it a comparison of text
    // and not of two pointers.
    EXPECT_EQ(KeyReadName(value.status), std::string(KeyReadName(row.status))) << row.name;
    EXPECT_EQ(value.text, row.text) << row.name;
    // The key exists in each row, so it is opened once even when the value is missing or too long.
    EXPECT_EQ(registry.opened, 1) << row.name;
    EXPECT_TRUE(testing::ReadOnlyAndAllClosed(registry)) << row.name;
}

// The buffer rows meet at 1024 bytes: 1023 characters and a NUL just fit, while 1024 and a NUL
// make 1025 and read as absent. An empty string is stored as one NUL and is Read; data of size 0
// is EmptyValue. The number 42 is stored as 2A 00 00 00, loses its last zero byte and is written
// from the last byte back, giving &h00002A.
INSTANTIATE_TEST_SUITE_P(
    Stored, WindowsGetKeyValueTest,
    ::testing::Values(
        StoredCase{"StringWithNul", testing::String(kTool), "", KeyRead::Read, kTool},
        StoredCase{"StringWithoutNul", testing::StringWithoutNul(kTool), "", KeyRead::Read, kTool},
        StoredCase{"EmptyString", testing::String(""), "fallback", KeyRead::Read, ""},
        StoredCase{"StringOfSizeZero", testing::StringWithoutNul(""), "", KeyRead::EmptyValue, ""},
        StoredCase{"BinaryOfSizeZero", testing::SizeZero("REG_BINARY"), "", KeyRead::EmptyValue,
                   ""},
        StoredCase{"ExpandableStringReadsAsTheFallback",
                   testing::Expandable("%CommonProgramFiles%\\Microsoft Shared\\MSInfo"),
                   "fallback", KeyRead::Read, "fallback"},
        StoredCase{"ExpandableStringReadsAsAnEmptyFallback",
                   testing::Expandable("%CommonProgramFiles%\\Microsoft Shared\\MSInfo"), "",
                   KeyRead::Read, ""},
        StoredCase{"NumberLastByteFirst", testing::Number("0x12345678"), "", KeyRead::Read,
                   "&h12345678"},
        // The number's last byte is a NUL and is dropped like a string's.
        StoredCase{"SmallNumber", testing::Number("42"), "", KeyRead::Read, "&h00002A"},
        StoredCase{"ExactlyTheBufferWithoutNul", testing::StringWithoutNul(std::string(1024, 'x')),
                   "", KeyRead::Read, std::string(1024, 'x')},
        StoredCase{"ExactlyTheBufferWithNul", testing::String(std::string(1023, 'x')), "",
                   KeyRead::Read, std::string(1023, 'x')},
        StoredCase{"OneByteOverTheBufferIsAbsent", testing::String(std::string(1024, 'x')),
                   "fallback", KeyRead::NotRead, ""},
        StoredCase{"FarOverTheBufferIsAbsent", testing::String(std::string(5000, 'x')), "fallback",
                   KeyRead::NotRead, ""},
        StoredCase{"MissingValue", std::nullopt, "fallback", KeyRead::NotRead, ""}),
    [](const ::testing::TestParamInfo<StoredCase> &info) { return std::string(info.param.name); });

TEST(WindowsGetKeyValue, MissingKeyOpensNothing) {
    // RemoveKey also succeeds when the key does not exist, so the test does not depend on what ran
    // before it.
    ASSERT_TRUE(testing::RemoveKey(kToolsLocationKey));
    WindowsRegistry system;
    CountingRegistry registry(system);

    const KeyValue value =
        GetKeyValue(registry, kLocalMachine, kToolsLocationKey, kToolsLocationValue, "fallback");

    EXPECT_EQ(value.status, KeyRead::NotRead);
    EXPECT_EQ(value.text, "");
    // The key is recorded although it did not open, which shows that it was asked for exactly
    // once.
    EXPECT_EQ(registry.keysAsked, std::vector<std::string>{kToolsLocationKey});
    EXPECT_EQ(registry.opened, 0);
    EXPECT_TRUE(testing::ReadOnlyAndAllClosed(registry));
}

// The rights are those the system's handle carries, not only those asked.
TEST(WindowsRegistry, OpensWithExactlyTheRightsAsked) {
    WindowsRegistry registry;
    const std::optional<RegistryKey> key = registry.openKey(kLocalMachine, "SOFTWARE", kKeyRead);
    ASSERT_TRUE(key.has_value());
    // The number is written out and not taken from kKeyRead, so a change of that constant fails
    // here too. It is the sum of 0x20000 for the standard read rights, 0x1 to query values, 0x8 to
    // enumerate subkeys and 0x10 for notification.
    EXPECT_EQ(testing::GrantedAccess(*key), std::optional<std::uint32_t>(0x20019u)) << "KEY_READ";
    registry.closeKey(*key);
    // The closed key serves only as a number to look up. Ask before anything else is opened, since
    // the system may give the same number to a new handle.
    EXPECT_EQ(testing::GrantedAccess(*key), std::nullopt) << "the handle is released";
}

} // namespace
} // namespace hourvane
