/*
 * Runs the whole program in the simulated machine through Main and checks the files it leaves in
 * the per-user data folder. Settings go to VYRCfg.cfg and items to VYRMenu.cfg, each with a .bak
 * copy. State carries between Main calls through the simulated file system and registry, so a
 * second call reads what the first wrote. The offset kItem4Title and the menu size 1,338,885
 * follow the item file layout tested in item_file_test.cpp.
 */
#include <string>

#include "base/registry_access.h"
#include "installation_values.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_file.h"

using namespace vyr;

namespace {

const std::string kData = "C:\\Documents and Settings\\User\\Application Data\\Quenmar\\VYR Zevarev\\";
const std::string kSystemKey = "HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System";
// Offset of item 4's 128-byte title in VYRMenu.cfg. It is 4114 bytes for slot 3's member list,
// plus 33 lists of 162 bytes for slots 4 to 36, plus four items of 1297 bytes, plus 272 bytes into
// the item.
constexpr std::size_t kItem4Title = 4114 + 33 * 162 + 4 * 1297 + 272;

class StoredFilesTest : public ProgramTest {};

TEST_F(StoredFilesTest, EveryStartWritesTheInstallationValuesAndEveryExitBothFiles) {
    sim::SetProgramVersion({1, 2, 3});
    ASSERT_EQ(Main(), 0);
    ExpectInstallationValues("1.2.3", "3");
    for (const char* name : {"VYRCfg.cfg", "VYRCfg.cfg.bak"}) EXPECT_EQ(sim::ReadFile(kData + name)->size(), 564u);
    // 1,338,885 is the whole item file: 9460 bytes of member lists plus 1025 items of 1297 bytes.
    for (const char* name : {"VYRMenu.cfg", "VYRMenu.cfg.bak"}) EXPECT_EQ(sim::ReadFile(kData + name)->size(), 1'338'885u);
    EXPECT_TRUE(sim::MessageBoxes().empty());
}

TEST_F(StoredFilesTest, ASecondStartReadsWhatTheFirstLeft) {
    ASSERT_EQ(Main(), 0);
    std::string settings = *sim::ReadFile(kData + "VYRCfg.cfg");
    settings[0] = 32;  // the ring's icon size
    sim::WriteFile(kData + "VYRCfg.cfg", settings);
    std::string items = *sim::ReadFile(kData + "VYRMenu.cfg");
    // The title is padded to the 128-byte width with spaces, as the program writes texts, so the
    // load trims it back to Editor.
    items.replace(kItem4Title, 128, "Editor" + std::string(122, ' '));
    sim::WriteFile(kData + "VYRMenu.cfg", items);

    ASSERT_EQ(Main(), 0);
    EXPECT_EQ(NormalIconSize, 32);
    EXPECT_EQ(Items[4].Title.Get(), "Editor");
    EXPECT_EQ(sim::ReadFile(kData + "VYRCfg.cfg")->at(0), 32) << "and saved it again on exit";
    EXPECT_EQ(sim::ReadFile(kData + "VYRMenu.cfg")->substr(kItem4Title, 6), "Editor");
}

TEST_F(StoredFilesTest, TheFirstStartAfterAnInstallationForgetsWhatWasStored) {
    ASSERT_EQ(Main(), 0);
    std::string settings = *sim::ReadFile(kData + "VYRCfg.cfg");
    settings[0] = 32;
    // Both the file and its copy carry the changed size, so a fallback to the copy cannot explain
    // the 48 expected after the next start.
    for (const char* name : {"VYRCfg.cfg", "VYRCfg.cfg.bak"}) sim::WriteFile(kData + name, settings);
    for (const char* name : {"old.png", "User Icon.ico", "note.txt"}) sim::WriteFile(kData + "VyrIcons\\" + name, "x");
    // With FirstRun set to 0, the next start resets the stored settings, deletes only the .png
    // files in VyrIcons and sets FirstRun to 1, as the expectations below show.
    RegWriteValue(kSystemKey, "FirstRun", "0", platform::kRegSz);

    ASSERT_EQ(Main(), 0);
    EXPECT_EQ(NormalIconSize, 48);
    EXPECT_EQ(sim::ReadFile(kData + "VYRCfg.cfg")->at(0), 48);
    EXPECT_FALSE(sim::Exists(kData + "VyrIcons\\old.png"));
    EXPECT_TRUE(sim::Exists(kData + "VyrIcons\\User Icon.ico"));
    EXPECT_TRUE(sim::Exists(kData + "VyrIcons\\note.txt"));
    EXPECT_EQ(ResultText(RegReadValue(kSystemKey, "FirstRun")), "1");

    sim::WriteFile(kData + "VyrIcons\\new.png", "x");
    ASSERT_EQ(Main(), 0);
    EXPECT_TRUE(sim::Exists(kData + "VyrIcons\\new.png")) << "only the one start after the mark";
}

}  // namespace
