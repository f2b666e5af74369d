// A shown ring on the simulated desktop: skins and items of distinct solid colours, so that a
// presented frame tells which picture stands where.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "items/pictures.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "base/globals.h"
#include "store/item_store.h"

namespace ring {

// Opaque colour that the BACKSELECTCOLOR resource is filled with, so a pixel of this value shows
// where the slot highlight was drawn.
constexpr std::uint32_t kHighlight = 0xFF203040u;
// Colour of the opaque band in the BORDER picture; test points inside that band must read this
// value.
constexpr std::uint32_t kBorder = 0xFF808080u;
constexpr std::uint32_t kCentre = 0xFF0000FFu;
// Fully transparent pixel, which is what a presented frame holds wherever nothing was drawn.
constexpr std::uint32_t kTransparent = 0;

// Gives each slot its own opaque colour, with channels that change in steps of 5, 6 and 7 per
// slot. For example, slot 1 gives red 45, green 244 and blue 7.
inline std::uint32_t SlotColour(int slot) {
    return 0xFF000000u | std::uint32_t(40 + slot * 5) << 16 | std::uint32_t(250 - slot * 6) << 8 | std::uint32_t(slot * 7);
}
// Frame f of the removal strip.
inline std::uint32_t RemovalColour(int frame) { return 0xFF00A000u | std::uint32_t(frame * 40); }

// The ring picture: an opaque band around a transparent middle that the centre picture shows
// through.
inline std::string BorderPng(int side) {
    // Starts fully transparent, so only the band written below is opaque.
    std::vector<std::uint32_t> pixels(side * side, kTransparent);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int dx = x - side / 2, dy = y - side / 2;
            // A pixel joins the band when its distance from the middle is at least side/2 - 15.
            // For side 190 that radius is 80, so point (95, 3) has dx 0 and dy -92, and 8464 >=
            // 6400 puts it in the band.
            if (dx * dx + dy * dy >= (side / 2 - 15) * (side / 2 - 15)) pixels[y * side + x] = kBorder;
        }
    platform::Image image = platform::CreateBitmapFromPixels(side, side, pixels);
    // The PNG bytes are got by saving the bitmap to a scratch file and reading it back. A failed
    // read yields an empty string, and the scratch file is removed either way.
    const std::string scratch = "C:\\scratch-border.png";
    platform::SavePngFile(*image, scratch);
    std::string bytes = platform::ReadWholeFile(scratch).value_or("");
    platform::RemoveFile(scratch);
    return bytes;
}

inline std::string StripPng() {
    // 640 by 128 pixels holds five 128-wide frames side by side. x / 128 numbers them 0 to 4, so
    // each frame has one colour from RemovalColour.
    std::vector<std::uint32_t> pixels(640 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 640; ++x) pixels[y * 640 + x] = RemovalColour(x / 128);
    platform::Image image = platform::CreateBitmapFromPixels(640, 128, pixels);
    const std::string scratch = "C:\\scratch-strip.png";
    platform::SavePngFile(*image, scratch);
    std::string bytes = platform::ReadWholeFile(scratch).value_or("");
    platform::RemoveFile(scratch);
    return bytes;
}

class RingTest : public SimTest {
protected:
    // The resources must be registered before ShowRing loads the form, which reads them. Items 37
    // and 38 are spare recycle-bin pictures that a test copies into the bin's item.
    void SetUp() override {
        SimTest::SetUp();
        sim::SetProgramResource("CUSTOM", "BORDER", BorderPng(190));
        sim::SetProgramResource("CUSTOM", "BACKSELECTCOLOR", pictures::SolidPng(128, 128, kHighlight));
        sim::SetProgramResource("CUSTOM", "DELICON", StripPng());
        sim::SetProgramResource("CUSTOM", "LOGO", pictures::SolidPng(128, 128, kCentre));
        using namespace vyr;
        Items[kCentreItem].Kind = kKindCentre;
        Items[kCentreItem].Title.Set("Owner");
        for (int slot = 1; slot <= kLastSlot; ++slot) MakeItem(slot, SlotColour(slot));
        MakeItem(37, 0xFF101010u, kKindRecycleBin);
        MakeItem(38, 0xFFF0F0F0u, kKindRecycleBin);
    }
    // The form and the image caches are released, and the shared globals that tests change are
    // reset, so no state carries into the next test.
    void TearDown() override {
        vyr::DisconnectDockHooks();
        form.reset();
        vyr::FreeAllImages();
        vyr::FreeDrawingObjects();
        vyr::ActiveMode = false;
        vyr::DockState = vyr::kDockShown;
        vyr::DockDragging = false;
        vyr::LastHoverSlot = -1;
        vyr::NoShortcutLetters = false;
    }

    // Writes a 48-pixel solid PNG into the icon cache folder and resets the item before filling it
    // in. ImageIndex is the item number itself. A failed write ends only this helper, not the
    // calling test.
    void MakeItem(int item, std::uint32_t colour, std::int32_t kind = vyr::kKindShortcut) {
        std::string file = vyr::IconCachePath + std::to_string(item) + ".png";
        ASSERT_TRUE(sim::WriteFile(file, pictures::SolidPng(48, 48, colour)));
        vyr::Items[item] = {};
        vyr::Items[item].Kind = kind;
        vyr::Items[item].IconFile.Set(file);
        vyr::Items[item].ImageIndex = item;
        vyr::Items[item].Title.Set("Item " + std::to_string(item));
    }

    // Loads the form, caches the pictures for its surface and shows the ring.
    void ShowRing() {
        form = std::make_unique<vyr::FrmMain>();
        ASSERT_TRUE(form->Load());
        vyr::LoadAllImages();
        form->Show();
        form->DockFocus(true);
    }

    sim::PresentedFrame Frame() const { return sim::LastFrame(form->Handle()); }
    static std::uint32_t At(const sim::PresentedFrame& frame, int x, int y) {
        // Pixels are row-major. The row index is widened to size_t before multiplying by the
        // width.
        return frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
    }
    // The middle of a slot's normal square, a point inside its magnified square only, and so on.
    static std::pair<int, int> Middle(int slot) {
        const vyr::SlotRect& g = vyr::SlotGeometry[slot];
        // Coordinates are relative to the form's surface, not to the screen.
        return {g.IconX + g.IconSize / 2, g.IconY + g.IconSize / 2};
    }
    static std::pair<int, int> ZoomCorner(int slot) {
        const vyr::SlotRect& g = vyr::SlotGeometry[slot];
        // Inset two pixels from the magnified square's corner. This point lies outside the normal
        // square, so it is coloured only while the slot is magnified.
        return {g.ZoomX + 2, g.ZoomY + 2};
    }
    void PointTo(int slot) {
        auto [x, y] = Middle(slot);
        // sim::MouseMove takes screen coordinates, so the work area's origin is added to the
        // surface-relative middle of the slot.
        sim::MouseMove(vyr::WorkArea.left + x, vyr::WorkArea.top + y);
    }

    std::unique_ptr<vyr::FrmMain> form;
};

}  // namespace ring
