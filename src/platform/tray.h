// The notification icon, global atoms, system-wide hot keys, and the hidden window that receives
// their messages. No call throws; failures are results.
//
// Order of use: CreateTrayWindow, then hot keys and the icon on that window; at the end the icon
// is deleted and the hot keys unregistered before DestroyTrayWindow. The window's messages arrive
// through whatever message loop runs on the thread; the events are called from inside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/ui.h"

namespace platform {

using IconHandle = std::uintptr_t;

// What the hidden window forwards.
class TrayEvents {
public:
    virtual ~TrayEvents() = default;
    // The icon's callback message: the mouse message on the icon (such as kWmLButtonUp).
    virtual void OnTrayMouse(std::uint32_t mouseMessage) = 0;
    // WM_HOTKEY: the id the hot key was registered with.
    virtual void OnHotKey(int id) = 0;
    // The registered "TaskbarCreated" message: the shell restarted and every icon is gone.
    virtual void OnTaskbarCreated() = 0;
};

// A hidden top-level window of its own class, titled caption, that forwards the tray callback
// message, WM_HOTKEY and "TaskbarCreated" to events (which must outlive it). 0 on failure.
WindowHandle CreateTrayWindow(TrayEvents* events, std::uint32_t trayCallbackMessage, const std::string& caption);
bool DestroyTrayWindow(WindowHandle window);
// The program's icon (its first icon resource), or the system's application icon when it has none.
IconHandle ProgramIconHandle();

constexpr std::uint32_t kWmMouseMove = 0x0200;
constexpr std::uint32_t kWmLButtonDown = 0x0201;
constexpr std::uint32_t kWmLButtonUp = 0x0202;
constexpr std::uint32_t kWmRButtonDown = 0x0204;
constexpr std::uint32_t kWmRButtonUp = 0x0205;

constexpr std::uint32_t kNimAdd = 0;
constexpr std::uint32_t kNimModify = 1;
constexpr std::uint32_t kNimDelete = 2;
constexpr std::uint32_t kNifMessage = 0x1;
constexpr std::uint32_t kNifIcon = 0x2;
constexpr std::uint32_t kNifTip = 0x4;

// The 88-byte ANSI record: its tip field holds 64 bytes including the terminating NUL.
constexpr std::size_t kTipFieldBytes = 64;

struct NotifyIconRecord {
    WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::uint32_t callbackMessage = 0;
    IconHandle icon = 0;
    std::string tip;  // UTF-8; cut with CutAnsiText to fit the field once converted
};
// Shell_NotifyIconA with the 88-byte record: true on success.
bool NotifyIcon(std::uint32_t message, const NotifyIconRecord& record);

// The longest prefix of ansi of at most maxBytes bytes that does not end inside a two-byte
// character (a lead byte and the byte after it stay together).
inline std::string CutAnsiText(std::string_view ansi, std::size_t maxBytes,
                               bool (*isLeadByte)(std::uint8_t) = IsAnsiLeadByte) {
    std::size_t end = 0;
    while (end < ansi.size()) {
        std::size_t next = end + (isLeadByte(static_cast<std::uint8_t>(ansi[end])) ? 2 : 1);
        if (next > maxBytes || next > ansi.size()) break;
        end = next;
    }
    return std::string(ansi.substr(0, end));
}

using Atom = std::uint16_t;
// GlobalAddAtomA: the atom (0xC000..0xFFFF for a name), 0 on failure. Adding a name again counts
// one more reference to the same atom.
Atom GlobalAtomAdd(const std::string& name);
// GlobalDeleteAtom: 0 when a reference was released, the atom itself on failure.
Atom GlobalAtomDelete(Atom atom);

constexpr std::uint32_t kModAlt = 0x1;
constexpr std::uint32_t kModControl = 0x2;
constexpr std::uint32_t kModShift = 0x4;
constexpr std::uint32_t kVkTab = 0x09;
constexpr std::uint32_t kVkSpace = 0x20;
// RegisterHotKey: false when the key combination is already registered (by this or another
// program) or the window is not this thread's.
bool HotKeyRegister(WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtualKey);
// UnregisterHotKey: false when nothing is registered under the id for the window.
bool HotKeyUnregister(WindowHandle window, int id);

}  // namespace platform
