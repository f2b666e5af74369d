/*
 * Fills the about box with the product name, its version and the system description, opens the
 * maker's site or mail link when either link label is clicked, and underlines whichever link the
 * pointer is over.
 */
#include "dialogs/frm_about.h"

#include "base/globals.h"
#include "dialogs/dialog_ids.h"
#include "platform/shell_actions.h"

namespace vyr {

namespace {

void OpenLink(const char* target) {
    platform::ShellExecuteFile({.verb = "open", .file = target, .showCommand = platform::kSwShowNormal});
}

}  // namespace

void FrmAbout::Init(platform::DialogObject& dialog) {
    // Appended piece by piece: a chain of joins trips a false overlap warning of the cross compiler.
    std::string product = "VYR Zevarev ";
    // The first number follows the space and gets no dot, so versions 1, 2 and 3 give "VYR Zevarev
    // 1.2.3".
    for (int part : {VYR_VERSION_MAJOR, VYR_VERSION_MINOR, VYR_VERSION_REVISION}) {
        if (product.back() != ' ') product += '.';
        product += std::to_string(part);
    }
    platform::SetControlText(dialog, IDC_LAB_ABOUT, product);
    platform::SetControlText(dialog, IDC_LAB_OS, OsDescription);
}

void FrmAbout::Command(platform::DialogObject& dialog, int controlId, int notification) {
    if (notification != platform::kNotifyClicked) return;
    if (controlId == IDC_LAB_HOME) OpenLink(kMakerWebSite);
    if (controlId == IDC_LAB_HOME + 1) OpenLink(kMakerSupportMail);
    if (controlId == platform::kIdOk || controlId == platform::kIdCancel) platform::EndDialog(dialog);
}

void FrmAbout::PointerOver(platform::DialogObject& dialog, int controlId) {
    // Each pass sets one label: only the label under the pointer is underlined, and both are
    // cleared over any other control.
    for (int link = IDC_LAB_HOME; link <= IDC_LAB_HOME + 1; ++link)
        platform::UnderlineControl(dialog, link, link == controlId);
}

void ShowAboutBox(platform::WindowHandle owner) {
    FrmAbout form;
    platform::RunModalDialog("ABOUT", owner, form);
}

}  // namespace vyr
