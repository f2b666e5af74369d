/*
 * Shows a context menu at the cursor and returns the chosen command. PopupMenu owns the menu
 * handle and destroys it on every return path. Append adds each entry in order, either as a
 * separator or as a text item with its enabled and checked state. TrackPopup returns 0 if creating
 * the menu or any append fails. TPM_RETURNCMD makes the selection come back as the return value,
 * with 0 for nothing chosen.
 */
#include <windows.h>

#include "platform/menus.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;

namespace {

class PopupMenu {
public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    ~PopupMenu() {
        if (menu_) DestroyMenu(menu_);
    }
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    HMENU get() const { return menu_; }

private:
    HMENU menu_;
};

bool Append(HMENU menu, const platform::MenuEntry& entry) {
    if (entry.separator) return AppendMenuA(menu, MF_SEPARATOR, 0, nullptr) != 0;
    UINT flags = MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED) | (entry.checked ? MF_CHECKED : MF_UNCHECKED);
    return AppendMenuA(menu, flags, entry.id, Ansi(entry.text).c_str()) != 0;
}

}  // namespace

namespace platform {

std::uint32_t TrackPopup(const PopupMenuRequest& request) {
    PopupMenu menu;
    if (!menu.get()) return 0;
    for (const MenuEntry& entry : request.entries)
        if (!Append(menu.get(), entry)) return 0;
    HWND owner = reinterpret_cast<HWND>(request.owner);
    // Without the foreground the menu of a background window would not close on a click elsewhere.
    if (request.fromNotificationIcon) SetForegroundWindow(owner);
    POINT at = {};
    GetCursorPos(&at);
    BOOL chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x,
                                 at.y, 0, owner, nullptr);
    // The posted null message follows the foreground switch so the owner processes input again
    // after the menu closes.
    if (request.fromNotificationIcon) PostMessageA(owner, WM_NULL, 0, 0);
    return static_cast<std::uint32_t>(chosen);
}

}  // namespace platform
