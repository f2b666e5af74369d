/*
 * Runs the hidden tray form: Load makes its window, installs the hot keys and then the icon, and
 * Unload undoes these in reverse. The platform's tray events arrive through OnTrayMouse, OnHotKey
 * and OnTaskbarCreated, which wrap each as a WindowMessage and dispatch it down the form's
 * procedure chain to TrayWindowProc and HotKeyWindowProc. The icon record, the hot-key atoms and
 * the forms that hold them live at file scope, so each free function works on whichever form last
 * installed it. Load also publishes TrayForm and the OpenItemMenu hook, and Unload clears them.
 */
#include "shell/frm_tray.h"

#include "base/item_menu_opener.h"
#include "base/text.h"
#include "dialogs/frm_about.h"
#include "dock/dock_state.h"
#include "dock/frm_main.h"
#include "groupmenu/frm_sub_menu.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/item_menu.h"
#include "shell/launch.h"
#include "shell/system_actions.h"

namespace vyr {

namespace {

// One system-wide hot key: the global atom name it is registered under, and its modifier and key.
struct HotKey {
    const char* atomName;
    std::uint32_t modifiers;
    std::uint32_t virtualKey;
};
// The centre menu's "Exit": both exits take one path.
constexpr int kExitCommand = 71;

// The position in this table is the index that RunHotKey switches on and the slot in hotKeyAtoms.
constexpr HotKey kHotKeys[3] = {
    {"NewMacroForGetFocus", platform::kModAlt, platform::kVkSpace},
    {"NewMacroForSwitch", platform::kModShift, platform::kVkTab},
    {"NewMacroForMin", platform::kModControl, platform::kVkTab},
};

// Kept between calls so that a tip change or a deletion reuses the window and id set when the icon
// was added; flags are rewritten on each call to say which fields the shell reads.
platform::NotifyIconRecord iconRecord;
// The form whose window shows the icon; null while no icon was added.
FrmTray* iconForm = nullptr;
// An entry of 0 means that key has no atom, either because it is not installed or because making
// the atom failed.
std::array<platform::Atom, 3> hotKeyAtoms{};
// The form whose window holds the hot keys; null while none are installed.
FrmTray* hotKeyForm = nullptr;

// Indices outside 0..2 do nothing. For Ctrl+Tab the windows are minimised into the dock's
// minimised state first, and only then is the main window sent to the bottom of the window order.
void RunHotKey(int index) {
    switch (index) {
        case 0: ToggleDockFromHotKey(); break;
        case 1: SwitchZevarev(); break;
        case 2:
            if (!MainForm) break;
            MainForm->MinWindows(kDockMinimised);
            if (MainForm->Window()) platform::SetWindowOrder(*MainForm->Window(), platform::WindowOrder::Bottom);
            break;
    }
}

}  // namespace

FrmTray::~FrmTray() { Unload(); }

bool FrmTray::Load() {
    // A second Load on a loaded form changes nothing and reports success.
    if (window_) return true;
    window_ = platform::CreateTrayWindow(this, kTrayCallbackMessage, "VYR Zevarev");
    if (!window_) return false;
    // TrayForm is set before the procedures are installed, so the tray menu and the icon's restore
    // after a shell restart can find the form.
    TrayForm = this;
    OpenItemMenu = &ShowItemMenu;
    // Hot keys go in first and the icon second, so the icon's procedure, installed last, sees each
    // message first and passes on what it does not handle.
    InstallHotKeys(*this);
    AddTrayIcon(*this);
    SetTrayTip(TrayTipText());
    return true;
}

void FrmTray::Unload() {
    if (!window_) return;
    RemoveTrayIcon();
    RemoveHotKeys();
    platform::DestroyTrayWindow(window_);
    window_ = 0;
    // TrayForm is cleared only when it names this form.
    if (TrayForm == this) TrayForm = nullptr;
    OpenItemMenu = nullptr;
}

// Ids are index + 1, so 0 from TrackPopup can mean that nothing was chosen. Exit sits at index 6,
// which is id 7, and the separator uses id 4.
std::vector<platform::MenuEntry> FrmTray::TrayMenuEntries() {
    auto entry = [](const char* text, int index) {
        return platform::MenuEntry{.text = text, .id = static_cast<std::uint32_t>(index + 1)};
    };
    return {entry("Change User &Icon", kChangeUserIconEntry), entry("&Settings", kSettingsEntry),
            entry("&About VYR Zevarev", kAboutEntry), {.id = 4, .separator = true}, entry("&Exit", kExitEntry)};
}

void FrmTray::SubMenu_Click(int index) {
    switch (index) {
        case kChangeUserIconEntry: ChangeUserIcon(); break;
        case kSettingsEntry:
            // FIXME: the settings dialog opens here, modeless and owned by the ring, once it exists.
            break;
        case kAboutEntry:
            ShowAboutBox(MainForm ? MainForm->Handle() : 0);
            break;
        case kExitEntry:
            if (DockState == kDockShown && MainForm) MainForm->DockFocus(false);
            platform::PumpPendingEvents();
            // The message loop ends; the orderly exit runs once, after it, never inside this click.
            RunCommand(kExitCommand);
            break;
    }
}

void FrmTray::PopupTrayMenu() {
    std::uint32_t chosen =
        platform::TrackPopup({.owner = window_, .entries = TrayMenuEntries(), .fromNotificationIcon = true});
    // An id of 7 becomes index 6, which is Exit; 0 means the menu was dismissed.
    if (chosen != 0) SubMenu_Click(static_cast<int>(chosen) - 1);
}

void FrmTray::OnTrayMouse(std::uint32_t mouseMessage) {
    procedures_.Dispatch({.kind = WindowMessage::Kind::TrayMouse, .value = mouseMessage});
}

void FrmTray::OnHotKey(int id) {
    procedures_.Dispatch({.kind = WindowMessage::Kind::HotKey, .value = static_cast<std::uint32_t>(id)});
}

void FrmTray::OnTaskbarCreated() { procedures_.Dispatch({.kind = WindowMessage::Kind::TaskbarCreated}); }

void AddTrayIcon(FrmTray& form) {
    // iconForm records the form whose chain holds TrayWindowProc, so RemoveTrayIcon later removes
    // the procedure from that same form.
    iconForm = &form;
    form.Procedures().Install(TrayWindowProc);
    iconRecord.window = form.Handle();
    iconRecord.id = 0;
    // The tip is not part of the add; SetTrayTip sends it as a separate modify.
    iconRecord.flags = platform::kNifMessage | platform::kNifIcon;
    iconRecord.callbackMessage = kTrayCallbackMessage;
    iconRecord.icon = platform::ProgramIconHandle();
    platform::NotifyIcon(platform::kNimAdd, iconRecord);
}

void SetTrayTip(const std::string& text) {
    iconRecord.tip = CutTipText(text);
    // Only the tip flag is set, so this modify leaves the icon and the callback message as they
    // are.
    iconRecord.flags = platform::kNifTip;
    platform::NotifyIcon(platform::kNimModify, iconRecord);
}

void RemoveTrayIcon() {
    if (!iconForm) return;
    iconRecord.flags = 0;
    platform::NotifyIcon(platform::kNimDelete, iconRecord);
    iconForm->Procedures().Remove(TrayWindowProc);
    iconForm = nullptr;
}

const platform::NotifyIconRecord& TrayIconRecord() { return iconRecord; }

std::string TrayTipText() {
    platform::VersionNumber version = platform::ProgramVersion();
    return "VYR Zevarev " + std::to_string(version.major) + "." + std::to_string(version.minor) +
           "\r\nhttp://www.quenmar.example/";
}

// The text goes through UTF-16 to ANSI to be measured. When the ANSI form is shorter than the
// field, the original text comes back untouched. Otherwise it is cut to one byte less than the
// field, leaving room for the NUL, with isLeadByte keeping a two-byte character whole, and the
// result is converted back.
std::string CutTipText(const std::string& text, bool (*isLeadByte)(std::uint8_t)) {
    const std::string ansi = platform::ToAnsi(Utf16(text));
    if (ansi.size() < platform::kTipFieldBytes) return text;
    return Utf8(platform::FromAnsi(platform::CutAnsiText(ansi, platform::kTipFieldBytes - 1, isLeadByte)));
}

void InstallHotKeys(FrmTray& form) {
    if (hotKeyForm) return;
    hotKeyForm = &form;
    // Each atom is made before its key is registered; when GlobalAtomAdd returns 0, that key is
    // skipped and its entry stays 0.
    for (int index = 0; index < 3; ++index) {
        hotKeyAtoms[index] = platform::GlobalAtomAdd(kHotKeys[index].atomName);
        if (hotKeyAtoms[index] != 0)
            platform::HotKeyRegister(form.Handle(), hotKeyAtoms[index], kHotKeys[index].modifiers,
                                     kHotKeys[index].virtualKey);
    }
    // The procedure is installed even when no key could be registered.
    form.Procedures().Install(HotKeyWindowProc);
}

void RemoveHotKeys() {
    if (!hotKeyForm) return;
    for (platform::Atom& atom : hotKeyAtoms) {
        if (atom == 0) continue;
        platform::HotKeyUnregister(hotKeyForm->Handle(), atom);
        platform::GlobalAtomDelete(atom);
        // Zeroed so that HotKeyAtoms reads 0 and a later install starts clean.
        atom = 0;
    }
    hotKeyForm->Procedures().Remove(HotKeyWindowProc);
    hotKeyForm = nullptr;
}

const std::array<platform::Atom, 3>& HotKeyAtoms() { return hotKeyAtoms; }

void ToggleDockFromHotKey() {
    if (MenuShown && SubMenuForm) SubMenuForm->EscCancel(false);
    if (!MainForm) return;
    // The fade setting is saved and restored around the toggle, so the hot key skips the fade
    // while the user's setting survives.
    const bool fade = AnimateFade;
    AnimateFade = false;
    if (ActiveMode) {
        MainForm->MinWindows(kDockHidden);
    } else {
        MainForm->AltSpace();
    }
    AnimateFade = fade;
}

void TrayWindowProc(const WindowMessage& message, const std::function<void()>& callPrevious) {
    if (message.kind != WindowMessage::Kind::TrayMouse) {
        callPrevious();
        return;
    }
    // Tray mouse messages end here without calling the previous procedure: a left button release
    // raises the ring, and a right button release opens the notification menu.
    if (message.value == platform::kWmLButtonUp) {
        if (MainForm) MainForm->AltSpace();
    } else if (message.value == platform::kWmRButtonUp && TrayForm) {
        TrayForm->PopupTrayMenu();
    }
}

void HotKeyWindowProc(const WindowMessage& message, const std::function<void()>& callPrevious) {
    if (message.kind == WindowMessage::Kind::HotKey) {
        // A hot key message is compared with each non-zero atom and is consumed whether or not one
        // matches.
        for (int index = 0; index < 3; ++index)
            if (hotKeyAtoms[index] != 0 && message.value == hotKeyAtoms[index]) RunHotKey(index);
        return;
    }
    if (message.kind == WindowMessage::Kind::TaskbarCreated) {
        // The shell restarted with no icons: ours comes back with its tip. The hot keys belong to
        // the window, which survives.
        RemoveTrayIcon();
        // With no loaded tray form the icon is only removed, not added again.
        if (TrayForm) {
            AddTrayIcon(*TrayForm);
            SetTrayTip(TrayTipText());
        }
    }
    callPrevious();
}

}  // namespace vyr
