// Loading and saving a full item file, next to a plain copy of the same file: the copy is the
// floor every save pays twice (the safety copy, then the item file).
#include <benchmark/benchmark.h>

#include <string>

#include "app/reload.h"
#include "base/globals.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "startup/startup.h"
#include "store/item_file.h"
#include "store/item_store.h"

namespace {

// Every record in use, every text field written to its full width.
void FillEveryItem(bool accented) {
    sim::Reset();
    vyr::SetUpFolders();
    vyr::DimensionItemStore();
    vyr::InitData({.firstTime = true});
    const std::string word = accented ? "Caf\xC3\xA9 " : "Cafe ";
    for (int item = 0; item <= vyr::kLastItem; ++item) {
        vyr::ItemData& data = vyr::Items[item];
        data.Kind = item <= vyr::kLastSlot ? vyr::kKindGroup : vyr::kKindGroupMember;
        data.ImageIndex = item;
        std::string text;
        while (text.size() < 300) text += word + std::to_string(item) + " ";
        for (auto* field : {&data.Link, &data.CustomIcon, &data.IconFile, &data.Target}) field->Set("C:\\" + text);
        data.Title.Set(text);
        data.Arguments.Set(text);
    }
    for (int slot = vyr::kAllProgramsSlot; slot <= vyr::kLastSlot; ++slot)
        for (int member = vyr::kFirstPoolItem; !vyr::IsFull(slot) && member <= vyr::kLastItem; ++member)
            if (!vyr::AppendMember(slot, member)) break;
    vyr::SaveItems();
}

void BM_CopyItemFile(benchmark::State& state) {
    FillEveryItem(false);
    const std::string copy = vyr::DataPath + "copy.cfg";
    for (auto _ : state) benchmark::DoNotOptimize(platform::CopyFileTo(vyr::MenuFile, copy, false));
}
BENCHMARK(BM_CopyItemFile)->Unit(benchmark::kMicrosecond);

void BM_LoadItems(benchmark::State& state) {
    FillEveryItem(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(vyr::LoadItems());
}
BENCHMARK(BM_LoadItems)->Arg(0)->Arg(1)->ArgName("accented")->Unit(benchmark::kMicrosecond);

void BM_SaveItems(benchmark::State& state) {
    FillEveryItem(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(vyr::SaveItems());
}
BENCHMARK(BM_SaveItems)->Arg(0)->Arg(1)->ArgName("accented")->Unit(benchmark::kMicrosecond);

}  // namespace
