// Presenting only a changed rectangle of a layered window against presenting the whole surface:
// the median of many presents of each on a surface of the screen's size, and the pixels it leaves.
// With "check" it shows frame A whole, then draws one square inside a rectangle and one outside it
// and presents only the rectangle, and waits for a screenshot (area_present_check.sh takes it);
// then it presents A with the inside square alone, whole, and waits again: the two screenshots
// must be the same (the inside square shown, the outside one not).
// Usage: area_present_timing [check]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr int kFrames = 200;
using Clock = std::chrono::steady_clock;  // QueryPerformanceCounter on this toolchain

template <class Frame>
double MedianMs(Frame&& frame) {
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        auto start = Clock::now();
        frame(i);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kFrames / 2, times.end());
    return times[kFrames / 2];
}

// Frame A: translucent bands over a transparent surface.
void DrawFrameA(platform::GraphicsObject& graphics, int width, int height) {
    platform::Clear(graphics, 0x00FFFFFFu);
    platform::Brush band = platform::CreateSolidBrush(0xC0206080u);
    for (int y = 0; y < height; y += 64) platform::FillRectangle(graphics, *band, 0, y, width, 24);
}

void DrawSquare(platform::GraphicsObject& graphics, int x, int y) {
    platform::Brush square = platform::CreateSolidBrush(0xFFE0A020u);
    platform::FillRectangle(graphics, *square, x, y, 100, 100);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = argc == 2 && std::strcmp(argv[1], "check") == 0;
    if (!platform::GdiplusStart()) return std::puts("FAIL: no imaging library"), 1;
    platform::Rect screen = platform::WorkArea();
    int width = screen.right - screen.left, height = screen.bottom - screen.top;
    platform::WindowEvents events;
    {
        platform::Window window = platform::CreateLayeredWindow(screen, "Area present", events);
        platform::Surface surface = window ? platform::CreateSurface(*window, width, height) : nullptr;
        if (!surface) return std::puts("FAIL: no layered window"), 1;
        platform::GraphicsObject& graphics = platform::SurfaceGraphics(*surface);
        platform::SetWindowVisible(*window, true);
        platform::Rect changed{width / 2 - 100, height / 2 - 100, width / 2 + 100, height / 2 + 100};
        DrawFrameA(graphics, width, height);
        platform::Present(*window, *surface, 255);
        if (check) {
            DrawSquare(graphics, changed.left + 50, changed.top + 50);
            DrawSquare(graphics, 40, 40);
            platform::PresentArea(*window, *surface, 255, changed);
            std::puts("area presented");
            std::fflush(stdout);
            platform::PumpPendingEvents();
            platform::SleepMilliseconds(4000);
            DrawFrameA(graphics, width, height);
            DrawSquare(graphics, changed.left + 50, changed.top + 50);
            platform::Present(*window, *surface, 255);
            std::puts("whole presented");
            std::fflush(stdout);
            platform::PumpPendingEvents();
            platform::SleepMilliseconds(4000);
        } else {
            double whole = MedianMs([&](int) { platform::Present(*window, *surface, 255); });
            double area = MedianMs([&](int) { platform::PresentArea(*window, *surface, 255, changed); });
            std::printf("surface %d x %d\nwhole present median %.2f ms\n200 x 200 area present median %.2f ms\n", width,
                        height, whole, area);
        }
    }
    platform::GdiplusStop();
    return 0;
}
