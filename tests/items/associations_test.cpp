/*
 * Tests how a file extension or a URL scheme is traced through simulated HKEY_CLASSES_ROOT entries
 * to an icon file and index, or to the program of a default client. Each test writes registry
 * values into the simulated registry that SimTest provides, then calls LookUpAssociatedIcon or
 * GetDefaultClient and checks the result. The fixture sets SystemRoot so that %SystemRoot% in a
 * stored value expands to C:\WINDOWS, as the expected paths require.
 */
#include "items/associations.h"

#include "base/registry_access.h"
#include "platform/registry.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

namespace {

using vyr::GetDefaultClient;
using vyr::LookUpAssociatedIcon;

const std::string kClasses = "HKEY_CLASSES_ROOT\\";
const std::string kEditor = "C:\\Program Files\\Editor\\editor.exe";

// Writes the key's default value, the one with an empty name, which is where each class entry
// below keeps its data.
void SetDefault(const std::string& key, const std::string& value) { vyr::RegWriteValue(key, "", value, 1); }

class Associations : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sim::SetEnv("SystemRoot", "C:\\WINDOWS");
        // Puts files at the paths that the registered icons and commands name.
        sim::WriteFile("C:\\WINDOWS\\system32\\shell32.dll", "MZ");
        sim::WriteFile(kEditor, "MZ");
        sim::WriteFile("C:\\Icons\\doc.ico", "icon");
    }
};

// Each extension exercises one step of the order. .clsdoc has icons on both its CLSID and its
// ProgID, and the CLSID's is expected. .txt falls through to the ProgID's icon. .ed falls through
// to the program of its open command. .ico has an icon with no index.
TEST_F(Associations, DocumentIconsComeFromTheClassThenTheProgramIdThenTheOpenCommand) {
    SetDefault(kClasses + ".clsdoc", "Clsdoc.Document");
    SetDefault(kClasses + "Clsdoc.Document\\CLSID", "{AAAAAAAA-0000-0000-0000-000000000001}");
    SetDefault(kClasses + "CLSID\\{AAAAAAAA-0000-0000-0000-000000000001}\\DefaultIcon",
               "%SystemRoot%\\system32\\shell32.dll,-154");
    SetDefault(kClasses + "Clsdoc.Document\\DefaultIcon", "C:\\Icons\\doc.ico,1");  // the class wins

    SetDefault(kClasses + ".txt", "txtfile");
    // This CLSID has no DefaultIcon key, so the lookup must go on to the ProgID's own DefaultIcon.
    SetDefault(kClasses + "txtfile\\CLSID", "{AAAAAAAA-0000-0000-0000-000000000002}");  // no icon there
    // The quotes and the spaces around the comma are expected to be stripped, giving kEditor and
    // index 2.
    SetDefault(kClasses + "txtfile\\DefaultIcon", "\"C:\\Program Files\\Editor\\editor.exe\" , 2");

    SetDefault(kClasses + ".ed", "EdFile");
    // Only the quoted program before the arguments is taken as the icon file, with index 0.
    SetDefault(kClasses + "EdFile\\shell\\open\\command", "\"C:\\Program Files\\Editor\\editor.exe\" \"%1\"");

    SetDefault(kClasses + ".ico", "icofile");
    SetDefault(kClasses + "icofile\\DefaultIcon", "C:\\Icons\\doc.ico");

    // BareFile has no icon, CLSID or command, so like an unknown extension it must leave both
    // outputs as they were.
    SetDefault(kClasses + ".bare", "BareFile");
    struct Case {
        const char* extension;
        std::string iconFile;
        std::int32_t iconIndex;
    } const cases[] = {
        {".clsdoc", "C:\\WINDOWS\\system32\\shell32.dll", -154},
        {".txt", kEditor, 2},
        {".ed", kEditor, 0},
        {".ico", "C:\\Icons\\doc.ico", 0},  // no index: the file itself
        {".bare", "untouched", 99},
        {".unknown", "untouched", 99},
    };
    for (const Case& c : cases) {
        // Sentinel values show whether the lookup wrote its outputs at all.
        std::string iconFile = "untouched";
        std::int32_t iconIndex = 99;
        LookUpAssociatedIcon(c.extension, iconFile, iconIndex);
        EXPECT_EQ(iconFile, c.iconFile) << c.extension;
        EXPECT_EQ(iconIndex, c.iconIndex) << c.extension;
    }
}

