// The group menu window: the pop-up list of one group's members beside the ring slot that opened
// it. One instance lives for the whole run; each group is shown and hidden on it. It pages long
// groups, highlights under the pointer and the keys, chooses by click, Enter or accelerator, and lets
// a member be dragged out to remove it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "groupmenu/menu_layout.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace vyr {

// True while a group menu is up.
inline bool MenuShown = false;
// A member is being dragged out of the menu (the pointer moved more than 5 pixels from the press).
inline bool MenuDragging = false;

// What the menu asks of the ring window, which sits above it; the ring fills these in while it is
// loaded, and until then they do nothing.
struct SubMenuCallTable {
    // The keyboard focus goes back to the ring when the menu closes.
    std::function<void()> FocusRing;
    // The user is at work in the menu: the ring's idle hide starts counting again.
    std::function<void()> ResetIdle;
};
inline SubMenuCallTable SubMenuCalls;

// One text of a painted frame, as drawn: what a test reads instead of comparing glyphs.
struct MenuText {
    std::string text;
    float x = 0, y = 0, width = 0, height = 0;
    bool grey = false;
};

class FrmSubMenu : public platform::WindowEvents {
public:
    static constexpr int kTimer1 = 1;  // foreground watch while the menu is up
    static constexpr int kTimer2 = 2;  // clears the highlight once the pointer left the rows

    FrmSubMenu() = default;
    FrmSubMenu(const FrmSubMenu&) = delete;
    FrmSubMenu& operator=(const FrmSubMenu&) = delete;
    ~FrmSubMenu() override;

    // Places the window over the work area, makes its surface and text objects, presents an empty
    // frame. False when the window or its surface cannot be made; the menu then never opens.
    bool Load();
    void Unload();
    platform::WindowObject* WindowOf() { return window_.get(); }

    // Opens the menu of slot `slot` (true) or closes it (false).
    void MenuFocus(bool isGetFocus, int slot);
    // Closes the menu if it is up and clears the highlight; unless noFormMainFocus, the ring window
    // gets the keyboard focus.
    void EscCancel(bool noFormMainFocus);
    // Chooses member position p (1-based) of the open group; any other p only closes the menu.
    void MenuClick(int position);
    // One step of the wheel (arrowUpDown false: scrolls only) or the arrow keys (moves the highlight).
    void MenuWheel(bool upOrDown, bool arrowUpDown);
    void MenuUpAndDown(bool upOrDown);
    // After the group's membership changed while the menu is open; closes it when the group emptied.
    void MenuResize();
    // The five-frame removal animation centred on (x, y).
    void MenuDelEffect(int x, int y);

    std::int32_t GetMenuLoc(bool isWidth, int count, int slot = -1) const;
    void IniMenuParam();
    void MenuNormal();
    void MenuAction(bool isMouseDown);

    // Window events.
    void MouseDown(int button, int shiftMask, int x, int y) override;
    void MouseMove(int buttons, int shiftMask, int x, int y) override;
    void MouseUp(int button, int shiftMask, int x, int y) override;
    void MouseWheel(int delta, int shiftMask, int x, int y) override;
    void KeyDown(int keyCode, int shiftMask) override;
    void Timer(int timerId) override;
    void CaptureLost() override;

    // The texts of the last painted frame, in drawing order.
    const std::vector<MenuText>& DrawnTexts() const { return drawnTexts_; }

    // Form state, readable by the other windows and by tests.
    std::int32_t MenuLeft = 0;
    std::int32_t MenuTop = 0;
    std::int32_t HoverRow = -1;
    std::int32_t ItemCount = 0;
    std::int32_t GroupSlot = 0;
    MenuScroll Scroll;
    MenuRectTable MenuRects{};
    // Index 1..ItemCount; index 0 unused.
    std::vector<std::int32_t> RowIcons, RowCommands, RowItems;
    std::vector<std::string> RowNames;
    bool DragArmed = false;
    std::int32_t DragStartX = 0, DragStartY = 0;
    std::int32_t DragItem = -1;

private:
    int GroupCount(int slot) const;
    int RowItem(int position) const;
    bool IsItemRow(int row) const;
    void PlaceFor(int count);
    void EndDrag();
    void DropDraggedMember(int x, int y);
    void ReleaseRow(int button, int row);

    void Paint(int highlightRow, bool isMouseDown);
    void PaintFrame();
    void PaintStrips(int highlightRow);
    void PaintRow(int row, bool highlighted, bool isMouseDown);
    void DrawText(const std::string& text, float x, float y, float width, float height, bool grey);
    void DrawSkin(int skin, int x, int y);
    void RestoreGDIPlus();
    void ExUpdateGDIPlus(std::uint8_t alpha);
    void CleanGDIPlus();
    bool CreateGraphicFont(const std::string& fontName, float fontSize);
    void DeleteGraphic();

    platform::Window window_;
    platform::Surface surface_;
    platform::FontFamily family_;
    platform::Font font_;
    platform::StringFormat format_;
    platform::Brush textBrush_, greyBrush_;
    std::vector<MenuText> drawnTexts_;
};

// The loaded group menu form; null before it loads and after it unloads.
inline FrmSubMenu* SubMenuForm = nullptr;

}  // namespace vyr
