/*
 * Simulates the shell side of the platform layer: tray windows, notification icons, global atoms,
 * hot keys and popup menus, all kept in the machine's ShellMachine reached through S(). The
 * functions in namespace platform are what the program calls. The functions in namespace sim let
 * tests read recorded calls, inject failures, queue menu answers and drive clicks, hot-key presses
 * and shell restarts. Icons and hot keys belong to a tray window by handle, so NIM_ADD only
 * accepts a window made by CreateTrayWindow.
 */
#include <algorithm>

#include "platform/menus.h"
#include "platform/sim/state.h"
#include "platform/tray.h"

using namespace sim::detail;

namespace {

ShellMachine& S() { return M().shell; }

// The core's UTF-8 as the ANSI bytes the shell would be handed.
std::string AnsiFromUtf8(const std::string& utf8) {
    // Decodes UTF-8 by hand: the lead byte's high bits give the continuation count, and 0x3F >>
    // extra keeps its payload bits. For C3 A9, extra is 1, c starts at 0x03 and becomes (0x03 <<
    // 6) | 0x29 = 0xE9.
    std::u16string wide;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t c = extra ? byte & (0x3F >> extra) : byte;
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += 1 + extra;
        // Code points above 0xFFFF become a surrogate pair (U+1F600 gives D83D DE00), which ToAnsi
        // collapses to one '?'.
        if (c >= 0x10000) {
            wide += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(c);
        }
    }
    return platform::ToAnsi(wide);
}

std::vector<sim::TrayIconState>::iterator FindIcon(platform::WindowHandle window, std::uint32_t id) {
    return std::find_if(S().icons.begin(), S().icons.end(),
                        [&](const sim::TrayIconState& icon) { return icon.window == window && icon.id == id; });
}

// Only fields whose flag is set change, so a modify carrying just kNifTip keeps the icon and the
// callback message. The tip is cut to one byte less than the field size.
void Apply(sim::TrayIconState& icon, const platform::NotifyIconRecord& record) {
    if (record.flags & platform::kNifMessage) icon.callbackMessage = record.callbackMessage;
    if (record.flags & platform::kNifIcon) icon.icon = record.icon;
    if (record.flags & platform::kNifTip)
        icon.tipBytes = platform::CutAnsiText(AnsiFromUtf8(record.tip), platform::kTipFieldBytes - 1);
}

// Modifiers must match exactly, so Ctrl+A and Ctrl+Shift+A are different keys.
bool SameKey(std::uint32_t modifiers, std::uint32_t key, std::uint32_t otherModifiers, std::uint32_t otherKey) {
    return modifiers == otherModifiers && key == otherKey;
}

}  // namespace

namespace sim {

const std::vector<TrayIconState>& TrayIcons() { return S().icons; }
const std::vector<NotifyCall>& NotifyIconCalls() { return S().notifyCalls; }
// While this is set, NotifyIcon still logs each call but returns false and leaves the icons
// untouched.
void SetNotifyIconFails(bool fails) { S().notifyFails = fails; }

// Drops every icon, then calls OnTaskbarCreated on each tray window so its owner can add its icon
// again.
void RestartShell() {
    S().icons.clear();
    // A copy: a handler may create or destroy windows while it hears the news.
    auto windows = S().trayWindows;
    for (const auto& [handle, window] : windows)
        if (S().trayWindows.count(handle)) window.events->OnTaskbarCreated();
}

bool ClickTrayIcon(std::uint32_t mouseMessage) {
    if (S().icons.empty()) return false;
    // Only the first icon can be clicked. It is copied so that a handler changing the icon list
    // can't invalidate it.
    TrayIconState icon = S().icons.front();
    auto owner = S().trayWindows.find(icon.window);
    // An icon outlives its destroyed window, so the owner may be gone. A callback message that
    // differs from the window's also drops the click.
    if (owner == S().trayWindows.end() || icon.callbackMessage != owner->second.callbackMessage) return false;
    owner->second.events->OnTrayMouse(mouseMessage);
    return true;
}

int AtomReferences(const std::string& name) {
    for (const auto& [atom, entry] : S().atoms)
        if (entry.name == UpperAscii(name)) return entry.references;
    return 0;
}

int AtomCount() { return static_cast<int>(S().atoms.size()); }
const std::vector<HotKeyRegistration>& HotKeys() { return S().hotKeys; }
void HoldHotKeyElsewhere(std::uint32_t modifiers, std::uint32_t virtualKey) {
    S().heldElsewhere.push_back({modifiers, virtualKey});
}

// HotKeyRegister refuses duplicate combinations, so at most one registration matches. The result
// is false when that registration's window isn't a tray window, because registering doesn't check
// the window.
bool PressHotKey(std::uint32_t modifiers, std::uint32_t virtualKey) {
    for (const HotKeyRegistration& key : S().hotKeys) {
        if (!SameKey(key.modifiers, key.virtualKey, modifiers, virtualKey)) continue;
        auto owner = S().trayWindows.find(key.window);
        if (owner == S().trayWindows.end()) return false;
        owner->second.events->OnHotKey(key.id);
        return true;
    }
    return false;
}

std::vector<platform::WindowHandle> TrayWindows() {
    std::vector<platform::WindowHandle> handles;
    for (const auto& [handle, window] : S().trayWindows) handles.push_back(handle);
    return handles;
}

void QueuePopupMenuAnswer(std::uint32_t id) { S().menuAnswers.push_back(id); }
const std::vector<platform::PopupMenuRequest>& PopupMenus() { return S().menus; }

}  // namespace sim

