// The ring window's surface, its presentation and its text.
#include <algorithm>
#include <cmath>
#include <utility>

#include "dock/frm_main.h"
#include "items/image_cache.h"
#include "platform/ui.h"
#include "base/globals.h"

namespace vyr {

namespace {

// The alpha is zero, so a surface cleared with this colour shows nothing on screen.
constexpr std::uint32_t kTransparentWhite = 0x00FFFFFFu;
constexpr std::uint32_t kTextArgb = 0xFFFFFFFFu;
constexpr std::uint32_t kOutlineArgb = 0xFF010203u;
constexpr std::uint8_t kLabelFontSize = 17;

// These are the intervals for SetWindowTimer, indexed by TimerId. EnableTimer reads them by id, so
// every id it gets must be below 7.
constexpr unsigned kTimerIntervals[] = {0, 100, 100, 1000, 1000, 50, 1};

// Only the space character is trimmed. A string of nothing but spaces gives an empty string, and "
// ab " gives "ab".
std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

FrmMain::~FrmMain() {
    Unload();
    window_.reset();
}

// The window covers the work area. If the window or the surface fails, the partial objects are
// released, a message is shown and MainForm is not set. On success only Timer1 is started.
bool FrmMain::Load() {
    platform::Rect bounds{WorkArea.left, WorkArea.top, WorkArea.left + ScreenWidthPx, WorkArea.top + ScreenHeightPx};
    window_ = platform::CreateLayeredWindow(bounds, ProgramTitle, *this);
    if (window_ && CreateGraphic()) {
        IniForm();
        platform::DetachInputContext(*window_);
        CentreIcon = -1;
        EnableTimer(Timer1, true);
        MainForm = this;
        return true;
    }
    DeleteGraphic();
    window_.reset();
    platform::ShowMessageBox("VYR Zevarev cannot create the window it draws on. It ends now.", ProgramTitle,
                             platform::kMbIconError);
    return false;
}

// All six timers are stopped before the graphics are deleted, and membersDone_ is cleared first.
void FrmMain::Unload() {
    for (TimerId id : {Timer1, Timer2, Timer3, Timer4, Timer5, PictureTimer}) EnableTimer(id, false);
    membersDone_ = nullptr;
    DeleteGraphic();
    if (window_) platform::SetWindowVisible(*window_, false);
    if (MainForm == this) MainForm = nullptr;
}

void FrmMain::Show() {
    if (!window_) return;
    platform::SetWindowVisible(*window_, true);
    // Shown like any form, the ring becomes the active window: its keys work without a click first.
    platform::MakeForeground(*window_);
    platform::GiveFocus(*window_);
}

platform::WindowHandle FrmMain::Handle() const { return window_ ? platform::HandleOf(*window_) : 0; }

// Bit id of timers_ mirrors each timer. The bit is set only when SetWindowTimer succeeds, so a
// failed start is tried again on the next call. A call that matches the current state does
// nothing.
void FrmMain::EnableTimer(TimerId id, bool enabled) {
    if (!window_ || TimerEnabled(id) == enabled) return;
    if (enabled) {
        if (platform::SetWindowTimer(*window_, id, kTimerIntervals[id])) timers_ |= 1u << id;
    } else {
        platform::KillWindowTimer(*window_, id);
        timers_ &= ~(1u << id);
    }
}

bool FrmMain::CreateGraphic() {
    if (!window_) return false;
    surface_ = platform::CreateSurface(*window_, ScreenWidthPx, ScreenHeightPx);
    if (!surface_) return false;
    // DockGraphics points into surface_, which owns it. DeleteGraphic clears the pointer before
    // the surface goes.
    DockGraphics = &platform::SurfaceGraphics(*surface_);
    // Without a font the ring still draws, only without its labels.
    CreateGraphicFont("Verdana", kLabelFontSize);
    platform::SetInterpolationMode(*DockGraphics, platform::kInterpolationHighQualityBicubic);
    return true;
}

void FrmMain::IniForm() { constantAlpha_ = 255; }

bool FrmMain::UpdateGDIPlus() { return ExUpdateGDIPlus(255); }

// Every full present clears hoverOnBase_. DockAction sets it again only after its own hover
// present, so any other present makes the next hover frame restore the whole kept ring.
bool FrmMain::ExUpdateGDIPlus(std::uint8_t shwAlpha) {
    if (!window_ || !surface_) return false;
    constantAlpha_ = shwAlpha;
    hoverOnBase_ = false;
    return platform::Present(*window_, *surface_, constantAlpha_);
}

bool FrmMain::UpdateArea(const platform::Rect& area) {
    if (!window_ || !surface_) return false;
    constantAlpha_ = 255;
    hoverOnBase_ = false;
    return platform::PresentArea(*window_, *surface_, constantAlpha_, area);
}

void FrmMain::RestoreGDIPlus() {
    hoverOnBase_ = false;
    if (DockGraphics && surface_) ClearSurface(*DockGraphics, kTransparentWhite);
}

void FrmMain::DeleteGraphic() {
    DeleteGraphicFont();
    // The cached pictures were made for this surface's graphics: nothing may draw through it now.
    if (surface_ && DockGraphics == &platform::SurfaceGraphics(*surface_)) DockGraphics = nullptr;
    surface_.reset();
}

// fontSize_ is recorded even if the font fails, and SlotFootprint then skips letters because font_
// is null. The result is true only if all four text objects were made.
bool FrmMain::CreateGraphicFont(const std::string& fontName, std::uint8_t fontSize) {
    DeleteGraphicFont();
    fontFamily_ = platform::CreateFontFamily(fontName);
    if (fontFamily_) font_ = platform::CreatePixelFont(*fontFamily_, fontSize, platform::kFontStyleBold);
    fontSize_ = fontSize;
    stringFormat_ = platform::CreateStringFormat(platform::kStringAlignmentCenter, platform::kStringAlignmentNear);
    if (DockGraphics) platform::SetTextRenderingHint(*DockGraphics, platform::kTextRenderingHintAntiAlias);
    textBrush_ = platform::CreateSolidBrush(kTextArgb);
    outlineBrush_ = platform::CreateSolidBrush(kOutlineArgb);
    return font_ && stringFormat_ && textBrush_ && outlineBrush_;
}

void FrmMain::DeleteGraphicFont() {
    stringFormat_.reset();
    font_.reset();
    fontFamily_.reset();
    textBrush_.reset();
    outlineBrush_.reset();
}

bool FrmMain::TextReady() const { return DockGraphics && font_ && stringFormat_ && textBrush_ && outlineBrush_; }

// The caller's string is trimmed in place. The layout box is the whole screen width with centred
// alignment, so the text centres on x + ScreenWidthPx / 2. Four copies in the outline colour,
// offset one pixel diagonally, are drawn under the white text.
void FrmMain::DrawText(std::string& text, int x, int y) {
    text = TrimSpaces(text);
    if (!TextReady() || text.empty()) return;
    auto draw = [&](const platform::BrushObject& brush, int left, int top) {
        platform::RectF layout{float(left), float(top), float(ScreenWidthPx), float(kTextBoxHeight)};
        platform::DrawString(*DockGraphics, text, *font_, layout, *stringFormat_, brush);
    };
    for (auto [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) draw(*outlineBrush_, x + dx, y + dy);
    draw(*textBrush_, x, y);
}

// The measured box grows by kReach and is then clamped to the layout box plus one pixel. For
// example, box.x 100.4 with x 40 gives a left edge of max(39, 97) = 97. Unusable text or an empty
// measurement gives an empty rectangle.
platform::Rect FrmMain::TextArea(const std::string& text, int x, int y) const {
    if (!TextReady() || text.empty()) return {};
    platform::RectF layout{float(x), float(y), float(ScreenWidthPx), float(kTextBoxHeight)};
    platform::RectF box = platform::MeasureString(*DockGraphics, text, *font_, layout, *stringFormat_);
    if (box.width <= 0 || box.height <= 0) return {};
    // The outline's copies lie a pixel off the text, and anti-aliasing may reach two more.
    constexpr int kReach = 1 + 2;
    return {std::max(x - 1, int(std::floor(box.x)) - kReach), std::max(y - 1, int(std::floor(box.y)) - kReach),
            std::min(x + ScreenWidthPx + 1, int(std::ceil(box.x + box.width)) + kReach),
            std::min(y + kTextBoxHeight + 1, int(std::ceil(box.y + box.height)) + kReach)};
}

}  // namespace vyr
