// What launching, the commands and the system actions ask of the ring, answered by the loaded form.
#include "dock/frm_main.h"
#include "shell/dock_hooks.h"

namespace vyr {

void ConnectDockHooks(FrmMain& form) {
    DockHooks.EscCancel = [&form] { form.EscCancel(); };
    DockHooks.MinWindows = [&form](int newState) { form.MinWindows(newState); };
    DockHooks.DockNormal = [&form] { form.DockNormal(false); };
    DockHooks.IsHidden = [] { return DockHidden; };
    DockHooks.AnimateFade = [] { return AnimateFade; };
    DockHooks.SetAnimateFade = [](bool fade) { AnimateFade = fade; };
    DockHooks.Window = [&form] { return form.Handle(); };
}

void DisconnectDockHooks() {
    DockHooks.EscCancel = nullptr;
    DockHooks.MinWindows = nullptr;
    DockHooks.DockNormal = nullptr;
    DockHooks.IsHidden = nullptr;
    DockHooks.AnimateFade = nullptr;
    DockHooks.SetAnimateFade = nullptr;
    DockHooks.Window = nullptr;
}

}  // namespace vyr
