// Layered windows, their input, timers and text: what the real system and the simulated desktop
// must agree on. The windows stand well inside the screen, away from its corners.
#include <cstdio>
#include <string>
#include <vector>

#include "contract.h"
#include "input_injection.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

using platform::Point;

// Screen rectangle as left, top, right, bottom. TestWindow sizes its surface as right minus left
// by bottom minus top, which here is 264 − 200 = 64 by 224 − 160 = 64.
constexpr platform::Rect kArea{200, 160, 264, 224};  // 64 x 64
// Relative to kArea's corner this is (10, 30), the position the event logs expect for presses
// here. Its x of 10 lies inside the 32-pixel-wide red fill that TwoWindows paints.
constexpr Point kOpaque{210, 190};                    // in the top window's opaque left half
// Relative to kArea this is (50, 30). Its x of 50 is past the 32-pixel red fill, so the top
// window's pixel here keeps alpha 0.
constexpr Point kClear{250, 190};                     // in its transparent right half

// Formats a pixel for failure messages as "0x" followed by eight upper-case hex digits; the
// 11-byte buffer holds those 10 characters plus the terminating NUL.
std::string Hex(std::uint32_t value) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// Writes every event as one line, so a sequence compares with both sides printed.
class Recorder : public platform::WindowEvents {
public:
    // Holds one entry per event in arrival order. Tests compare the whole vector, so an extra,
    // missing or reordered event fails.
    std::vector<std::string> log;
    // These flags make the handlers act on the system instead of only logging: take capture on a
    // press, release it on a release, and stop the loop at timer 2. All start false.
    bool captureOnDown = false, releaseOnUp = false, quitOnTimer2 = false;
    // Set by TestWindow once the window exists. The handlers dereference it when a flag is true,
    // so no flag may be set on a Recorder whose window was never created.
    platform::WindowObject* window = nullptr;

