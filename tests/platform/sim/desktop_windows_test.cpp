// The simulated desktop's own promises beyond the contract tests: virtual time, window order,
// keys, injected input over foreign windows, counts of created objects and the recycle bin.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/fonts.h"
#include "platform/recycle_bin.h"
#include "platform/sim/sim.h"
#include "platform/surface.h"

namespace {

using platform::WindowHandle;

// Records each event as text so that a test can compare the exact order; timer entries carry the
// virtual tick at which they ran.
struct Events : platform::WindowEvents {
    std::vector<std::string> log;
    void Timer(int id) override { log.push_back("timer " + std::to_string(id) + " @" + std::to_string(platform::TickCount())); }
    void KeyDown(int key, int shift) override { log.push_back("key " + std::to_string(key) + " shift " + std::to_string(shift)); }
    void MouseDown(int button, int, int x, int y) override { log.push_back("down " + std::to_string(x) + "," + std::to_string(y)); }
};

// The simulation is reset before and after each test, so windows, timers, counts and failure
// switches do not carry over.
class SimDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Reset();
        window = platform::CreateLayeredWindow({0, 0, 100, 100}, "test", events);
    }
    void TearDown() override { sim::Reset(); }
    Events events;
    platform::Window window;
};

TEST_F(SimDesktop, SleepsRunNoEventsAndTimersFireInOrderOfTheirTimes) {
    std::uint32_t t0 = platform::TickCount();
    // Timers 5 and 3 are due every 50 ms and timer 1 every 100 ms.
    platform::SetWindowTimer(*window, 5, 50);
    platform::SetWindowTimer(*window, 1, 100);
    platform::SetWindowTimer(*window, 3, 50);  // same times as timer 5, set later
    auto wall = std::chrono::steady_clock::now();
    // Eight sleeps of 25 ms move virtual time by 200 ms, while real time must stay under 50 ms and
    // no timer may run.
    for (int step = 0; step < 8; ++step) platform::SleepMilliseconds(25);  // a cross-fade's waits
    EXPECT_LT(std::chrono::steady_clock::now() - wall, std::chrono::milliseconds(50));
    EXPECT_EQ(platform::TickCount() - t0, 200u);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(sim::PendingTimers(), 3);
    // Each timer fires once for all its missed periods. The order is by due time and then by the
    // order the timers were set: 5 and 3 were due at 50 and 1 at 100, so 5, 3, 1, all logged at
    // 200.
    platform::PumpPendingEvents();  // missed periods merge into one event each
    auto at = [&](int id, std::uint32_t t) { return "timer " + std::to_string(id) + " @" + std::to_string(t0 + t); };
    EXPECT_EQ(events.log, (std::vector<std::string>{at(5, 200), at(3, 200), at(1, 200)}));
    events.log.clear();
    platform::KillWindowTimer(*window, 1);
    // Unlike a sleep, advancing the clock runs timers as they come due: 5 and 3 at 250 and again
    // at 300, with timer 1 killed.
    sim::AdvanceClock(100);
    EXPECT_EQ(events.log, (std::vector<std::string>{at(5, 250), at(3, 250), at(5, 300), at(3, 300)}));
}

TEST_F(SimDesktop, WindowOrderKeepsTopmostWindowsAboveAndBottomBelowAll) {
    Events otherEvents;
    platform::Window other = platform::CreateLayeredWindow({0, 0, 10, 10}, "other", otherEvents);
    WindowHandle foreign = sim::CreateForeignWindow({0, 0, 10, 10});
    WindowHandle a = platform::HandleOf(*window), b = platform::HandleOf(*other);
    // The order lists the top window first, and each new window starts on top.
    EXPECT_EQ(sim::WindowOrder(), (std::vector<WindowHandle>{foreign, b, a}));
    platform::SetWindowOrder(*window, platform::WindowOrder::Topmost);
    platform::SetWindowOrder(*other, platform::WindowOrder::Top);
    // Topmost puts the window above all; Top puts the other above the foreign window but still
    // below the topmost one.
    EXPECT_EQ(sim::WindowOrder(), (std::vector<WindowHandle>{a, b, foreign}));
    platform::SetWindowOrder(*window, platform::WindowOrder::Bottom);
    EXPECT_FALSE(platform::WindowTopmost(*window));
    EXPECT_EQ(platform::WindowBelow(foreign), a);
    // Bottom also clears topmost, and 0 means nothing lies below.
    EXPECT_EQ(platform::WindowBelow(a), 0u);
}

// Key 18 is Alt and 32 is space. Both arrive with 4 in the shift value, while Alt is held.
TEST_F(SimDesktop, AltSpaceArrivesAsSpaceWithTheAltBitAtTheFocusWindow) {
    platform::GiveFocus(*window);
    sim::KeyDown(18);
    sim::KeyDown(32);
    // A held key reads negative and a released one reads 0; key-ups are not logged.
    EXPECT_LT(platform::KeyState(18), 0);
    sim::KeyUp(32);
    sim::KeyUp(18);
    EXPECT_EQ(platform::KeyState(18), 0);
    EXPECT_EQ(events.log, (std::vector<std::string>{"key 18 shift 4", "key 32 shift 4"}));
}

