/*
 * Covers half-to-even rounding, the splitting of registry paths into root, subkey and last part,
 * and the read, write and delete helpers built on the simulated registry. Values written by the
 * helpers are read back by type, and values written straight through the platform calls show how
 * the readers treat terminators, lengths and types the helpers never write.
 */
#include <string>

#include "base/registry_access.h"
#include "base/rounding.h"
#include "platform/registry.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

using RegistryAccessTest = SimTest;
const std::string kKey = "HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\Test";

// Only exact halves go to the even neighbour, negatives included; 2.4999 and 2.5001 round as
// usual.
TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {13.5, 14}, {-0.5, 0},
                                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
    for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

// The root name matches in any letter case. The subkey is everything after the first backslash,
// trailing backslash included, and the last part is what follows the final one. A bare root gives
// an empty subkey and itself as the last part, and an unknown root such as "HKCU" gives 0 but is
// still split.
TEST(ParseRegPathTest, SplitsRootSubKeyAndLastPart) {
    struct Case {
        const char* path;
        platform::RegKey root;
        const char* subKey;
        const char* lastPart;
    } const cases[] = {
        {"HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System", platform::kHkeyCurrentUser, "SOFTWARE\\VYR Zevarev\\System", "System"},
        {"hkey_local_machine\\SOFTWARE\\Classes\\CLSID\\", platform::kHkeyLocalMachine, "SOFTWARE\\Classes\\CLSID\\", ""},
        {"HKEY_CLASSES_ROOT", platform::kHkeyClassesRoot, "", "HKEY_CLASSES_ROOT"},
        {"HKEY_DYN_DATA\\x", platform::kHkeyDynData, "x", "x"},
        {"HKCU\\Software", 0, "Software", "Software"},
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        // The "junk" seeds show that both outputs are assigned on every call, even for an empty
        // path.
        std::string subKey = "junk", lastPart = "junk";
        EXPECT_EQ(ParseRegPath(c.path, subKey, lastPart), c.root) << c.path;
        EXPECT_EQ(subKey, c.subKey) << c.path;
        EXPECT_EQ(lastPart, c.lastPart) << c.path;
    }
}

// Text comes back byte for byte, and a stored empty string reads as a string, distinct from a
// missing value or key.
TEST_F(RegistryAccessTest, ValuesRoundTripByType) {
    EXPECT_EQ(RegWriteValue(kKey, "Text", "Caf\xC3\xA9 1", 1), 0);
    EXPECT_EQ(RegWriteValue(kKey, "Expand", "%SystemRoot%\\x", 2), 0);
    EXPECT_EQ(RegWriteValue(kKey, "Empty", "", 1), 0);
    EXPECT_EQ(RegWriteValue(kKey, "Number", "-42", 4), 0);
    EXPECT_EQ(ResultText(RegReadValue(kKey, "Text")), "Caf\xC3\xA9 1");
    EXPECT_EQ(ResultText(RegReadValue(kKey, "Expand")), "%SystemRoot%\\x");
    EXPECT_EQ(RegReadValue(kKey, "Number"), RegResult(-42));
    EXPECT_EQ(RegReadValue(kKey, "Empty"), RegResult(std::string())) << "an empty string is not an absent value";
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "Missing")));
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey + "\\Nowhere", "Text")));
}

// A number given as text is rounded half-to-even before it is stored. 2147483647 fits, while
// 2147483648 and non-numeric text are refused and nothing is written.
TEST_F(RegistryAccessTest, NumbersAreRoundedHalfToEven) {
    const std::pair<const char*, int> cases[] = {{"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"7", 7}, {"2147483647", 2147483647}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(RegWriteValue(kKey, "N", text, 4), 0) << text;
        EXPECT_EQ(RegReadValue(kKey, "N"), RegResult(number)) << text;
    }
    EXPECT_NE(RegWriteValue(kKey, "Bad", "twelve", 4), 0);
    EXPECT_NE(RegWriteValue(kKey, "Big", "2147483648", 4), 0);
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "Bad")));
}

