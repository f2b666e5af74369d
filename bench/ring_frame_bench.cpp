// One hover frame of the ring (a change of slot with 36 slots, letters shown in active mode)
// against a bare frame (the whole surface cleared and presented) on the same surface of the
// simulated desktop. The ratio of the two is the figure to read; the surface is the default
// 1024 x 768 screen.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "platform/sim/sim.h"
#include "app/reload.h"
#include "startup/startup.h"
#include "base/globals.h"
#include "store/item_store.h"

namespace {

std::string Asset(const std::string& name) {
    std::ifstream in(std::string(VYR_ASSETS_DIR) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<vyr::FrmMain> ShownRing() {
    sim::Reset();
    vyr::SetUpFolders();
    vyr::DimensionItemStore();
    vyr::InitData({.firstTime = true});
    for (const std::string& name : vyr::SkinNames)
        if (!name.empty()) sim::SetProgramResource("CUSTOM", name, Asset("skins/" + name + ".png"));
    const char* const kPictures[] = {"Application", "Folder", "File", "Group", "Internet", "MusicFolder", "Printer"};
    for (int slot = 1; slot <= vyr::kLastSlot; ++slot) {
        std::string file = vyr::IconCachePath + std::to_string(slot) + ".png";
        sim::WriteFile(file, Asset(std::string("SysIcons/") + kPictures[slot % 7] + ".png"));
        vyr::Items[slot].Kind = vyr::kKindShortcut;
        vyr::Items[slot].IconFile.Set(file);
        vyr::Items[slot].ImageIndex = slot;
        vyr::Items[slot].Title.Set("Item " + std::to_string(slot));
    }
    vyr::IconQuantity = 36;
    vyr::ComputeSlotGeometry();
    auto form = std::make_unique<vyr::FrmMain>();
    form->Load();
    vyr::LoadAllImages();
    form->Show();
    form->DockFocus(true);
    vyr::ActiveMode = true;
    return form;
}

void BM_HoverFrame(benchmark::State& state) {
    auto form = ShownRing();
    int slot = 1;
    for (auto _ : state) {
        vyr::HoverSlot = slot;
        form->DockAction(false);
        slot = slot % 36 + 1;
    }
}
BENCHMARK(BM_HoverFrame)->Unit(benchmark::kMicrosecond);

void BM_BareFrame(benchmark::State& state) {
    auto form = ShownRing();
    for (auto _ : state) {
        form->RestoreGDIPlus();
        form->UpdateGDIPlus();
    }
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