    // The shift state is not logged. x and y are as the window reports them, relative to its own
    // corner (see kOpaque).
    void MouseDown(int button, int shift, int x, int y) override {
        Note("down", button, x, y);
        if (captureOnDown) platform::SetMouseCapture(*window);
    }
    void MouseUp(int button, int shift, int x, int y) override {
        Note("up", button, x, y);
        // Releasing here, after the "up" line is written, is why "capture lost" follows "up" in
        // the capture test's log.
        if (releaseOnUp) platform::ReleaseMouseCapture();
    }
    void CaptureLost() override { log.push_back("capture lost"); }
    // With quitOnTimer2 set, both timers are killed before quitting, so none is left running once
    // RunMessageLoop returns and no later tick lands in this log.
    void Timer(int id) override {
        log.push_back("timer " + std::to_string(id));
        if (quitOnTimer2 && id == 2) {
            platform::KillWindowTimer(*window, 1);
            platform::KillWindowTimer(*window, 2);
            platform::QuitMessageLoop();
        }
    }

private:
    // Produces lines such as "down 1 at 50,30" for the left button at kClear.
    void Note(const char* what, int button, int x, int y) {
        log.push_back(std::string(what) + " " + std::to_string(button) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
};

using Log = std::vector<std::string>;

// Wine hit-tests a layered window by its rectangle for WindowFromPoint and for SendInput; only
// real X pointer events (a user's, or xdotool's) pass through its clear pixels. Windows honours
// the alpha for both.
bool HitTestsIgnoreLayeredAlpha() { return contract::RunningUnderWine(); }

// A shown window over kArea with a surface of its size, presented from `paint`.
struct TestWindow {
    // Declared before window, so it is destroyed after it: the window never outlives the recorder
    // it reports to.
    Recorder events;
    platform::Window window;
    platform::Surface surface;

    // If window creation fails, the constructor returns early, leaving surface empty and Ready()
    // false. Every test asserts Ready() before touching G() or Handle().
    explicit TestWindow(platform::Rect bounds = kArea) {
        window = platform::CreateLayeredWindow(bounds, "contract", events);
        if (!window) return;
        // Set before the surface is made or anything is shown, so a handler that needs the window
        // can run at any later point.
        events.window = window.get();
        surface = platform::CreateSurface(*window, bounds.right - bounds.left, bounds.bottom - bounds.top);
    }
    bool Ready() const { return window && surface; }
    // Dereferences surface, so it is valid only after Ready().
    platform::GraphicsObject& G() { return platform::SurfaceGraphics(*surface); }
    platform::WindowHandle Handle() const { return platform::HandleOf(*window); }
    // Presents the surface with the given constant alpha, shows the window, then pumps so the
    // system has handled both before a test hit-tests or injects input. Only Present's result is
    // returned; visibility is not checked.
    bool Show(std::uint8_t alpha) {
        bool presented = platform::Present(*window, *surface, alpha);
        platform::SetWindowVisible(*window, true);
        platform::PumpPendingEvents();
        return presented;
    }
};

// Below: opaque blue everywhere. Above (topmost): opaque red on the left half, clear on the right.
struct TwoWindows {
    TestWindow below, above;
    TwoWindows() {
        // On failure the windows are left unpainted and unshown. Ready() reports this and tests
        // assert on it.
        if (!below.Ready() || !above.Ready()) return;
        platform::Clear(below.G(), 0xFF0000FFu);
        // With alpha 0, every pixel is zero once premultiplied, so only the red fill below is
        // visible.
        platform::Clear(above.G(), 0x00FFFFFFu);
        platform::Brush red = platform::CreateSolidBrush(0xFFFF0000u);
        // The arguments are x, y, width, height, so this covers columns 0–31 of all 64 rows: the
        // left half, where kOpaque falls.
        platform::FillRectangle(above.G(), *red, 0, 0, 32, 64);
        below.Show(255);
        above.Show(255);
        // Made topmost after both windows are shown, so "above" sits over "below" whatever order
        // the two shows left them in.
        platform::SetWindowOrder(*above.window, platform::WindowOrder::Topmost);
    }
    bool Ready() const { return below.Ready() && above.Ready(); }
};

// Pixels come back as premultiplied ARGB words in row-major order, top row first, 64 per row.
TEST(WindowContract, SurfaceKeepsPremultipliedPixelsTopRowFirst) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    EXPECT_EQ(platform::SurfaceWidth(*w.surface), 64);
    EXPECT_EQ(platform::SurfaceHeight(*w.surface), 64);
    // Clearing to alpha-0 white gives 0 once premultiplied, which the check on the second row
    // relies on.
    platform::Clear(w.G(), 0x00FFFFFFu);
    platform::Brush half = platform::CreateSolidBrush(0x80FF0000u);
    platform::FillRectangle(w.G(), *half, 0, 0, 64, 1);
    std::vector<std::uint32_t> pixels = platform::SurfacePixels(*w.surface);
    ASSERT_EQ(pixels.size(), 64u * 64u);
    // Index 5 is column 5 of row 0, and 64 + 5 is the same column of row 1, so a bottom-up layout
    // would swap the two.
    std::uint32_t top = pixels[5], below = pixels[64 + 5];
    EXPECT_EQ(top >> 24, 0x80u) << Hex(top);
    // Premultiplied red is 0xFF × 0x80 / 0xFF = 0x80; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(static_cast<int>(top >> 16 & 0xFF), 0x80, 1) << Hex(top);  // premultiplied red
    EXPECT_EQ(top & 0xFFFF, 0u) << Hex(top);
    EXPECT_EQ(below, 0u) << Hex(below);
}

// Save copies the whole surface into a vector. Restore writes it back either everywhere or only
// inside a rectangle clipped to the surface, and rejects a vector of the wrong size.
TEST(WindowContract, SavedSurfacePixelsComeBackWholeOrInsideAnArea) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    platform::Clear(w.G(), 0x00FFFFFFu);
    platform::Brush half = platform::CreateSolidBrush(0x80FF0000u);
    // Rows 10–29 get half-transparent red, so the saved image differs from both the cleared state
    // and the blue state.
    platform::FillRectangle(w.G(), *half, 0, 10, 64, 20);
    std::vector<std::uint32_t> kept = platform::SurfacePixels(*w.surface);
    // The vector starts with 3 filler values rather than 64 × 64, so the later whole restore
    // passes only if Save replaced them with the full surface.
    std::vector<std::uint32_t> saved(3, 0xDEADBEEFu);
    ASSERT_TRUE(platform::SaveSurfacePixels(*w.surface, saved));

    const std::uint32_t blue = 0xFF0000FFu;
    platform::Clear(w.G(), blue);
    // The area is left, top, right, bottom. Both −5 and 100 stick out of the surface, so only
    // columns 0–31 of every row come back, and columns 32–63 stay blue.
    ASSERT_TRUE(platform::RestoreSurfacePixels(*w.surface, saved, platform::Rect{-5, 0, 32, 100}));
    std::vector<std::uint32_t> pixels = platform::SurfacePixels(*w.surface);
    // Rows 0, 15 and 63 fall above, inside and below the red band. Columns 31 and 32 sit on either
    // side of the restored area's right edge.
    for (int y : {0, 15, 63})
        for (int x : {0, 31, 32, 63}) {
            std::size_t i = static_cast<std::size_t>(y) * 64 + x;
            EXPECT_EQ(pixels[i], x < 32 ? kept[i] : blue) << x << "," << y << " " << Hex(pixels[i]);
        }
    ASSERT_TRUE(platform::RestoreSurfacePixels(*w.surface, saved));
    EXPECT_TRUE(platform::SurfacePixels(*w.surface) == kept);
    // Five pixels do not match 64 × 64, so this restore must fail.
    EXPECT_FALSE(platform::RestoreSurfacePixels(*w.surface, std::vector<std::uint32_t>(5)));
}

