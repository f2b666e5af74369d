// The ring window as the drop code sees it: its state, its markers and its place in the order.
#pragma once
#include <memory>

#include "dock/dock_drop.h"
#include "dock/frm_main.h"

namespace vyr {

class RingDropView : public DropView {
public:
    explicit RingDropView(FrmMain& form) : form_(form) {}
    bool Minimised() const override;
    bool ActiveMode() const override;
    void DockNormal(bool noUpdate) override;
    void DrawMarker(int skin, int x, int y) override;
    void Present() override;
    void RaiseForDrag() override;
    void SendToBottom() override;

private:
    FrmMain& form_;
};

// The ring's drop target for as long as the form is loaded: registered on its window, revoked
// before the window goes.
class RingDrop {
public:
    explicit RingDrop(FrmMain& form) : view_(form), drop_(view_) {}
    bool Register(FrmMain& form) { return form.Window() && drop_.Register(*form.Window()); }
    void Revoke() { drop_.Revoke(); }

private:
    RingDropView view_;
    DockDrop drop_;
};

}  // namespace vyr
