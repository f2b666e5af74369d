/*
 * Runs the notification-area icon. A hidden window of its own class receives the icon's mouse
 * callbacks, hot keys and the shell's TaskbarCreated broadcast, and forwards them to a TrayEvents
 * object. CreateTrayWindow hands a heap TrayWindowData to the window at creation. The window
 * procedure stores it at WM_NCCREATE and deletes it at WM_NCDESTROY, so it lives as long as the
 * window. NotifyIcon fills the old 88-byte record from the caller's values; atoms and hot keys are
 * thin wrappers.
 */
#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "platform/tray.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;

namespace {

// The old record: its layout is the same on every system from the first one with the icon on.
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the 88-byte notification record");

constexpr char kTrayClass[] = "VYRZevarevTrayWindow";

struct TrayWindowData {
    platform::TrayEvents* events;
    UINT callbackMessage;
    UINT taskbarCreated;
};

LRESULT CALLBACK TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This is null until WM_NCCREATE stores the pointer passed to CreateWindowExA, so earlier
    // messages go straight to DefWindowProcA.
    auto* data = reinterpret_cast<TrayWindowData*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_NCDESTROY && data) {
        // The pointer is cleared before the data is freed, so no later message can read it.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete data;
        data = nullptr;
    } else if (data && message == data->callbackMessage) {
        data->events->OnTrayMouse(static_cast<std::uint32_t>(lParam));
        return 0;
    } else if (data && message == WM_HOTKEY) {
        data->events->OnHotKey(static_cast<int>(wParam));
        return 0;
    } else if (data && data->taskbarCreated != 0 && message == data->taskbarCreated) {
        data->events->OnTaskbarCreated();
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool EnsureTrayClass() {
    WNDCLASSA existing;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // An existing registration counts as success, so a second tray window does not fail on the
    // class.
    if (GetClassInfoA(instance, kTrayClass, &existing)) return true;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = TrayWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kTrayClass;
    return RegisterClassA(&windowClass) != 0;
}

}  // namespace

namespace platform {

WindowHandle CreateTrayWindow(TrayEvents* events, std::uint32_t trayCallbackMessage, const std::string& caption) {
    // Without events, or without the class, neither a window nor data is made.
    if (!events || !EnsureTrayClass()) return 0;
    auto* data = new TrayWindowData{events, trayCallbackMessage, RegisterWindowMessageA("TaskbarCreated")};
    // A top-level window, never shown: message-only windows do not hear the shell's broadcast.
    HWND window = CreateWindowExA(0, kTrayClass, Ansi(caption).c_str(), WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), data);
    if (!window) {
        // The data is freed here only when no window took it.
        delete data;
        return 0;
    }
    return reinterpret_cast<WindowHandle>(window);
}

bool DestroyTrayWindow(WindowHandle window) { return DestroyWindow(reinterpret_cast<HWND>(window)) != 0; }

IconHandle ProgramIconHandle() {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1));
    // Falls back to the system's application icon when the program has no icon resource 1.
    if (!icon) icon = LoadIconA(nullptr, IDI_APPLICATION);
    return reinterpret_cast<IconHandle>(icon);
}

bool NotifyIcon(std::uint32_t message, const NotifyIconRecord& record) {
    NOTIFYICONDATAA data = {};
    // The version 1 size tells the shell to read only the old fields.
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = reinterpret_cast<HWND>(record.window);
    data.uID = record.id;
    data.uFlags = record.flags;
    data.uCallbackMessage = record.callbackMessage;
    data.hIcon = reinterpret_cast<HICON>(record.icon);
    // The shell reads the tip up to its NUL within the old record's 64 bytes.
    std::string tip = CutAnsiText(Ansi(record.tip), kTipFieldBytes - 1);
    // Cutting the tip to kTipFieldBytes - 1 bytes leaves room for the NUL that is copied with it.
    std::memcpy(data.szTip, tip.c_str(), tip.size() + 1);
    return Shell_NotifyIconA(message, &data) != 0;
}

Atom GlobalAtomAdd(const std::string& name) { return GlobalAddAtomA(Ansi(name).c_str()); }

Atom GlobalAtomDelete(Atom atom) { return GlobalDeleteAtom(atom); }

bool HotKeyRegister(WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) {
    return RegisterHotKey(reinterpret_cast<HWND>(window), id, modifiers, virtualKey) != 0;
}

bool HotKeyUnregister(WindowHandle window, int id) {
    return UnregisterHotKey(reinterpret_cast<HWND>(window), id) != 0;
}

}  // namespace platform
