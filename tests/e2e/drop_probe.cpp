// A window of this program's platform layer with a drop target on it, for the end-to-end check of
// the real drop target: it writes each drag event into the log and answers "link" (and "copy").
// It ends after the work a drop posted has run, or after 60 seconds.
//   drop_probe LOG LEFT TOP
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/drop_target.h"
#include "platform/graphics.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

// Opened by main before any event can arrive; every Line call writes to it and flushes, so the log
// can be read while the probe still runs.
std::FILE* Log = nullptr;

// One object serves both the drop target and the window: the drag callbacks log and accept, while
// DropPosted and Timer end the message loop.
class Probe : public platform::DropEvents, public platform::WindowEvents {
public:
    std::uint32_t DragEnter(const platform::DragInfo& drag) override { return Note("enter", drag); }
    std::uint32_t DragOver(const platform::DragInfo& drag) override { return Note("over", drag); }
    void DragLeave() override { Line("leave"); }
    std::uint32_t Drop(const platform::DragInfo& drag) override {
        Note("drop", drag);
        for (const std::string& path : drag.paths) Line("path " + path);
        // Its completion arrives as DropPosted, which logs "posted" and quits; this dereferences
        // target, so main sets it before the loop starts.
        platform::PostDropWork(*target);
        return platform::kDropEffectLink | platform::kDropEffectCopy;
    }
    void DropPosted() override {
        Line("posted");
        platform::QuitMessageLoop();
    }
    // Fired by the timer main sets; any timer id quits the loop.
    void Timer(int) override { platform::QuitMessageLoop(); }

    platform::DropTargetObject* target = nullptr;

private:
    std::uint32_t Note(const char* what, const platform::DragInfo& drag) {
        // Logs every enter and drop but only the first over, because over repeats while the
        // pointer moves; the file count is 0 when the drag carries no files.
        if (std::string(what) != "over" || !sawOver_)
            Line(std::string(what) + " " + std::to_string(drag.point.x) + " " + std::to_string(drag.point.y) + " files " +
                 std::to_string(drag.hasFiles ? drag.paths.size() : 0) + " offered " + std::to_string(drag.allowedEffects));
        sawOver_ = sawOver_ || std::string(what) == "over";
        return platform::kDropEffectLink | platform::kDropEffectCopy;
    }
    static void Line(const std::string& text) {
        std::fprintf(Log, "%s\n", text.c_str());
        std::fflush(Log);
    }
    bool sawOver_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 is for wrong arguments; 1 is for a log, GDI+, window, surface or drop target
    // that cannot be had.
    if (argc != 4) return 2;
    Log = std::fopen(argv[1], "w");
    if (!Log || !platform::GdiplusStart()) return 1;
    int left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    Probe probe;
    {
        // These objects live in the inner block, so they are gone before GdiplusStop runs.
        platform::Window window = platform::CreateLayeredWindow({left, top, left + 200, top + 200}, "drop probe", probe);
        platform::Surface surface = window ? platform::CreateSurface(*window, 200, 200) : nullptr;
        if (!surface) return 1;
        platform::Clear(platform::SurfaceGraphics(*surface), 0xFF3060A0);
        platform::Present(*window, *surface, 255);
        platform::SetWindowVisible(*window, true);
        platform::DropTarget target = platform::RegisterDropTarget(*window, probe);
        if (!target) return 1;
        probe.target = target.get();
        // Written only once the target is registered, so a reader can wait for this line before
        // dragging onto the window.
        std::fprintf(Log, "ready\n");
        std::fflush(Log);
        platform::SetWindowTimer(*window, 1, 60000);
        platform::RunMessageLoop();
    }
    platform::GdiplusStop();
    std::fclose(Log);
    return 0;
}
