/*
 * Tests reading shortcuts through the simulated shell. It checks ReadShortcut filling a
 * ShortcutValues, LoadShortcutInfo filling the global ShortcutInfo record and following a chain
 * one level, and advertised installer shortcuts. It also covers internet shortcuts, missing files,
 * FolderOfPath, and the Windows folder spelled three ways. SetUp writes the editor and an icon
 * library whose folder name has a comma in it, and sets ProgramFiles so a target written with that
 * variable can be expanded.
 */
#include "items/shortcut_info.h"

#include "platform/shell_links.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

namespace {

using vyr::LoadShortcutInfo;
using vyr::ShortcutInfo;

const std::string kLinks = "C:\\Documents and Settings\\User\\Desktop\\";
const std::string kEditor = "C:\\Program Files\\Editor\\editor.exe";

class Shortcuts : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sim::WriteFile(kEditor, "MZ");
        sim::WriteFile("C:\\Icons\\a,b\\set.dll", "MZ");
        sim::SetEnv("ProgramFiles", "C:\\Program Files");
    }
};

TEST_F(Shortcuts, BothAutomationWaysReadTheSameValues) {
    // The fields are, in order, target, arguments, working folder, icon file, icon index, window
    // style and description, matching the comparisons below.
    sim::Shortcut link{"%ProgramFiles%\\Editor\\editor.exe", "/new \"x y\"", "C:\\Work", "C:\\Icons\\a,b\\set.dll", -7, 3,
                       "Edits text"};
    sim::SetShortcut(kLinks + "Editor.lnk", link);
    // Each pass switches the shell's folder-object path on or off, and both passes must read the
    // same values.
    for (bool folderObjects : {true, false}) {
        sim::SetFolderObjectsAvailable(folderObjects);
        vyr::ShortcutValues values;
        EXPECT_TRUE(vyr::ReadShortcut(kLinks + "Editor.lnk", values));
        EXPECT_EQ(values.Target, kEditor) << "normalised";
        EXPECT_EQ(values.Arguments, "/new \"x y\"");
        EXPECT_EQ(values.WorkingDirectory, "C:\\Work");
        EXPECT_EQ(values.IconFile, "C:\\Icons\\a,b\\set.dll") << "the index follows the last comma";
        EXPECT_EQ(values.IconIndex, -7);
        EXPECT_EQ(values.WindowStyle, 3);
        EXPECT_EQ(values.Description, "Edits text");
    }
}

TEST_F(Shortcuts, FalseWhenNeitherTargetNorIconExists) {
    sim::SetShortcut(kLinks + "Gone.lnk", {"C:\\Gone\\gone.exe", "", "", "", 0, 1, ""});
    vyr::ShortcutValues values;
    EXPECT_FALSE(vyr::ReadShortcut(kLinks + "Gone.lnk", values));
    // The result is false, yet the target is still filled in with the path that does not exist.
    EXPECT_EQ(values.Target, "C:\\Gone\\gone.exe");
    sim::WriteFile(kLinks + "NotALink.txt", "text");
    values.Target = "kept";
    EXPECT_FALSE(vyr::ReadShortcut(kLinks + "NotALink.txt", values));
    EXPECT_EQ(values.Target, "kept") << "neither way reads the file, so nothing is replaced";
}

TEST_F(Shortcuts, ChainsAreFollowedOneLevel) {
    sim::SetShortcut(kLinks + "C.lnk", {kEditor, "from C", "", "", 0, 1, ""});
    // B points at C, and A points at B, forming a chain of two shortcuts.
    sim::SetShortcut(kLinks + "B.lnk", {kLinks + "C.lnk", "from B", "", "", 0, 1, ""});
    sim::SetShortcut(kLinks + "A.lnk", {kLinks + "B.lnk", "from A", "", "", 0, 1, ""});
    sim::SetShortcut(kLinks + "ToMissing.lnk", {kLinks + "Missing.lnk", "from ToMissing", "", "", 0, 1, ""});
    struct Case {
        std::string shortcut, target, arguments;
    } const cases[] = {
        {kLinks + "C.lnk", kEditor, "from C"},
        {kLinks + "B.lnk", kEditor, "from C"},
        {kLinks + "A.lnk", kLinks + "C.lnk", "from B"},
        {kLinks + "ToMissing.lnk", "", ""},  // the missing shortcut reads as an empty one
    };
    for (const Case& c : cases) {
        LoadShortcutInfo(c.shortcut);
        EXPECT_EQ(ShortcutInfo.Path.Get(), c.shortcut);
        EXPECT_EQ(ShortcutInfo.Target.Get(), c.target) << c.shortcut;
        EXPECT_EQ(ShortcutInfo.Arguments.Get(), c.arguments) << c.shortcut;
    }
}

