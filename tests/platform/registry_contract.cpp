/*
 * Checks the registry layer against a scratch key under the current user's software branch,
 * through two routes: the platform calls, which open a key relative to a root handle and set or
 * query values on it, and the vyr wrappers, which take the full key path as text. TearDown removes
 * the keys innermost first, because a key that still has subkeys cannot be deleted, as the last
 * test shows.
 */
#include <cstring>

#include "base/registry_access.h"
#include "contract.h"

namespace {

const std::string kKeyPath = "HKEY_CURRENT_USER\\Software\\VYR Zevarev Contract";

class RegistryContract : public ::testing::Test {
protected:
    // Return values are ignored, so tests that never made Sub or Deeper still tear down.
    void TearDown() override {
        vyr::DeleteRegKey(kKeyPath + "\\Sub", "Deeper");
        vyr::DeleteRegKey(kKeyPath, "Sub");
        vyr::DeleteRegKey("HKEY_CURRENT_USER\\Software", "VYR Zevarev Contract");
    }
};

TEST_F(RegistryContract, QueryReportsTypeAndSizeThenFillsABuffer) {
    platform::RegKey key = 0;
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyCurrentUser, "Software\\VYR Zevarev Contract", &key), 0);
    ASSERT_NE(key, platform::RegKey{0}) << "a created key is handed back";
    const std::uint8_t dword[4] = {0x78, 0x56, 0x34, 0x12};
    ASSERT_EQ(platform::RegValueSet(key, "Number", platform::kRegDword, dword, 4), 0);
    // Both start at a sentinel, so the checks below prove that the query wrote them.
    std::uint32_t type = 0xdeadbeef, size = 0xdeadbeef;
    // A null data pointer asks for the type and size only, and the lower-case name still finds
    // "Number".
    ASSERT_EQ(platform::RegValueQuery(key, "number", &type, nullptr, &size), 0) << "names ignore letter case";
    EXPECT_EQ(type, platform::kRegDword);
    EXPECT_EQ(size, 4u);
    std::uint8_t small[2];
    // A 2-byte buffer for a 4-byte value gives more-data, and size is set to the 4 bytes needed.
    size = sizeof small;
    EXPECT_EQ(platform::RegValueQuery(key, "Number", nullptr, small, &size), platform::kErrorMoreData);
    EXPECT_EQ(size, 4u);
    // With both data and size null, a missing name still reports file-not-found.
    EXPECT_EQ(platform::RegValueQuery(key, "Missing", &type, nullptr, nullptr), platform::kErrorFileNotFound);
    platform::RegKeyClose(key);
}

TEST_F(RegistryContract, TextValuesRoundTripThroughTheRegistryLayer) {
    struct Case {
        const char* name;
        const char* text;
        std::uint32_t type;
    } const cases[] = {{"Sz", "C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe", 1}, {"ExpandSz", "%SystemRoot%\\x", 2}};
    // Wine counts a terminating NUL that was never written, so the text reads back with it;
    // Windows reports the size written.
    const bool extraNul = contract::RunningUnderWine();
    // Each text must read back unchanged, with %SystemRoot% left unexpanded, and the queried type
    // and byte size must agree: "%SystemRoot%\x" is 14 bytes on Windows and 15 under Wine.
    for (const Case& c : cases) {
        EXPECT_EQ(vyr::RegWriteValue(kKeyPath, c.name, c.text, c.type), 0);
        std::string expected = std::string(c.text) + (extraNul ? std::string(1, '\0') : std::string());
        EXPECT_EQ(vyr::ResultText(vyr::RegReadValue(kKeyPath, c.name)), expected) << c.name;
        platform::RegKey key = 0;
        ASSERT_EQ(platform::RegKeyOpen(platform::kHkeyCurrentUser, "Software\\VYR Zevarev Contract", &key), 0);
        std::uint32_t type = 0xdeadbeef, size = 0xdeadbeef;
        EXPECT_EQ(platform::RegValueQuery(key, c.name, &type, nullptr, &size), 0);
        platform::RegKeyClose(key);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(size, expected.size()) << c.name;
    }
    // Type 4 turns the text into a number, so "13.5" reads back as 14.
    EXPECT_EQ(vyr::RegWriteValue(kKeyPath, "Dword", "13.5", 4), 0);
    EXPECT_EQ(vyr::RegReadValue(kKeyPath, "Dword"), vyr::RegResult(14));
}

TEST_F(RegistryContract, AValueLongerThanTheReadBufferReadsEmpty) {
    // RegReadValue reads into a buffer of its own; 1500 characters overflow it, and the result is
    // empty rather than cut short.
    EXPECT_EQ(vyr::RegWriteValue(kKeyPath, "Long", std::string(1500, 'x'), 1), 0);
    EXPECT_TRUE(vyr::IsEmpty(vyr::RegReadValue(kKeyPath, "Long")));
}

TEST_F(RegistryContract, DeletingValuesAndKeys) {
    ASSERT_EQ(vyr::RegWriteValue(kKeyPath + "\\Sub\\Deeper", "V", "1", 1), 0);
    EXPECT_EQ(vyr::DeleteRegValue(kKeyPath + "\\Sub\\Deeper", "V"), 0);
    // Deleting the same value twice gives file-not-found the second time.
    EXPECT_EQ(vyr::DeleteRegValue(kKeyPath + "\\Sub\\Deeper", "V"), platform::kErrorFileNotFound);
    EXPECT_NE(vyr::DeleteRegKey(kKeyPath, "Sub"), 0) << "a key that still has subkeys stays";
    EXPECT_EQ(vyr::DeleteRegKey(kKeyPath + "\\Sub", "Deeper"), 0);
    EXPECT_EQ(vyr::DeleteRegKey(kKeyPath, "Sub"), 0);
    platform::RegKey key = 0;
    EXPECT_EQ(platform::RegKeyOpen(platform::kHkeyCurrentUser, "Software\\VYR Zevarev Contract\\Sub", &key),
              platform::kErrorFileNotFound);
}

}  // namespace
