// The ring window: a borderless per-pixel-alpha window over the work area. Every frame is drawn
// into one off-screen surface and presented; a hover frame starts from a kept copy of the resting
// ring rather than from a clear surface. Nothing is created per frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dock/dock_state.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace vyr {

class FrmMain : public platform::WindowEvents {
public:
    // The form's timers, by id.
    // PictureTimer makes the group members' pictures in idle time after the start.
    enum TimerId { Timer1 = 1, Timer2 = 2, Timer3 = 3, Timer4 = 4, Timer5 = 5, PictureTimer = 6 };

    FrmMain() = default;
    FrmMain(const FrmMain&) = delete;
    FrmMain& operator=(const FrmMain&) = delete;
    ~FrmMain() override;

    // Places the hidden window over the work area, makes its surface and text objects, detaches
    // the input-method context and starts the leave timer. False, after saying so in a message
    // box, when the window or its surface cannot be made: then nothing of the form remains.
    bool Load();
    // Stops the timers and releases the surface; the window is hidden and stays until the form
    // object goes, so that it may run inside one of its own events.
    void Unload();
    bool Loaded() const { return surface_ != nullptr; }
    // Makes the window visible without activating it.
    void Show();
    // The group members' pictures are made a few at a time while the ring answers the user; `done`
    // runs when the last is made.
    void LoadMemberImagesWhenIdle(std::function<void()> done);

    // ---- the surface ----
    bool CreateGraphic();
    void IniForm();
    // Presents the surface at full opacity / at a constant alpha; false when the system refused.
    bool UpdateGDIPlus();
    bool ExUpdateGDIPlus(std::uint8_t shwAlpha);
    // Presents only the area at full opacity: the window already shows the rest of the surface.
    bool UpdateArea(const platform::Rect& area);
    // Clears the surface to transparent.
    void RestoreGDIPlus();
    void DeleteGraphic();
    bool CreateGraphicFont(const std::string& fontName, std::uint8_t fontSize);
    void DeleteGraphicFont();
    // Bold white text with a one-pixel dark outline, centred on x + ScreenWidthPx / 2, its top at
    // y. The text comes back trimmed.
    void DrawText(std::string& text, int x, int y);
    // The box of every pixel DrawText draws for the trimmed text at x, y; empty when none.
    platform::Rect TextArea(const std::string& text, int x, int y) const;

    // ---- the pictures ----
    void DockNormal(bool noUpdate);
    void DockAction(bool pressed);
    void EffectAction(int slot);
    void DockDelEffect(int x, int y);
    void DockSizeChange();
    void Timer1_Timer();
    void Timer3_Timer();
    void Timer5_Timer();

    // ---- showing ----
    void DockFocus(bool getFocus);
    // Shown (0), minimised (1) or hidden (2); the one way the ring's state changes.
    void MinWindows(std::int32_t newState);
    void Timer4_Timer();

    // ---- input ----
    // Acts on HoverSlot's item: 0 left click, 1 right click on a kind of 7 or above, 2 key.
    void IconClick(int mode);
    // Leaves active mode and sends the ring to the bottom of the window order.
    void EscCancel();
    // Enters active mode: raised, with the backdrop and the slot letters, the keys choosing slots.
    void AltSpace();
    void Timer2_Timer();
    void EnableTimer(TimerId id, bool enabled);
    bool TimerEnabled(TimerId id) const { return (timers_ >> id & 1u) != 0; }

    platform::WindowObject* Window() const { return window_.get(); }
    platform::WindowHandle Handle() const;

    // ---- window events ----
    void MouseDown(int button, int shiftMask, int x, int y) override;
    void MouseMove(int buttons, int shiftMask, int x, int y) override;
    void MouseUp(int button, int shiftMask, int x, int y) override;
    void KeyDown(int keyCode, int shiftMask) override;
    void KeyUp(int keyCode, int shiftMask) override;
    void CaptureLost() override;
    void Timer(int timerId) override;
    void CloseRequested() override;
    bool QueryEndSession() override { return true; }
    void EndSession(bool ending) override;

    // Form fields read by the input and drag code.
    std::int32_t CentreIcon = -1;  // icon-cache column in the centre; 0 or less: the default picture
    std::int32_t DragSlot = -1;
    bool DragArmed = false;  // a left press on a draggable ring slot may start a drag
    float DragStartX = 0, DragStartY = 0;
    std::int32_t PointerX = 0, PointerY = 0;
    std::int32_t RestX = 0, RestY = 0, RestTicks = 0;

private:
    // The height of the box DrawText lays its text out in, and clips it to.
    static constexpr int kTextBoxHeight = 128;

    bool Shown() const { return DockState == kDockShown && surface_ != nullptr; }
    bool TextReady() const;
    void Background();
    void RingPass(int leftOut);
    void DrawSlot(int slot);
    bool HoverRing(int hovered);
    bool RingBaseCurrent();
    platform::Rect SlotFootprint(int slot) const;
    void NoteHoverDrawing(int hovered, const platform::Rect (&texts)[2]);
    // Draws the centre's title and, in active mode, its letter; the boxes they took, if asked.
    void CentreTitleAndLetter(std::string title, const std::string& letter, platform::Rect (*drawn)[2] = nullptr);
    void CentrePicture();
    void DrawCentre(int column, const platform::AttributesObject* attributes);
    void ClearCentreSquare();
    bool PresentCentre();
    void SlotLetter(int slot);
    void ShowRing();
    void Minimise();
    void Hide();
    void DisarmDrag();
    void RedrawRing();
    void DragTo(int x, int y);
    void LeftRelease(bool dragged);
    void OtherRelease();
    void DropOffRing(int slot, int x, int y);

    platform::Window window_;
    platform::Surface surface_;
    platform::FontFamily fontFamily_;
    platform::Font font_;
    platform::StringFormat stringFormat_;
    platform::Brush textBrush_;
    platform::Brush outlineBrush_;
    std::uint8_t fontSize_ = 0;
    // The resting ring (backdrop, slots, letters) kept as pixels for the hover frames, and what
    // it was drawn from.
    std::vector<std::uint32_t> ringBase_;
    std::vector<std::uintptr_t> ringBaseKey_, ringKeyScratch_;
    // Set while the surface holds the kept ring with only `drawnOverBase_` drawn over it, and the
    // window shows the surface, as a presented hover frame leaves them.
    bool hoverOnBase_ = false;
    std::vector<platform::Rect> drawnOverBase_;
    std::uint8_t constantAlpha_ = 255;
    std::uint32_t timers_ = 0;
    std::function<void()> membersDone_;
};

// The loaded ring form; null before it loads and after it unloads.
inline FrmMain* MainForm = nullptr;

// The character that chooses a slot in active mode: "0".."9" for slots 1..10, "A".."Z" for
// 11..36.
std::string LetterOf(int slot);

// Answers what launching, the commands and the group menu ask of the ring with this form, from its
// loading to its unloading.
void ConnectDockHooks(FrmMain& form);
void DisconnectDockHooks();

// What ends the program once the message loop has returned, and at the end of the session; set
// by the start routine.
inline void (*RequestProgramExit)(bool sessionEnding) = nullptr;

}  // namespace vyr
