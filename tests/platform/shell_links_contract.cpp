/*
 * Checks that a shortcut saved by the test helper reads back the same through the three readers:
 * the folder-object link, the script shortcut object and vyr::ReadShortcut. Each test makes a
 * scratch program, icon file and work folder in SetUp, and Link() describes one shortcut to them,
 * with icon index 4, show command 7 and quoted arguments. Under Wine the tests expect the smaller
 * results described above and stop early. Further tests cover non-shortcut files, internet
 * shortcuts and installer-advertised lookups.
 */
#include "contract.h"
#include "items/shortcut_info.h"
#include "platform/shell_links.h"
#include "shortcut_maker.h"

namespace {

// Wine's automation objects read shortcuts only in part: the folder objects' link gives its Path
// and nothing else; "WScript.Shell" makes shortcut objects that never load the file, stub
// TargetPath and Description, accept any file name and treat ".url" files as shell links. The
// program then knows a shortcut's target but not its icon or arguments.
bool WineAutomationFallsShort() { return contract::RunningUnderWine(); }

class ShellLinksContract : public ::testing::Test {
protected:
    contract::ScratchFolder scratch;
    std::string program, icons, work;
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        program = scratch.path() + "program.exe";
        icons = scratch.path() + "icons.dll";
        work = scratch.path() + "work";
        ASSERT_TRUE(platform::WriteWholeFile(program, "MZ"));
        ASSERT_TRUE(platform::WriteWholeFile(icons, "MZ"));
        ASSERT_TRUE(platform::MakeFolder(work));
    }
    // The arguments carry a quoted pair with a space, so they test that quoting is kept as
    // written.
    contract::LinkToMake Link() const { return {program, "/open \"a b\"", work, icons, 4, 7, "A contract shortcut"}; }
};

TEST_F(ShellLinksContract, AShortcutSavedByTheShellReadsBack) {
    const std::string path = scratch.path() + "Program.lnk";
    ASSERT_TRUE(contract::MakeShortcut(path, Link()));
    auto link = platform::ReadFolderLink(scratch.path(), "Program.lnk");
    auto script = platform::ReadScriptShortcut(path);
    ASSERT_TRUE(link);
    ASSERT_TRUE(script);
    EXPECT_EQ(link->path, program);
    vyr::ShortcutValues values;
    EXPECT_TRUE(vyr::ReadShortcut(path, values));
    EXPECT_EQ(values.Target, program);

    // Under Wine every optional field of the folder link is empty, and only the target survives
    // the shared reader.
    if (WineAutomationFallsShort()) {
        EXPECT_FALSE(link->iconFile || link->iconIndex || link->arguments || link->workingDirectory ||
                     link->showCommand || link->description);
        EXPECT_FALSE(script->targetPath);
        EXPECT_EQ(script->arguments, "") << "the file is not loaded";
        EXPECT_EQ(values.IconFile, "");
        return;
    }
    EXPECT_EQ(link->iconFile, icons);
    EXPECT_EQ(link->iconIndex, 4);
    EXPECT_EQ(link->arguments, "/open \"a b\"");
    EXPECT_EQ(link->workingDirectory, work);
    EXPECT_EQ(link->showCommand, 7);
    EXPECT_EQ(link->description, "A contract shortcut");

    EXPECT_EQ(script->targetPath, program);
    // The script object gives icon file and index as one text, joined by a comma.
    EXPECT_EQ(script->iconLocation, icons + ",4");
    EXPECT_EQ(script->arguments, "/open \"a b\"");
    EXPECT_EQ(script->workingDirectory, work);
    EXPECT_EQ(script->windowStyle, 7);
    EXPECT_EQ(script->description, "A contract shortcut");

    EXPECT_EQ(values.IconFile, icons);
    EXPECT_EQ(values.IconIndex, 4);
    EXPECT_EQ(values.Arguments, "/open \"a b\"");
    EXPECT_EQ(values.WorkingDirectory, work);
}

TEST_F(ShellLinksContract, WhatIsNotAShortcutReadsAsNothingOrAsAnEmptyOne) {
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "notes.txt", "text"));
    EXPECT_FALSE(platform::ReadFolderLink(scratch.path(), "notes.txt"));
    EXPECT_FALSE(platform::ReadFolderLink(scratch.path(), "missing.lnk"));
    // On Windows a .txt name gives no shortcut object; under Wine it gives one, so the expected
    // result follows the Wine flag.
    EXPECT_EQ(platform::ReadScriptShortcut(scratch.path() + "notes.txt").has_value(), WineAutomationFallsShort())
        << "only names ending in .lnk or .url make shortcut objects";

    vyr::ShortcutValues values;
    // A failed read leaves every field empty or zero.
    EXPECT_FALSE(vyr::ReadShortcut(scratch.path() + "missing.lnk", values));
    EXPECT_EQ(values.Target, "");
    EXPECT_EQ(values.IconFile, "");
    EXPECT_EQ(values.IconIndex, 0);
    EXPECT_EQ(values.Arguments, "");
}

TEST_F(ShellLinksContract, AnInternetShortcutHasATargetOnly) {
    const std::string path = scratch.path() + "Home.url";
    ASSERT_TRUE(contract::MakeInternetShortcut(path, "http://example.com/"));
    EXPECT_FALSE(platform::ReadFolderLink(scratch.path(), "Home.url"));
    auto script = platform::ReadScriptShortcut(path);
    ASSERT_TRUE(script);
    if (WineAutomationFallsShort()) {
        EXPECT_FALSE(script->targetPath);
        // Under Wine the .url object has icon location and arguments but no target, the reverse of
        // Windows.
        EXPECT_TRUE(script->iconLocation && script->arguments);
        return;
    }
    EXPECT_EQ(script->targetPath, "http://example.com/");
    EXPECT_FALSE(script->iconLocation);
    EXPECT_FALSE(script->arguments);
}

TEST_F(ShellLinksContract, AnOrdinaryShortcutIsNotAdvertised) {
    const std::string path = scratch.path() + "Program.lnk";
    ASSERT_TRUE(contract::MakeShortcut(path, Link()));
    platform::AdvertisedShortcut advertised;
    // A plain shortcut is not advertised, so the lookup returns nonzero and the vyr wrapper gives
    // an empty text.
    EXPECT_NE(platform::MsiShortcutTarget(path, advertised), 0);
    EXPECT_EQ(vyr::GetMsiShortcutTarget(path), "");
    // The junk text shows that an unknown install state clears the output path.
    std::string installed = "junk";
    EXPECT_EQ(platform::MsiComponentPath("{00000000-1111-2222-3333-444444444444}",
                                         "{55555555-6666-7777-8888-999999999999}", installed),
              platform::kInstallStateUnknown);
    EXPECT_EQ(installed, "");
}

}  // namespace
