#include "dialogs/frm_input.h"

#include "base/text.h"
#include "dialogs/dialog_ids.h"

namespace vyr {

namespace {

bool OnlyBlanks(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

void SelectAll(platform::DialogObject& dialog) {
    int length = static_cast<int>(platform::ControlText(dialog, IDC_TXT_INPUT).size());
    platform::SelectControlText(dialog, IDC_TXT_INPUT, 0, length);
}

}  // namespace

void FrmInput::Init(platform::DialogObject& dialog) {
    if (!InputCaption.empty()) platform::SetDialogCaption(dialog, InputCaption);
    platform::SetControlText(dialog, IDC_LAB_INPUT, InputPrompt);
    platform::LimitControlText(dialog, IDC_TXT_INPUT, kInputMaxLength);
    platform::SetControlText(dialog, IDC_TXT_INPUT, InputText);
    platform::MakeDialogTopmost(dialog);
    platform::FocusControl(dialog, IDC_TXT_INPUT);
    // The focus can be in the box before this (it is under Wine), and then no focus event follows:
    // the default is selected here too, for typing to replace it.
    SelectAll(dialog);
}

void FrmInput::Command(platform::DialogObject& dialog, int controlId, int notification) {
    if (controlId == IDC_TXT_INPUT && notification == platform::kNotifyEditFocus) {
        // Whatever the box holds, so that typing replaces it.
        SelectAll(dialog);
        return;
    }
    if (notification != platform::kNotifyClicked) return;
    if (controlId == platform::kIdOk) {
        std::string text = platform::ControlText(dialog, IDC_TXT_INPUT);
        accepted = !OnlyBlanks(text);
        if (accepted) InputText = text;
        platform::EndDialog(dialog);
    } else if (controlId == platform::kIdCancel) {
        platform::EndDialog(dialog);
    }
}

std::string AskText(const std::string& prompt, const std::string& caption, const std::string& defaultText,
                    platform::WindowHandle owner) {
    InputPrompt = prompt;
    InputCaption = caption;
    // The box shows what it can take of the default, cut between characters; unless the user gives
    // another text, the caller gets the default back whole, not a shortened one to store.
    std::u16string wide = Utf16(defaultText);
    if (wide.size() > kInputMaxLength) {
        wide.resize(kInputMaxLength);
        if (wide.back() >= 0xD800 && wide.back() <= 0xDBFF) wide.pop_back();
    }
    const std::string shown = Utf8(wide);
    InputText = shown;
    FrmInput form;
    platform::RunModalDialog("INPUT", owner, form);
    if (!form.accepted || InputText == shown) InputText = defaultText;
    return InputText;
}

}  // namespace vyr