TEST_F(Associations, ValuesWrittenByOtherProgramsWithTheirNulReadTheSame) {
    platform::RegKey key = 0;
    // Raw writes store the size from sizeof, which counts the terminating NUL. The lookup must
    // drop that NUL so that the ProgID reads as "nulfile" and the index parses as 3. The icon is
    // stored as an expandable string, and its %SystemRoot% must still expand.
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyClassesRoot, ".nul", &key), 0);
    const char progId[] = "nulfile";  // with its terminating NUL, as the system's own tools store it
    platform::RegValueSet(key, "", platform::kRegSz, reinterpret_cast<const std::uint8_t*>(progId), sizeof progId);
    platform::RegKeyClose(key);
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyClassesRoot, "nulfile\\DefaultIcon", &key), 0);
    const char icon[] = "%SystemRoot%\\system32\\shell32.dll,3";
    platform::RegValueSet(key, "", platform::kRegExpandSz, reinterpret_cast<const std::uint8_t*>(icon), sizeof icon);
    platform::RegKeyClose(key);
    std::string iconFile;
    std::int32_t iconIndex = 0;
    LookUpAssociatedIcon(".nul", iconFile, iconIndex);
    EXPECT_EQ(iconFile, "C:\\WINDOWS\\system32\\shell32.dll");
    EXPECT_EQ(iconIndex, 3);
}

// For http, the UserChoice Progid is consulted before the scheme's own command, and only the
// program part of a command is returned. For mailto, an unquoted command is cut at its first space
// and keeps its letter case.
TEST_F(Associations, DefaultClientsComeFromTheUserChoiceThenTheScheme) {
    const std::string choice = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\";
    vyr::RegWriteValue(choice + "http\\UserChoice", "Progid", "BrowserURL", 1);
    SetDefault(kClasses + "BrowserURL\\shell\\open\\command",
               "\"C:\\Program Files\\Browser\\browser.exe\" -osint -url \"%1\"");
    SetDefault(kClasses + "http\\shell\\open\\command", "\"C:\\Old\\old.exe\" %1");
    SetDefault(kClasses + "mailto\\shell\\open\\command", "C:\\PROGRA~1\\Mail\\mail.EXE /mailurl:%1");
    EXPECT_EQ(GetDefaultClient(vyr::kDefaultBrowser), "C:\\Program Files\\Browser\\browser.exe")
        << "returned whether or not the file exists";
    EXPECT_EQ(GetDefaultClient(vyr::kDefaultMailer), "C:\\PROGRA~1\\Mail\\mail.EXE");

    // A Progid with no open command sends the browser lookup back to the http scheme's command.
    vyr::RegWriteValue(choice + "http\\UserChoice", "Progid", "Unregistered", 1);
    EXPECT_EQ(GetDefaultClient(vyr::kDefaultBrowser), "C:\\Old\\old.exe");

    // A command whose first word names no file comes back whole and upper-cased. Once the command
    // value is deleted, the result is empty.
    SetDefault(kClasses + "mailto\\shell\\open\\command", "rundll32 mapi.dll,Send");
    EXPECT_EQ(GetDefaultClient(vyr::kDefaultMailer), "RUNDLL32 MAPI.DLL,SEND") << "no program file: the upper-case command";
    vyr::DeleteRegValue(kClasses + "mailto\\shell\\open\\command", "");
    EXPECT_EQ(GetDefaultClient(vyr::kDefaultMailer), "");
}

}  // namespace