TEST_F(SimDesktop, UnpresentedOrClearWindowsLetInputThroughToForeignWindows) {
    WindowHandle foreign = sim::CreateForeignWindow({0, 0, 100, 100});
    platform::SetWindowVisible(*window, true);
    platform::SetWindowOrder(*window, platform::WindowOrder::Topmost);
    // A visible topmost window that has presented nothing lets the click through to the foreign
    // window below.
    EXPECT_EQ(sim::MouseDown(platform::kButtonLeft, 5, 5), foreign);  // nothing presented yet
    platform::Surface surface = platform::CreateSurface(*window, 100, 100);
    platform::Clear(platform::SurfaceGraphics(*surface), 0xFF123456u);
    ASSERT_TRUE(platform::Present(*window, *surface, 255));
    // Once an opaque frame is presented the window takes the click, and the foreign window's count
    // stays at 1, from the first click.
    EXPECT_EQ(sim::MouseDown(platform::kButtonLeft, 5, 6), platform::HandleOf(*window));
    EXPECT_EQ(sim::ForeignWindowEvents(foreign), 1);
    EXPECT_EQ(events.log, (std::vector<std::string>{"down 5,6"}));
    sim::PresentedFrame frame = sim::LastFrame(platform::HandleOf(*window));
    EXPECT_EQ(frame.presents, 1);
    EXPECT_EQ(frame.pixels.at(0), 0xFF123456u);
}

// Every object is made before the counts are taken, so drawing and presenting one frame must add
// nothing of any kind. before[4] is the Font count, at least 1 from the font made above.
TEST_F(SimDesktop, AFrameDrawnWithObjectsMadeOnceCreatesNone) {
    platform::Surface surface = platform::CreateSurface(*window, 100, 100);
    platform::FontFamily family = platform::CreateFontFamily("Verdana");
    platform::Font font = platform::CreatePixelFont(*family, 17, platform::kFontStyleBold);
    platform::StringFormat format = platform::CreateStringFormat(platform::kStringAlignmentCenter, platform::kStringAlignmentNear);
    platform::Brush brush = platform::CreateSolidBrush(0xFFFFFFFFu);
    using platform::ObjectKind;
    const ObjectKind kinds[] = {ObjectKind::Image, ObjectKind::Graphics, ObjectKind::Brush, ObjectKind::Surface,
                                ObjectKind::Font, ObjectKind::StringFormat, ObjectKind::Attributes};
    std::vector<long> before;
    for (ObjectKind kind : kinds) before.push_back(platform::CreatedObjects(kind));
    platform::GraphicsObject& g = platform::SurfaceGraphics(*surface);
    platform::Clear(g, 0);
    platform::DrawString(g, "A", *font, {0, 0, 100, 100}, *format, *brush);
    platform::Present(*window, *surface, 255);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(platform::CreatedObjects(kinds[i]), before[i]) << i;
    EXPECT_EQ(platform::CreatedObjects(ObjectKind::Font), before[4]);
    EXPECT_GE(before[4], 1);
}

TEST_F(SimDesktop, RecycleBinQueryReportsWhatWasSetAndFailsWithoutTouchingTheRecord) {
    sim::SetRecycleBin(4096, 3);
    platform::RecycleBinInfo info{static_cast<std::int64_t>(0xdeadbeef), static_cast<std::int64_t>(0xdeadbeef)};
    ASSERT_TRUE(platform::QueryRecycleBin(info));
    EXPECT_EQ(info.size, 4096);
    EXPECT_EQ(info.items, 3);
    // The third argument makes the query fail, and the failure must leave the record's fields as
    // they were.
    sim::SetRecycleBin(1, 1, true);
    info = {static_cast<std::int64_t>(0xdeadbeef), 7};
    EXPECT_FALSE(platform::QueryRecycleBin(info));
    EXPECT_EQ(info.size, static_cast<std::int64_t>(0xdeadbeef));
    // Reset brings back an empty bin.
    sim::Reset();
    ASSERT_TRUE(platform::QueryRecycleBin(info));
    EXPECT_EQ(info.items, 0);
}

TEST_F(SimDesktop, FailingSurfacesAndPresentsAreReported) {
    sim::SetSurfacesFail(true);
    EXPECT_FALSE(platform::CreateSurface(*window, 10, 10));
    sim::SetSurfacesFail(false);
    platform::Surface surface = platform::CreateSurface(*window, 10, 10);
    ASSERT_TRUE(surface);
    sim::SetPresentsFail(true);
    EXPECT_FALSE(platform::Present(*window, *surface, 255));
    // A failed present is not counted as a frame.
    EXPECT_EQ(sim::LastFrame(platform::HandleOf(*window)).presents, 0);
}

}  // namespace
