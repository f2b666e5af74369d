// Dialogs built from the executable's DIALOGEX templates (by resource name), modal
// (DialogBoxParamA) or modeless (CreateDialogParamA), whose control notifications reach the form
// code as DialogEvents calls. Controls are addressed by their template ids. No call throws;
// failures are results.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui.h"

namespace platform {

// The ids of the standard buttons and the notifications the dialogs use.
constexpr int kIdCancel = 2;
constexpr int kNotifyClicked = 0;       // BN_CLICKED
constexpr int kNotifyEditFocus = 0x100;  // EN_SETFOCUS

struct DialogObject;
// Modal: EndDialog; modeless: DestroyWindow. Destroyed() follows.
void EndDialog(DialogObject& dialog);

class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    // WM_INITDIALOG: the controls exist, nothing is shown yet.
    virtual void Init(DialogObject&) {}
    // WM_COMMAND from a control: its id and notification code. The Enter key arrives as the
    // default button's (kIdOk) click, Escape as kIdCancel's.
    virtual void Command(DialogObject&, int /*controlId*/, int /*notification*/) {}
    // The close box (WM_CLOSE). The dialog stays until EndDialog.
    virtual void CloseRequested(DialogObject& dialog) { EndDialog(dialog); }
    // WM_MOUSEMOVE over the dialog's body, or over a control whose template gives it SS_NOTIFY
    // (controlId 0: the body).
    virtual void PointerOver(DialogObject&, int /*controlId*/) {}
    // The dialog is going; it may not be used after this returns.
    virtual void Destroyed() {}
};

// Runs the dialog until EndDialog; false when it could not be made.
bool RunModalDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events);

struct DialogRelease {
    void operator()(DialogObject* object) const noexcept;
};
using ModelessDialog = std::unique_ptr<DialogObject, DialogRelease>;
// Creates and shows the dialog; it lives until EndDialog or until the handle goes. Null on failure.
ModelessDialog OpenModelessDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events);
// True while a modeless dialog has not ended.
bool DialogOpen(const DialogObject& dialog);

WindowHandle HandleOf(const DialogObject& dialog);

void SetDialogCaption(DialogObject& dialog, const std::string& caption);
// SetWindowPos(HWND_TOPMOST) with SWP_NOMOVE | SWP_NOSIZE.
void MakeDialogTopmost(DialogObject& dialog);
void SetControlText(DialogObject& dialog, int controlId, const std::string& text);
std::string ControlText(const DialogObject& dialog, int controlId);
void EnableControl(DialogObject& dialog, int controlId, bool enabled);
bool ControlEnabled(const DialogObject& dialog, int controlId);
// ShowWindow SW_SHOW / SW_HIDE.
void ShowControl(DialogObject& dialog, int controlId, bool visible);
bool ControlVisible(const DialogObject& dialog, int controlId);
bool ButtonChecked(const DialogObject& dialog, int controlId);
void FocusControl(DialogObject& dialog, int controlId);
// EM_LIMITTEXT: the edit control takes at most `characters` characters.
void LimitControlText(DialogObject& dialog, int controlId, std::size_t characters);
// EM_SETSEL from `start` over `length` characters.
void SelectControlText(DialogObject& dialog, int controlId, int start, int length);
// The control's font underlined or plain (a link label).
void UnderlineControl(DialogObject& dialog, int controlId, bool underlined);

}  // namespace platform