// The clip rectangle at x 8, y 8, width 16, height 16 covers columns and rows 8–23. Both Clear and
// FillRectangle stay inside it until ResetClip.
TEST(WindowContract, AClipRectangleLimitsClearingAndDrawingUntilItIsReset) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    platform::Clear(w.G(), 0x00FFFFFFu);
    platform::SetClipRectangle(w.G(), 8, 8, 16, 16);
    platform::Clear(w.G(), 0xFF00FF00u);
    platform::Brush red = platform::CreateSolidBrush(0xFFFF0000u);
    // Under the clip, this fill from column 20 reaches only columns 20–23 of rows 8–23. So (23,
    // 23) turns red, (19, 23) keeps the green and (30, 30) stays 0.
    platform::FillRectangle(w.G(), *red, 20, 0, 44, 64);
    platform::ResetClip(w.G());
    // After the reset, the bottom four rows fill across the full width, as checked at (5, 61).
    platform::FillRectangle(w.G(), *red, 0, 60, 64, 4);
    std::vector<std::uint32_t> pixels = platform::SurfacePixels(*w.surface);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 64 + x]; };
    EXPECT_EQ(at(8, 8), 0xFF00FF00u);
    EXPECT_EQ(at(23, 23), 0xFFFF0000u);
    EXPECT_EQ(at(19, 23), 0xFF00FF00u);
    EXPECT_EQ(at(7, 8), 0u);
    EXPECT_EQ(at(24, 8), 0u);
    EXPECT_EQ(at(30, 30), 0u);
    EXPECT_EQ(at(5, 61), 0xFFFF0000u);
}

// The top window is re-presented with several constant alphas. Its red half catches the pointer
// only when the alpha is not zero. Its clear half always passes the point to the window below,
// unless hit-testing goes by the rectangle.
TEST(WindowContract, ConstantAlphaDecidesWhetherPaintedPixelsCatchThePointer) {
    TwoWindows two;
    ASSERT_TRUE(two.Ready());
    EXPECT_TRUE(platform::WindowTopmost(*two.above.window));
    EXPECT_FALSE(platform::WindowTopmost(*two.below.window));
    // The final 255 shows that going back from 0 to opaque makes the red half catch the pointer
    // again.
    const struct {
        std::uint8_t alpha;
        bool paintedCatches;
    } cases[] = {{255, true}, {128, true}, {0, false}, {255, true}};
    for (const auto& c : cases) {
        // Re-presenting the same surface changes only the constant alpha; the pump lets the system
        // apply it before the lookup.
        ASSERT_TRUE(platform::Present(*two.above.window, *two.above.surface, c.alpha));
        platform::PumpPendingEvents();
        SCOPED_TRACE("constant alpha " + std::to_string(c.alpha));
        bool byRectangle = HitTestsIgnoreLayeredAlpha();
        EXPECT_EQ(platform::WindowFromScreenPoint(kOpaque),
                  c.paintedCatches || byRectangle ? two.above.Handle() : two.below.Handle());
        EXPECT_EQ(platform::WindowFromScreenPoint(kClear), byRectangle ? two.above.Handle() : two.below.Handle());
    }
    // Re-presenting must neither move nor resize the window.
    EXPECT_EQ(platform::WindowBounds(*two.above.window).left, kArea.left);
    EXPECT_EQ(platform::WindowBounds(*two.above.window).bottom, kArea.bottom);
}

