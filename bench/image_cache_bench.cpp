// The image cache on the simulated desktop's renderer: loading every picture of a full ring with
// 500 group members, building one item's pictures, and drawing a pre-scaled class-1 picture
// against drawing the class-0 master scaled to the same size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "app/reload.h"
#include "base/globals.h"
#include "items/image_cache.h"
#include "platform/sim/sim.h"
#include "startup/startup.h"
#include "store/item_store.h"

namespace {

constexpr int kGroupMembers = 500;

// Reads the whole asset file as bytes; a file that cannot be opened gives an empty string.
std::string Asset(const std::string& name) {
    std::ifstream in(std::string(VYR_ASSETS_DIR) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Resets the simulated machine, then builds folders, store and first-start data in that order, and
// registers each named skin as a program resource.
void FreshMachine() {
    sim::Reset();
    vyr::SetUpFolders();
    vyr::DimensionItemStore();
    vyr::InitData({.firstTime = true});
    for (const std::string& name : vyr::SkinNames)
        if (!name.empty()) sim::SetProgramResource("CUSTOM", name, Asset("skins/" + name + ".png"));
}

// Ring items and group members, each with a 128-pixel picture file of its own.
void FillStore() {
    // `next` cycles through these seven, so the eighth item given a picture (next 7) gets
    // Application again.
    const char* const kPictures[] = {"Application", "Folder", "File", "Group", "Internet", "MusicFolder", "Printer"};
    int next = 0;
    auto give = [&](int item, std::int32_t kind) {
        std::string file = vyr::IconCachePath + std::to_string(item) + ".png";
        sim::WriteFile(file, Asset(std::string("SysIcons/") + kPictures[next++ % 7] + ".png"));
        vyr::Items[item].Kind = kind;
        vyr::Items[item].IconFile.Set(file);
    };
    // Ring slots 1 to kLastSlot become shortcuts; group members take the pool items from
    // kFirstPoolItem on, 500 of them.
    for (int slot = 1; slot <= vyr::kLastSlot; ++slot) give(slot, vyr::kKindShortcut);
    for (int member = 0; member < kGroupMembers; ++member) give(vyr::kFirstPoolItem + member, vyr::kKindGroupMember);
}

void BM_LoadAllImages(benchmark::State& state) {
    FreshMachine();
    FillStore();
    for (auto _ : state) {
        vyr::LoadAllImages();
        // Freeing happens with the clock paused, so each timed pass loads every picture from
        // scratch.
        state.PauseTiming();
        vyr::FreeAllImages();
        state.ResumeTiming();
    }
    // The item count is reported beside the time: all ring slots plus the 500 members.
    state.counters["items"] = vyr::kLastSlot + kGroupMembers;
}
BENCHMARK(BM_LoadAllImages)->Unit(benchmark::kMillisecond);

void BM_BuildIconCache(benchmark::State& state) {
    FreshMachine();
    FillStore();
    vyr::LoadAllImages();
    // The argument picks the item: 5 is reported as a ring item, kFirstPoolItem as a group member,
    // by comparison with kLastSlot.
    const int item = static_cast<int>(state.range(0));
    for (auto _ : state) vyr::BuildIconCache(item);
    state.SetLabel(item <= vyr::kLastSlot ? "ring item" : "group member");
}
BENCHMARK(BM_BuildIconCache)->Arg(5)->Arg(vyr::kFirstPoolItem)->Unit(benchmark::kMicrosecond);

// The dock's frame: a work-area surface.
struct Frame {
    // `surface` is declared before `graphics` so it is built first; `graphics` draws onto it.
    platform::Image surface = platform::CreateBitmap(1024, 768);
    platform::Graphics graphics = platform::GraphicsOnImage(*surface);
};

void BM_DrawClass1(benchmark::State& state) {
    FreshMachine();
    FillStore();
    vyr::LoadAllImages();
    Frame frame;
    // Draws item 5's class-1 picture with -1 for both sizes, the counterpart of the class-0 draw
    // below.
    for (auto _ : state) vyr::DrawItemImage(*frame.graphics, 5, 1, 300, 200, -1, -1, nullptr);
}
BENCHMARK(BM_DrawClass1);

void BM_DrawMasterScaled(benchmark::State& state) {
    FreshMachine();
    FillStore();
    vyr::LoadAllImages();
    Frame frame;
    platform::SetInterpolationMode(*frame.graphics, platform::kInterpolationHighQualityBicubic);
    // The class-0 master is drawn at the class-1 side with bicubic interpolation, matching the
    // pre-scaled picture's size.
    const int side = vyr::CacheSizes[1];
    for (auto _ : state) vyr::DrawItemImage(*frame.graphics, 5, 0, 300, 200, side, side, nullptr);
}
BENCHMARK(BM_DrawMasterScaled);

}  // namespace