TEST_F(Shortcuts, AdvertisedShortcutsResolveToTheInstalledFileOnlyWhenInstalledLocally) {
    const std::string link = kLinks + "Suite.lnk";
    const std::string product = "{11111111-2222-3333-4444-555555555555}";
    const std::string component = "{66666666-7777-8888-9999-AAAAAAAAAAAA}";
    const std::string installed = "C:\\Program Files\\Suite\\suite.exe";
    sim::WriteFile(installed, "MZ");
    // The link's own target is a file under the installer cache folder with its own arguments.
    // These are what remain whenever the product is not installed locally.
    sim::SetShortcut(link, {"C:\\WINDOWS\\Installer\\{1111}\\suite_icon.exe", "/from-link", "", "", 0, 1, ""});
    struct Case {
        int state;
        std::string target, iconFile, arguments;
    } const cases[] = {
        {platform::kInstallStateLocal, installed, installed, ""},
        {platform::kInstallStateAbsent, "C:\\WINDOWS\\Installer\\{1111}\\suite_icon.exe", "", "/from-link"},
        {1, "C:\\WINDOWS\\Installer\\{1111}\\suite_icon.exe", "", "/from-link"},  // advertised only
    };
    for (const Case& c : cases) {
        sim::SetAdvertisedShortcut(link, product, component, c.state, installed);
        // Only the local install state yields the installed file. In that case the icon becomes
        // the installed file and the link's arguments are dropped.
        EXPECT_EQ(vyr::GetMsiShortcutTarget(link), c.state == platform::kInstallStateLocal ? installed : "");
        LoadShortcutInfo(link);
        EXPECT_EQ(ShortcutInfo.Target.Get(), c.target) << c.state;
        EXPECT_EQ(ShortcutInfo.IconFile.Get(), c.iconFile) << c.state;
        EXPECT_EQ(ShortcutInfo.Arguments.Get(), c.arguments) << c.state;
    }
    EXPECT_EQ(vyr::GetMsiShortcutTarget(kLinks + "Other.lnk"), "");
}

TEST_F(Shortcuts, InternetShortcutsGiveTheirAddressAndNothingElse) {
    sim::SetInternetShortcut(kLinks + "Home.url", "http://example.com/start");
    LoadShortcutInfo(kLinks + "Home.url");
    EXPECT_EQ(ShortcutInfo.Target.Get(), "http://example.com/start");
    EXPECT_EQ(ShortcutInfo.IconFile.Get(), "");
    EXPECT_EQ(ShortcutInfo.Arguments.Get(), "");
}

TEST_F(Shortcuts, AMissingFileLeavesAClearedRecordWithItsPath) {
    sim::SetShortcut(kLinks + "Editor.lnk", {kEditor, "-a", "C:\\Work", kEditor, 2, 3, ""});
    LoadShortcutInfo(kLinks + "Editor.lnk");
    ASSERT_EQ(ShortcutInfo.IconIndex, 2);
    // The quoted path is expected to be stored without its quotes. Since the previous load left
    // IconIndex at 2, matching the blank record shows that old values were cleared.
    LoadShortcutInfo("\"C:\\Nowhere\\Gone.lnk\"");
    vyr::ShortcutInfoRecord expected = vyr::BlankShortcutInfo;
    expected.Path.Set("C:\\Nowhere\\Gone.lnk");
    EXPECT_TRUE(ShortcutInfo == expected);
}

TEST(FolderOfPath, KeepsEverythingUpToTheLastBackslash) {
    // Surrounding spaces are trimmed before the folder is cut. A name without a backslash, or an
    // empty one, gives "".
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Editor\\editor.exe", "C:\\Program Files\\Editor\\"},
        {"  C:\\Data\\  ", "C:\\Data\\"},
        {"C:\\", "C:\\"},
        {"editor.exe", ""},
        {"", ""},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(vyr::FolderOfPath(path), folder) << path;
}

// Shortcuts into the Windows folder, as XP, later Windows and Wine spell it.
class ShortcutsIntoWindows : public Shortcuts, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShortcutsIntoWindows, TargetsAndIconsThereReadWhole) {
    const std::string windows = GetParam();
    // SetUpFolders is called again after the Windows folder changes, so that %SystemRoot% expands
    // to the spelling under test.
    sim::SetWindowsFolder(windows);
    vyr::SetUpFolders();
    sim::WriteFile(windows + "\\notepad.exe", "MZ");
    sim::WriteFile(windows + "\\system32\\shell32.dll", "MZ");
    sim::SetShortcut(kLinks + "Notes.lnk", {windows + "\\notepad.exe", "", "", "%SystemRoot%\\system32\\shell32.dll", 3, 1, ""});
    vyr::ShortcutValues values;
    EXPECT_TRUE(vyr::ReadShortcut(kLinks + "Notes.lnk", values));
    // Both paths are expected to keep the Windows folder exactly as spelled, with its case
    // unchanged.
    EXPECT_EQ(values.Target, windows + "\\notepad.exe");
    EXPECT_EQ(values.IconFile, windows + "\\system32\\shell32.dll");
    LoadShortcutInfo(kLinks + "Notes.lnk");
    EXPECT_EQ(ShortcutInfo.Target.Get(), windows + "\\notepad.exe");
}

INSTANTIATE_TEST_SUITE_P(WindowsFolders, ShortcutsIntoWindows, ::testing::Values("C:\\WINDOWS", "C:\\Windows", "C:\\windows"));

}  // namespace
