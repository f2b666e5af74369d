// Showing the ring, its timers and the window events it handles itself.
#include "dock/frm_main.h"

#include <utility>

#include "items/image_cache.h"
#include "dock/geometry.h"
#include "platform/window.h"
#include "base/globals.h"

namespace vyr {

void FrmMain::Timer(int timerId) {
    switch (timerId) {
        case Timer1: return Timer1_Timer();
        case Timer2: return Timer2_Timer();
        case Timer3: return Timer3_Timer();
        case Timer4: return Timer4_Timer();
        case Timer5: return Timer5_Timer();
        case PictureTimer:
            // A few at a time: each tick stays short enough for the pointer to feel no delay.
            if (LoadMoreMemberImages(8)) return;
            EnableTimer(PictureTimer, false);
            if (auto done = std::exchange(membersDone_, nullptr)) done();
            return;
        default: return;
    }
}

void FrmMain::LoadMemberImagesWhenIdle(std::function<void()> done) {
    DeferMemberImages();
    membersDone_ = std::move(done);
    EnableTimer(PictureTimer, true);
}

void FrmMain::CloseRequested() {
    if (RequestProgramExit) RequestProgramExit(false);
}

void FrmMain::EndSession(bool ending) {
    if (ending && RequestProgramExit) RequestProgramExit(true);
}

}  // namespace vyr
