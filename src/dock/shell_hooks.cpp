// What launching, the commands and the system actions ask of the ring, answered by the loaded form.
#include "dock/frm_main.h"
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
}

void DisconnectDockHooks() {
    ShellHooks.EscCancel = nullptr;
    ShellHooks.MinWindows = nullptr;
    ShellHooks.DockNormal = nullptr;
    ShellHooks.IsHidden = nullptr;
    ShellHooks.AnimateFade = nullptr;
    ShellHooks.SetAnimateFade = nullptr;
    ShellHooks.Window = nullptr;
}

}  // namespace vyr