// Outside Wine, a left click at kClear reaches the window below and a right click at kOpaque
// reaches the red half above. Buttons log as 1 and 2, and coordinates are relative to kArea, which
// both windows share.
TEST(WindowContract, ClicksOnClearPixelsReachTheWindowBelow) {
    TwoWindows two;
    ASSERT_TRUE(two.Ready());
    contract::MovePointer(kClear.x, kClear.y);
    contract::Button(platform::kButtonLeft, true, kClear.x, kClear.y);
    contract::Button(platform::kButtonLeft, false, kClear.x, kClear.y);
    contract::MovePointer(kOpaque.x, kOpaque.y);
    contract::Button(platform::kButtonRight, true, kOpaque.x, kOpaque.y);
    contract::Button(platform::kButtonRight, false, kOpaque.x, kOpaque.y);
    // Under Wine all four events go to the top window, and the test ends there.
    if (HitTestsIgnoreLayeredAlpha()) {
        EXPECT_EQ(two.below.events.log, Log{});
        EXPECT_EQ(two.above.events.log, (Log{"down 1 at 50,30", "up 1 at 50,30", "down 2 at 10,30", "up 2 at 10,30"}));
        return;
    }
    EXPECT_EQ(two.below.events.log, (Log{"down 1 at 50,30", "up 1 at 50,30"}));
    EXPECT_EQ(two.above.events.log, (Log{"down 2 at 10,30", "up 2 at 10,30"}));
}

// While the top window holds capture, a release over its clear half still reaches it. Releasing
// capture inside that handler then reports "capture lost".
TEST(WindowContract, CaptureBringsTheReleaseOverClearPixelsToTheCapturingWindow) {
    TwoWindows two;
    ASSERT_TRUE(two.Ready());
    two.above.events.captureOnDown = true;
    two.above.events.releaseOnUp = true;
    contract::MovePointer(kOpaque.x, kOpaque.y);
    contract::Button(platform::kButtonLeft, true, kOpaque.x, kOpaque.y);
    // Checked straight after the press, so the press must have been handled, and capture taken,
    // before contract::Button returns.
    EXPECT_EQ(platform::MouseCaptureWindow(), two.above.Handle());
    contract::MovePointer(kClear.x, kClear.y);
    contract::Button(platform::kButtonLeft, false, kClear.x, kClear.y);
    EXPECT_EQ(two.above.events.log, (Log{"down 1 at 10,30", "up 1 at 50,30", "capture lost"}));
    EXPECT_EQ(two.below.events.log, Log{});
    // 0 means no window holds capture.
    EXPECT_EQ(platform::MouseCaptureWindow(), 0u);
}

// After MakeForeground the foreground window is ours. IsOwnProcessWindow tells it apart from
// another process's window and from the null handle 0.
TEST(WindowContract, ForegroundOwnerTellsTheProgramsWindowsFromOthers) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    ASSERT_TRUE(w.Show(255));
    ASSERT_TRUE(platform::MakeForeground(*w.window));
    platform::PumpPendingEvents();
    EXPECT_EQ(platform::ForegroundWindow(), w.Handle());
    EXPECT_TRUE(platform::IsOwnProcessWindow(platform::ForegroundWindow()));
    platform::WindowHandle other = contract::OtherProcessWindow();
    ASSERT_NE(other, 0u);
    EXPECT_FALSE(platform::IsOwnProcessWindow(other));
    EXPECT_FALSE(platform::IsOwnProcessWindow(0));
}

// Asking for a family that is not installed still yields a family object named after some other,
// non-empty installed family, and text drawn with it paints pixels.
TEST(WindowContract, TextWithAMissingFamilyStillDrawsWithAnInstalledOne) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    const std::string missing = "Vyr No Such Family";
    platform::FontFamily family = platform::CreateFontFamily(missing);
    ASSERT_TRUE(family);
    // Preset to "garbage" so the check below shows that FontFamilyName's result actually replaced
    // it.
    std::string used = "garbage";
    used = platform::FontFamilyName(*family);
    EXPECT_FALSE(used.empty());
    EXPECT_NE(used, missing);
    EXPECT_NE(used, "garbage");
    platform::Font font = platform::CreatePixelFont(*family, 17, platform::kFontStyleBold);
    // The first argument is horizontal alignment. It is centred, which is why the left columns
    // should stay clear.
    platform::StringFormat format = platform::CreateStringFormat(platform::kStringAlignmentCenter, platform::kStringAlignmentNear);
    platform::Brush white = platform::CreateSolidBrush(0xFFFFFFFFu);
    ASSERT_TRUE(font && format && white);
    platform::Clear(w.G(), 0x00FFFFFFu);
    platform::SetTextRenderingHint(w.G(), platform::kTextRenderingHintAntiAlias);
    platform::DrawString(w.G(), "Wg", *font, {0, 0, 64, 64}, *format, *white);
    int painted = 0, leftQuarter = 0;
    std::vector<std::uint32_t> pixels = platform::SurfacePixels(*w.surface);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] >> 24) {
            ++painted;
            if (i % 64 < 12) ++leftQuarter;  // centred text leaves the left edge clear
        }
    // More than 20 pixels rules out drawing nothing or a single stray dot.
    EXPECT_GT(painted, 20);
    EXPECT_EQ(leftQuarter, 0);
}

