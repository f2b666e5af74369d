// Dialogs from the executable's templates; the dialog procedure hands their messages to the form
// code. A link label is a static control with SS_NOTIFY: the pointer over it arrives through
// WM_SETCURSOR, which names the control under the pointer.
#include <windows.h>

#include <map>

#include "platform/dialogs.h"
#include "platform/win32/convert.h"

namespace platform {

// State behind one dialog handle. ended turns true on WM_DESTROY. focusSet tells WM_INITDIALOG
// whether the form already placed the focus. underlined owns the fonts that UnderlineControl made.
struct DialogObject {
    HWND hwnd = nullptr;
    DialogEvents* events = nullptr;
    bool modal = false;
    bool ended = false;
    bool focusSet = false;
    std::map<int, HFONT> underlined;  // fonts this dialog made, by control
};

namespace {

HWND Item(const DialogObject& dialog, int id) { return dialog.hwnd ? GetDlgItem(dialog.hwnd, id) : nullptr; }

// Clearing the map means a second call, such as DialogRelease after WM_DESTROY, deletes no font
// twice.
void ReleaseFonts(DialogObject& dialog) {
    for (auto& [id, font] : dialog.underlined) DeleteObject(font);
    dialog.underlined.clear();
}

INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* dialog = reinterpret_cast<DialogObject*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<DialogObject*>(l);
        dialog->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, DWLP_USER, l);
        // Init runs with hwnd already set, so the form can fill and focus controls. FocusControl
        // sets focusSet, which decides the return value below.
        if (dialog->events) dialog->events->Init(*dialog);
        // FALSE keeps the focus the form gave.
        return dialog->focusSet ? FALSE : TRUE;
    }
    // Messages before WM_INITDIALOG find no pointer yet in DWLP_USER. After DialogRelease, events
    // is null. Both cases get the default handling.
    if (!dialog || !dialog->events) return FALSE;
    switch (message) {
        case WM_COMMAND: dialog->events->Command(*dialog, LOWORD(w), HIWORD(w)); return TRUE;
        case WM_CLOSE: dialog->events->CloseRequested(*dialog); return TRUE;
        case WM_SETCURSOR: {
            HWND under = reinterpret_cast<HWND>(w);
            // wParam names the window under the pointer, and the dialog itself reports as control
            // 0. Returning FALSE leaves the cursor shape to the default handling.
            dialog->events->PointerOver(*dialog, under == hwnd ? 0 : GetDlgCtrlID(under));
            return FALSE;
        }
        case WM_DESTROY: {
            DialogEvents* events = dialog->events;
            // ended is set before Destroyed, so the form already sees DialogOpen as false. The
            // fonts are deleted only after the form has been told.
            dialog->ended = true;
            events->Destroyed();
            ReleaseFonts(*dialog);
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

bool RunModalDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events) {
    DialogObject dialog;
    dialog.events = &events;
    dialog.modal = true;
    // The object lives on this stack frame for the whole modal loop. DialogBoxParamA returns -1
    // only when the dialog could not be made, so any ended dialog counts as success.
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), templateName.c_str(), reinterpret_cast<HWND>(owner),
                                     DialogProcedure, reinterpret_cast<LPARAM>(&dialog));
    return result != -1;
}

void DialogRelease::operator()(DialogObject* object) const noexcept {
    if (!object) return;
    // The form is going with its handle: it hears nothing more.
    object->events = nullptr;
    // Because events was cleared, the WM_DESTROY this causes returns early. ended stays false and
    // Destroyed is not called, so the fonts are released here instead.
    if (!object->ended && object->hwnd) DestroyWindow(object->hwnd);
    ReleaseFonts(*object);
    delete object;
}

ModelessDialog OpenModelessDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events) {
    // The object is held by dialog from the start, so the early return below frees it with no
    // window to destroy.
    ModelessDialog dialog(new DialogObject());
    dialog->events = &events;
    HWND hwnd = CreateDialogParamA(GetModuleHandleA(nullptr), templateName.c_str(), reinterpret_cast<HWND>(owner),
                                   DialogProcedure, reinterpret_cast<LPARAM>(dialog.get()));
    if (!hwnd) return nullptr;
    ShowWindow(hwnd, SW_SHOW);
    return dialog;
}