namespace platform {

// Returns 0 when there is no listener. Otherwise each new handle is 4 above the last one, and the
// name argument is ignored.
WindowHandle CreateTrayWindow(TrayEvents* events, std::uint32_t trayCallbackMessage, const std::string&) {
    if (!events) return 0;
    WindowHandle handle = S().nextWindow += 4;
    S().trayWindows[handle] = {events, trayCallbackMessage};
    return handle;
}

// Unknown handles give false. The window's hot keys go with it but its icons stay, so NIM_DELETE
// still succeeds afterwards while ClickTrayIcon finds no owner.
bool DestroyTrayWindow(WindowHandle window) {
    if (!S().trayWindows.erase(window)) return false;
    // The system takes a destroyed window's hot keys with it; its icon lingers until touched.
    std::erase_if(S().hotKeys, [&](const sim::HotKeyRegistration& key) { return key.window == window; });
    return true;
}

IconHandle ProgramIconHandle() { return 0x7001; }

bool NotifyIcon(std::uint32_t message, const NotifyIconRecord& record) {
    // Logged before the failure check, so tests see every attempt, failed ones too.
    S().notifyCalls.push_back({message, record});
    if (S().notifyFails) return false;
    auto icon = FindIcon(record.window, record.id);
    switch (message) {
        case kNimAdd:
            // Adding fails for a (window, id) already present or for a window that isn't a tray
            // window. The new entry starts with only its key, and Apply fills the flagged fields.
            if (icon != S().icons.end() || !S().trayWindows.count(record.window)) return false;
            S().icons.push_back({record.window, record.id});
            Apply(S().icons.back(), record);
            return true;
        case kNimModify:
            if (icon == S().icons.end()) return false;
            Apply(*icon, record);
            return true;
        case kNimDelete:
            if (icon == S().icons.end()) return false;
            S().icons.erase(icon);
            return true;
        default: return false;
    }
}

// Names are stored upper-cased, so adding "Foo" after "FOO" returns the same atom with two
// references. Empty names and names over 255 characters give 0.
Atom GlobalAtomAdd(const std::string& name) {
    if (name.empty() || name.size() > 255) return 0;
    for (auto& [atom, entry] : S().atoms)
        if (entry.name == UpperAscii(name)) {
            ++entry.references;
            return atom;
        }
    Atom atom = S().nextAtom++;
    S().atoms[atom] = {UpperAscii(name), 1};
    return atom;
}

// Returns 0 on success and the atom itself when it is unknown. The entry goes only when its count
// reaches 0, so an atom added twice survives one delete.
Atom GlobalAtomDelete(Atom atom) {
    auto it = S().atoms.find(atom);
    if (it == S().atoms.end()) return atom;
    if (--it->second.references == 0) S().atoms.erase(it);
    return 0;
}

// Refused when another program holds the combination or any window has already registered it. The
// window handle isn't checked.
bool HotKeyRegister(WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) {
    for (const auto& held : S().heldElsewhere)
        if (SameKey(held.modifiers, held.virtualKey, modifiers, virtualKey)) return false;
    for (const auto& key : S().hotKeys)
        if (SameKey(key.modifiers, key.virtualKey, modifiers, virtualKey)) return false;
    S().hotKeys.push_back({window, id, modifiers, virtualKey});
    return true;
}

bool HotKeyUnregister(WindowHandle window, int id) {
    return std::erase_if(S().hotKeys, [&](const sim::HotKeyRegistration& key) {
               return key.window == window && key.id == id;
           }) > 0;
}

// Every request is logged, and a queued answer is used up even when it is invalid. The answer is
// returned only if it names an enabled, non-separator entry and isn't 0; otherwise the call
// returns 0.
std::uint32_t TrackPopup(const PopupMenuRequest& request) {
    S().menus.push_back(request);
    if (S().menuAnswers.empty()) return 0;
    std::uint32_t id = S().menuAnswers.front();
    S().menuAnswers.pop_front();
    for (const MenuEntry& entry : request.entries)
        if (!entry.separator && entry.enabled && entry.id == id && id != 0) return id;
    return 0;
}

}  // namespace platform
