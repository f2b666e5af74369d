#include "shell/system_actions.h"

#include <string>

#include "base/registry_access.h"
#include "platform/sim/sim.h"
#include "platform/system.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

const std::string kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::string kProgram = "C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe";

using SystemActionsTest = SimTest;

TEST_F(SystemActionsTest, TheRunEntryIsPutInPlaceOrTakenAwayOnlyWhenItIsOurs) {
    struct Case {
        const char* stored;  // nullptr: no value
        bool enable;
        int result;
        const char* after;
    } const cases[] = {
        {nullptr, true, 1, kProgram.c_str()},
        {"C:\\Other\\other.exe", true, 1, kProgram.c_str()},
        {nullptr, false, 0, nullptr},
        {"C:\\Other\\other.exe", false, 0, "C:\\Other\\other.exe"},
        {kProgram.c_str(), false, 0, nullptr},
        {kProgram.c_str(), true, 1, kProgram.c_str()},
    };
    for (const Case& c : cases) {
        DeleteRegValue(kRunKey, "VYR Zevarev");
        if (c.stored) RegWriteValue(kRunKey, "VYR Zevarev", c.stored, platform::kRegSz);
        EXPECT_EQ(SetAutoRun(c.enable), c.result) << (c.stored ? c.stored : "none") << " " << c.enable;
        RegResult after = RegReadValue(kRunKey, "VYR Zevarev");
        if (c.after)
            EXPECT_EQ(ResultText(after), c.after);
        else
            EXPECT_TRUE(IsEmpty(after));
    }
}

TEST_F(SystemActionsTest, AnEntryWrittenByAnotherProgramWithItsNulStillCounts) {
    platform::RegKey key = 0;
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyCurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", &key), 0);
    std::string data = kProgram + '\0';
    platform::RegValueSet(key, "VYR Zevarev", platform::kRegSz, reinterpret_cast<const std::uint8_t*>(data.data()),
                          static_cast<std::uint32_t>(data.size()));
    platform::RegKeyClose(key);
    EXPECT_EQ(SetAutoRun(true), 1);
    EXPECT_EQ(ResultText(RegReadValue(kRunKey, "VYR Zevarev")), data) << "already in place: not written again";
}

}  // namespace