bool DialogOpen(const DialogObject& dialog) { return !dialog.ended && dialog.hwnd; }

void EndDialog(DialogObject& dialog) {
    if (dialog.ended || !dialog.hwnd) return;
    // A modal dialog must end through ::EndDialog so that DialogBoxParamA returns. A modeless one
    // is destroyed directly.
    if (dialog.modal)
        ::EndDialog(dialog.hwnd, 0);
    else
        DestroyWindow(dialog.hwnd);
}

WindowHandle HandleOf(const DialogObject& dialog) { return reinterpret_cast<WindowHandle>(dialog.hwnd); }

void SetDialogCaption(DialogObject& dialog, const std::string& caption) {
    SetWindowTextA(dialog.hwnd, win32::Ansi(caption).c_str());
}

void MakeDialogTopmost(DialogObject& dialog) {
    SetWindowPos(dialog.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void SetControlText(DialogObject& dialog, int id, const std::string& text) {
    SetWindowTextA(Item(dialog, id), win32::Ansi(text).c_str());
}

std::string ControlText(const DialogObject& dialog, int id) {
    HWND item = Item(dialog, id);
    // GetWindowTextLengthA can report more than GetWindowTextA copies. The string is therefore cut
    // to the count actually copied, and the extra byte is room for the NUL.
    int length = item ? GetWindowTextLengthA(item) : 0;
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(item, text.data(), length + 1)));
    return win32::Utf8(text);
}

void EnableControl(DialogObject& dialog, int id, bool enabled) { EnableWindow(Item(dialog, id), enabled); }
bool ControlEnabled(const DialogObject& dialog, int id) { return IsWindowEnabled(Item(dialog, id)) != 0; }
void ShowControl(DialogObject& dialog, int id, bool visible) { ShowWindow(Item(dialog, id), visible ? SW_SHOW : SW_HIDE); }
bool ControlVisible(const DialogObject& dialog, int id) {
    // Reads the control's own WS_VISIBLE bit, so a control inside a hidden dialog still counts as
    // visible.
    return (GetWindowLongA(Item(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}
bool ButtonChecked(const DialogObject& dialog, int id) { return IsDlgButtonChecked(dialog.hwnd, id) == BST_CHECKED; }

void FocusControl(DialogObject& dialog, int id) {
    // Marks the focus as placed, so a call during Init makes WM_INITDIALOG return FALSE.
    dialog.focusSet = true;
    SetFocus(Item(dialog, id));
}

void LimitControlText(DialogObject& dialog, int id, std::size_t characters) {
    SendMessageA(Item(dialog, id), EM_LIMITTEXT, characters, 0);
}

void SelectControlText(DialogObject& dialog, int id, int start, int length) {
    // EM_SETSEL takes a start and an end: start 2 with length 3 selects from 2 to 5.
    SendMessageA(Item(dialog, id), EM_SETSEL, start, start + length);
}

void UnderlineControl(DialogObject& dialog, int id, bool underlined) {
    HWND item = Item(dialog, id);
    // The map holds an id exactly while that control is underlined, so asking for the state it
    // already has does nothing.
    if (!item || (dialog.underlined.count(id) != 0) == underlined) return;
    if (underlined) {
        // The new font copies the dialog's font with only the underline added. It stays in the map
        // until the underline is removed or the fonts are released.
        LOGFONTA face{};
        HFONT current = reinterpret_cast<HFONT>(SendMessageA(dialog.hwnd, WM_GETFONT, 0, 0));
        if (!current || !GetObjectA(current, sizeof face, &face)) return;
        face.lfUnderline = TRUE;
        HFONT font = CreateFontIndirectA(&face);
        if (!font) return;
        dialog.underlined[id] = font;
        SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    } else {
        // The control goes back to the dialog's font before the underlined one is deleted.
        SendMessageA(item, WM_SETFONT, SendMessageA(dialog.hwnd, WM_GETFONT, 0, 0), TRUE);
        DeleteObject(dialog.underlined[id]);
        dialog.underlined.erase(id);
    }
}

}  // namespace platform
