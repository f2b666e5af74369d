// Times ring frames on the real system (under Wine here), in turns of ten: the median of many
// hover frames (a change of slot with 36 slots, letters shown in active mode) against the median of
// bare frames (the whole surface cleared and presented) and of presents alone, and the real length
// of one centre cross-fade.
// Usage: ring_frame_timing PICTURE-FOLDER (a folder of PNG files such as SysIcons\).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "platform/system.h"
#include "app/reload.h"
#include "startup/startup.h"
#include "base/globals.h"
#include "store/item_store.h"

namespace {

constexpr int kFrames = 200;

using Clock = std::chrono::steady_clock;  // QueryPerformanceCounter on this toolchain

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The medians of frames of each kind, taken in turns of ten frames of one kind, so that a machine
// whose load changes meanwhile weighs on each kind alike.
template <class... Frames>
std::vector<double> InterleavedMediansMs(Frames&&... frames) {
    constexpr int kTurn = 10;
    std::vector<std::vector<double>> times(sizeof...(Frames));
    for (int turn = 0; turn < kFrames / kTurn; ++turn) {
        std::size_t kind = 0;
        auto time = [&](auto& frame) {
            for (int i = 0; i < kTurn; ++i) {
                auto start = Clock::now();
                frame(turn * kTurn + i);
                times[kind].push_back(Milliseconds(Clock::now() - start));
            }
            ++kind;
        };
        (time(frames), ...);
    }
    std::vector<double> medians;
    for (std::vector<double>& kind : times) medians.push_back(Median(kind));
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return std::puts("usage: ring_frame_timing PICTURE-FOLDER"), 2;
    using namespace vyr;
    if (!platform::GdiplusStart()) return std::puts("FAIL: no imaging library"), 1;
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    const char* const kPictures[] = {"Application", "Folder", "File", "Group", "Internet", "MusicFolder", "Printer"};
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        Items[slot].Kind = kKindShortcut;
        Items[slot].IconFile.Set(std::string(argv[1]) + "\\" + kPictures[slot % 7] + ".png");
        Items[slot].ImageIndex = slot;
        Items[slot].Title.Set("Item " + std::to_string(slot));
    }
    IconQuantity = 36;
    ComputeSlotGeometry();
    {
        FrmMain form;
        if (!form.Load()) return std::puts("FAIL: no ring window"), 1;
        LoadAllImages();
        form.Show();
        form.DockFocus(true);
        ActiveMode = true;
        auto hoverFrame = [&](int i) {
            HoverSlot = i % 36 + 1;
            form.DockAction(false);
        };
        auto bareFrame = [&](int) {
            form.RestoreGDIPlus();
            form.UpdateGDIPlus();
        };
        auto presentAlone = [&](int) { form.UpdateGDIPlus(); };
        std::vector<double> medians = InterleavedMediansMs(hoverFrame, bareFrame, presentAlone);
        double hover = medians[0], bare = medians[1], present = medians[2];
        form.DockNormal(false);
        auto start = Clock::now();
        HoverSlot = 5;
        form.EffectAction(5);
        double fade = Milliseconds(Clock::now() - start);
        std::printf("surface %d x %d\nhover frame median %.2f ms\nbare frame median %.2f ms\nratio %.2f\n"
                    "present alone median %.2f ms\ncross-fade %.1f ms\n",
                    ScreenWidthPx, ScreenHeightPx, hover, bare, hover / bare, present, fade);
        FreeAllImages();
        FreeDrawingObjects();
        form.Unload();
    }
    platform::GdiplusStop();
    return 0;
}
