// Pop-up menus that return the chosen command instead of sending it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform {

struct MenuEntry {
    std::string text;  // "&" marks the access key
    std::uint32_t id = 0;
    bool enabled = true;  // false: grayed, cannot be chosen
    bool checked = false;
    bool separator = false;
};

struct PopupMenuRequest {
    WindowHandle owner = 0;
    std::vector<MenuEntry> entries;
    // For a menu opened from the notification icon: the owner goes to the foreground first and is
    // posted WM_NULL afterwards, so that a click elsewhere closes the menu.
    bool fromNotificationIcon = false;
};
// TrackPopupMenu with TPM_RETURNCMD at the pointer: the chosen entry's id, 0 when the menu was
// closed without a choice or could not be shown.
std::uint32_t TrackPopup(const PopupMenuRequest& request);

}  // namespace platform
