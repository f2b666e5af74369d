/*
 * Connects the ring's drag-and-drop code to the main form. State is read from the shared globals,
 * redraws and presents go through the form, drop markers are drawn onto DockGraphics, and the
 * window is raised for a drag and lowered after it.
 */
#include "dock/ring_drop.h"

#include "dock/dock_state.h"
#include "items/image_cache.h"
#include "platform/window.h"

namespace vyr {

bool RingDropView::Minimised() const { return DockState == kDockMinimised; }

bool RingDropView::ActiveMode() const { return vyr::ActiveMode; }

void RingDropView::DockNormal(bool noUpdate) { form_.DockNormal(noUpdate); }

// Drawn at the normal size, the marker's top-left sits 24 pixels up and left of the point, which
// centres a 48-pixel picture on it.
void RingDropView::DrawMarker(int skin, int x, int y) {
    if (!DockGraphics) return;
    DrawSkinImage(*DockGraphics, skin, 1, x - 24, y - 24, -1, -1, nullptr);
}

void RingDropView::Present() { form_.UpdateGDIPlus(); }

void RingDropView::RaiseForDrag() {
    if (form_.Window()) platform::SetWindowOrder(*form_.Window(), platform::WindowOrder::Topmost);
}

// The topmost flag is dropped first, and then the window goes to the bottom of the order.
void RingDropView::SendToBottom() {
    if (!form_.Window()) return;
    platform::SetWindowOrder(*form_.Window(), platform::WindowOrder::NotTopmost);
    platform::SetWindowOrder(*form_.Window(), platform::WindowOrder::Bottom);
}

}  // namespace vyr
