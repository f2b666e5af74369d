/*
 * Checks DisplayNameFromPath. Surrounding spaces are trimmed, and .lnk and .exe endings in any
 * letter case are dropped only for paths that are not folders. Trailing backslashes are removed,
 * and a drive root keeps its letter and colon.
 */
#include "items/display_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayNameFromPath, ShortcutsAndProgramsLoseTheirExtensionOtherNamesStayWhole) {
    struct Case {
        const char* path;
        bool folder;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Links\\Notepad.lnk", false, "Notepad"},
        {"C:\\Windows\\calc.EXE", false, "calc"},
        {"  C:\\Docs\\Report.doc  ", false, "Report.doc"},
        {"C:\\Links\\Home.url", false, "Home.url"},
        {"C:\\Tools\\Old.exe", true, "Old.exe"},  // a folder keeps its whole name
        {"setup.exe", false, "setup"},
        {"C:\\Docs\\", true, "Docs"},
        {"C:\\Docs\\\\", true, "Docs"},
        {"E:\\", true, "E:"},
    };
    for (const Case& c : cases) EXPECT_EQ(vyr::DisplayNameFromPath(c.path, c.folder), c.name) << c.path;
}

}  // namespace
