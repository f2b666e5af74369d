// The hidden form that owns what reaches the program from outside its visible windows: the icon in
// the notification area with its menu, the three system-wide hot keys and the icon's return after
// the shell restarts. Two procedures are chained on its window: the icon's, installed last, hears
// every message first; then the hot keys'.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/menus.h"
#include "platform/tray.h"
#include "shell/window_procedures.h"

namespace vyr {

// The icon's callback message.
constexpr std::uint32_t kTrayCallbackMessage = 2025;

class FrmTray : public platform::TrayEvents {
public:
    FrmTray() = default;
    FrmTray(const FrmTray&) = delete;
    FrmTray& operator=(const FrmTray&) = delete;
    ~FrmTray() override;

    // Makes the window, registers the hot keys, adds the icon with its tip. False when the window
    // cannot be made: then the program runs without icon and hot keys.
    bool Load();
    // Deletes the icon, then gives back the hot keys and their atoms, then the window.
    void Unload();
    bool Loaded() const { return window_ != 0; }
    platform::WindowHandle Handle() const { return window_; }
    ProcedureChain& Procedures() { return procedures_; }

    // The notification menu: its entries by index, and what each does.
    static std::vector<platform::MenuEntry> TrayMenuEntries();
    void SubMenu_Click(int index);
    // The notification menu at the pointer, in front of whatever application has the focus.
    void PopupTrayMenu();

    void OnTrayMouse(std::uint32_t mouseMessage) override;
    void OnHotKey(int id) override;
    void OnTaskbarCreated() override;

private:
    platform::WindowHandle window_ = 0;
    ProcedureChain procedures_;
};

// The loaded tray form; null before it loads and after it unloads.
inline FrmTray* TrayForm = nullptr;

// The notification menu's entries by index.
enum TrayMenuIndex : int {
    kChangeUserIconEntry = 0,
    kSettingsEntry = 1,
    kAboutEntry = 2,
    kExitEntry = 6,
};

// The icon: added for the form's window with its callback message and the program's icon, the
// tip set (cut to the 63 bytes the shell shows, never inside a two-byte character) and deleted.
// The record is kept as the shell was last told.
void AddTrayIcon(FrmTray& form);
void SetTrayTip(const std::string& text);
void RemoveTrayIcon();
const platform::NotifyIconRecord& TrayIconRecord();
// The text shown by the icon: the program's name and version, and its home page.
std::string TrayTipText();
// The longest start of text whose ANSI form fits the tip field with its NUL.
std::string CutTipText(const std::string& text, bool (*isLeadByte)(std::uint8_t) = platform::IsAnsiLeadByte);

// The hot keys of the form's window, by atom: Alt+Space, Shift+Tab, Ctrl+Tab. A key that another
// program holds stays unregistered without a word; its atom is still made and later deleted.
// Installing twice or removing twice changes nothing.
void InstallHotKeys(FrmTray& form);
void RemoveHotKeys();
// The atom each hot key was registered under; 0 while the hot keys are not installed.
const std::array<platform::Atom, 3>& HotKeyAtoms();

// Alt+Space: the group menu closes, then the ring rises into active mode, or, when it is up
// already, hides; neither with the fade.
void ToggleDockFromHotKey();

// The chained procedures on the form's window.
void TrayWindowProc(const WindowMessage& message, const std::function<void()>& callPrevious);
void HotKeyWindowProc(const WindowMessage& message, const std::function<void()>& callPrevious);

}  // namespace vyr
