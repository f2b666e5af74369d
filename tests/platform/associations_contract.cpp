#include "base/registry_access.h"
#include "base/text.h"
#include "contract.h"
#include "items/associations.h"

namespace {

const std::string kClasses = "HKEY_CLASSES_ROOT\\";
const std::string kMachineClasses = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\";
const std::string kUserChoice =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";

// Removes a key path's keys from the deepest up, as far as `stop` (kept).
void RemoveKeys(const std::string& stop, const std::string& relative) {
    std::string path = relative;
    while (!path.empty()) {
        std::size_t slash = path.rfind('\\');
        std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
        vyr::DeleteRegKey(parent.empty() ? stop.substr(0, stop.size() - 1) : stop + parent, path.substr(slash + 1));
        path = parent;
    }
}

class AssociationsContract : public ::testing::Test {
protected:
    // The user's own browser choice, put back afterwards.
    vyr::RegResult savedChoice = vyr::RegReadValue(kUserChoice, "Progid");

    void TearDown() override {
        if (!vyr::IsEmpty(savedChoice))
            vyr::RegWriteValue(kUserChoice, "Progid", vyr::TrimNull(vyr::ResultText(savedChoice)), 1);
        else
            vyr::DeleteRegValue(kUserChoice, "Progid");
        RemoveKeys(kClasses, ".vyrcontract");
        RemoveKeys(kClasses, "VYRContract.Document\\DefaultIcon");
        RemoveKeys(kClasses, "VYRContract.URL\\shell\\open\\command");
        RemoveKeys(kMachineClasses, ".vyrmachine");
    }
};

TEST_F(AssociationsContract, TheClassesRootShowsTheMachineClasses) {
    ASSERT_EQ(vyr::RegWriteValue(kMachineClasses + ".vyrmachine", "", "VYRContract.Document", 1), 0);
    // Through TrimNull, as every association read: Wine's extra NUL is pinned by the registry contract.
    EXPECT_EQ(vyr::TrimNull(vyr::ResultText(vyr::RegReadValue(kClasses + ".vyrmachine", ""))), "VYRContract.Document");
}

TEST_F(AssociationsContract, ADocumentIconNamedThroughTheEnvironment) {
    contract::ScratchFolder scratch;
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "icons.dll", "MZ"));
    // The scratch folder lies in the temporary folder, so the icon is named through %TEMP%.
    std::string temp = platform::EnvironmentVariable("TEMP");
    ASSERT_EQ(scratch.path().compare(0, temp.size(), temp), 0);
    std::string iconText = "%TEMP%" + scratch.path().substr(temp.size()) + "icons.dll,-154";
    ASSERT_EQ(vyr::RegWriteValue(kClasses + ".vyrcontract", "", "VYRContract.Document", 1), 0);
    ASSERT_EQ(vyr::RegWriteValue(kClasses + "VYRContract.Document\\DefaultIcon", "", iconText, 2), 0);
    std::string iconFile = "garbage";
    auto iconIndex = static_cast<std::int32_t>(0xdeadbeef);
    vyr::LookUpAssociatedIcon(".vyrcontract", iconFile, iconIndex);
    EXPECT_EQ(iconFile, scratch.path() + "icons.dll");
    EXPECT_EQ(iconIndex, -154);
}

TEST_F(AssociationsContract, TheUsersBrowserChoiceNamesItsOpenCommand) {
    // Newer systems guard the choice against programs; there is nothing to check then.
    if (vyr::RegWriteValue(kUserChoice, "Progid", "VYRContract.URL", 1) != 0) GTEST_SKIP() << "the choice is guarded";
    ASSERT_EQ(vyr::RegWriteValue(kClasses + "VYRContract.URL\\shell\\open\\command", "",
                                 "\"C:\\Program Files\\VYR Contract\\browser.exe\" -url \"%1\"", 1),
              0);
    EXPECT_EQ(vyr::GetDefaultClient(vyr::kDefaultBrowser), "C:\\Program Files\\VYR Contract\\browser.exe");
}

}  // namespace