// A value stored with its terminating NUL keeps it when read, which is why IsFirstRun trims NULs.
// Text of 1024 bytes reads whole, but 1025 reads as empty. A binary value reads as text, while the
// 8-byte type-11 value reads as empty.
TEST_F(RegistryAccessTest, ForeignValuesKeepTheirTerminatorAndLongOnesReadEmpty) {
    platform::RegKey key = 0;
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyCurrentUser, "SOFTWARE\\VYR Zevarev\\Test", &key), 0);
    const std::uint8_t withNul[] = {'a', 'b', 0};
    platform::RegValueSet(key, "Terminated", platform::kRegSz, withNul, 3);
    std::string big(1025, 'x');
    platform::RegValueSet(key, "Long", platform::kRegSz, reinterpret_cast<const std::uint8_t*>(big.data()), 1025);
    platform::RegValueSet(key, "Exact", platform::kRegSz, reinterpret_cast<const std::uint8_t*>(big.data()), 1024);
    platform::RegValueSet(key, "Binary", platform::kRegBinary, reinterpret_cast<const std::uint8_t*>("bin"), 3);
    platform::RegValueSet(key, "Qword", 11, reinterpret_cast<const std::uint8_t*>("12345678"), 8);
    platform::RegKeyClose(key);

    EXPECT_EQ(RegReadValue(kKey, "Terminated"), RegResult(std::string("ab\0", 3)));
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "Long")));
    EXPECT_EQ(ResultText(RegReadValue(kKey, "Exact")), std::string(1024, 'x'));
    EXPECT_EQ(ResultText(RegReadValue(kKey, "Binary")), "bin");
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "Qword")));
}

// Both an unknown root and a write type other than the ones handled return 0, yet nothing is
// created or stored.
TEST_F(RegistryAccessTest, UnknownRootsTouchNothing) {
    EXPECT_EQ(RegWriteValue("HKCU\\SOFTWARE\\VYR Zevarev\\Test", "X", "1", 1), 0);
    EXPECT_TRUE(IsEmpty(RegReadValue("HKCU\\SOFTWARE\\VYR Zevarev\\Test", "X")));
    platform::RegKey key = 0;
    EXPECT_NE(platform::RegKeyOpen(platform::kHkeyCurrentUser, "SOFTWARE\\VYR Zevarev\\Test", &key), 0);
    EXPECT_EQ(DeleteRegValue("HKCU\\x", "X"), 0);
    EXPECT_EQ(DeleteRegKey("HKCU\\x", "y"), 0);
    EXPECT_EQ(RegWriteValue(kKey, "X", "1", 3), 0) << "other types write nothing";
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "X")));
}

// Deleting a value that is already gone returns nonzero. A key with subkeys is refused, so keys
// are removed deepest first, and a key directly under a root can be deleted too.
TEST_F(RegistryAccessTest, DeletingValuesAndKeys) {
    RegWriteValue(kKey, "Gone", "1", 1);
    EXPECT_EQ(DeleteRegValue(kKey, "Gone"), 0);
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey, "Gone")));
    EXPECT_NE(DeleteRegValue(kKey, "Gone"), 0);

    RegWriteValue(kKey + "\\Child\\Grandchild", "V", "1", 1);
    EXPECT_NE(DeleteRegKey(kKey, "Child"), 0) << "a key with subkeys stays";
    EXPECT_EQ(DeleteRegKey(kKey + "\\Child", "Grandchild"), 0);
    EXPECT_EQ(DeleteRegKey(kKey, "Child"), 0);
    EXPECT_TRUE(IsEmpty(RegReadValue(kKey + "\\Child", "V")));

    RegWriteValue("HKEY_CURRENT_USER\\TopLevel", "V", "1", 1);
    EXPECT_EQ(DeleteRegKey("HKEY_CURRENT_USER", "TopLevel"), 0) << "a subkey directly under the root";
    EXPECT_TRUE(IsEmpty(RegReadValue("HKEY_CURRENT_USER\\TopLevel", "V")));
}

}  // namespace