// The ring restores and presents only the measured box of its centre texts: nothing drawn may
// fall outside it beyond the allowed anti-aliasing pixels.
TEST(WindowContract, MeasuredTextHoldsEveryPixelItDraws) {
    // The width is 456 − 200 = 256, so pixel i is at column i % 256 and row i / 256.
    TestWindow w(platform::Rect{200, 160, 456, 224});  // 256 x 64
    ASSERT_TRUE(w.Ready());
    // The same missing family as above, so measuring and drawing both use the installed family
    // chosen in its place.
    platform::FontFamily family = platform::CreateFontFamily("Vyr No Such Family");
    ASSERT_TRUE(family);
    platform::Font font = platform::CreatePixelFont(*family, 13, platform::kFontStyleBold);
    platform::StringFormat format = platform::CreateStringFormat(platform::kStringAlignmentCenter, platform::kStringAlignmentNear);
    platform::Brush white = platform::CreateSolidBrush(0xFFFFFFFFu);
    ASSERT_TRUE(font && format && white);
    platform::SetTextRenderingHint(w.G(), platform::kTextRenderingHintAntiAlias);
    // The layout is x 8, y 4, width 240, height 56, so text may use columns 8–247.
    const platform::RectF layout{8, 4, 240, 56};
    // The texts range from a two-letter word and a single narrow letter to a long run of W, so the
    // box must hold text of every width.
    for (const std::string text : {"Wg", "i", "Mail & Calendar (Qy)", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        platform::Clear(w.G(), 0x00FFFFFFu);
        platform::RectF box = platform::MeasureString(w.G(), text, *font, layout, *format);
        EXPECT_GT(box.width, 0) << text;
        // The measured box must start and end within the layout's 8–248 span.
        EXPECT_GE(box.x, layout.x) << text;
        EXPECT_LE(box.x + box.width, layout.x + layout.width) << text;
        platform::DrawString(w.G(), text, *font, layout, *format, *white);
        std::vector<std::uint32_t> pixels = platform::SurfacePixels(*w.surface);
        int painted = 0, outside = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (!(pixels[i] >> 24)) continue;
            ++painted;
            float x = float(i % 256), y = float(i / 256);
            // A painted pixel counts as outside if it lies more than 2 pixels beyond the box on
            // any side. For example, a box from x 100 to 140 accepts columns 98–141.
            if (x < box.x - 2 || x >= box.x + box.width + 2 || y < box.y - 2 || y >= box.y + box.height + 2) ++outside;
        }
        EXPECT_GT(painted, 0) << text;
        EXPECT_EQ(outside, 0) << text;
    }
    std::string narrow = "i";
    // A single "i" must measure well under 40 pixels, so the reported width is not simply the
    // layout's width.
    EXPECT_LT(platform::MeasureString(w.G(), narrow, *font, layout, *format).width, 40);
    // An empty string measures 0 wide.
    EXPECT_EQ(platform::MeasureString(w.G(), "", *font, layout, *format).width, 0);
}

// Timer 2 is armed first for 130 ms and timer 1 second for 30 ms; the loop runs until timer 2's
// handler kills both and quits. With no delays, the log is timer 1 four times (30, 60, 90, 120
// ms), then timer 2.
TEST(WindowContract, TimersFireInTheOrderTheyFallDue) {
    TestWindow w;
    ASSERT_TRUE(w.Ready());
    w.events.quitOnTimer2 = true;
    // Unsigned arithmetic keeps the subtraction below right even if the 32-bit tick count wraps.
    std::uint32_t start = platform::TickCount();
    ASSERT_TRUE(platform::SetWindowTimer(*w.window, 2, 130));
    ASSERT_TRUE(platform::SetWindowTimer(*w.window, 1, 30));
    platform::RunMessageLoop();
    std::uint32_t elapsed = platform::TickCount() - start;
    const Log& log = w.events.log;
    // A loaded machine may merge periods of the short timer; the order is what both sides promise.
    ASSERT_GE(log.size(), 2u);
    // Timer 2's handler quits the loop, so it is the last entry; every earlier entry must be timer
    // 1.
    EXPECT_EQ(log.back(), "timer 2");
    for (std::size_t i = 0; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], "timer 1") << i;
    // Wine's tick count is refreshed by its server in steps, so bounds allow one step of lag.
    EXPECT_GE(elapsed, 100u);
    // A separate check that a 50 ms sleep advances the tick count by at least 30.
    start = platform::TickCount();
    platform::SleepMilliseconds(50);
    EXPECT_GE(platform::TickCount() - start, 30u);
}

}  // namespace
