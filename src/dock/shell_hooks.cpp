// What launching, the commands, the system actions and the group menu ask of the ring, answered by
// the loaded form.
#include "dock/frm_main.h"
#include "groupmenu/frm_sub_menu.h"
#include "shell/shell_hooks.h"

namespace vyr {

void ConnectDockHooks(FrmMain& form) {
    ShellHooks.EscCancel = [&form] { form.EscCancel(); };
    ShellHooks.MinWindows = [&form](int newState) { form.MinWindows(newState); };
    ShellHooks.DockNormal = [&form] { form.DockNormal(false); };
    ShellHooks.IsHidden = [] { return DockHidden; };
    ShellHooks.AnimateFade = [] { return AnimateFade; };
    ShellHooks.SetAnimateFade = [](bool fade) { AnimateFade = fade; };
    ShellHooks.Window = [&form] { return form.Handle(); };
    SubMenuCalls.FocusRing = [&form] {
        if (form.Window()) platform::GiveFocus(*form.Window());
    };
    SubMenuCalls.ResetIdle = [] { IdleTicks = 0; };
}

void DisconnectDockHooks() {
    ShellHooks.EscCancel = nullptr;
    ShellHooks.MinWindows = nullptr;
    ShellHooks.DockNormal = nullptr;
    ShellHooks.IsHidden = nullptr;
    ShellHooks.AnimateFade = nullptr;
    ShellHooks.SetAnimateFade = nullptr;
    ShellHooks.Window = nullptr;
    SubMenuCalls = {};
}

}  // namespace vyr
