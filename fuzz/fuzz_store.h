// Shared by the fuzzers of the stored files: one simulated machine, input bytes turned into
// edits of a valid file, and the shape every loaded store must have.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim.h"
#include "app/reload.h"
#include "startup/startup.h"
#include "base/globals.h"
#include "store/item_store.h"

namespace fuzz {

// A broken invariant stops the fuzzer with the input that broke it.
inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Fuzz input read front to back; past the end every read gives zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
    std::uint32_t Number(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return value;
    }
    std::uint8_t Byte() { return pos_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[pos_++]) : 0; }
    // A length byte, then that many bytes (fewer at the end).
    std::string_view Run() { return Take(Byte()); }
    std::string_view Take(std::size_t count) {
        std::string_view run = bytes_.substr(pos_, count);
        pos_ += run.size();
        return run;
    }
    std::string_view Rest() { return Take(bytes_.size() - pos_); }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Edits of a valid file, so that most inputs reach past the size check: each edit is an offset
// (three bytes, wrapped into the file), and a run of bytes written there.
inline void ApplyEdits(std::string& file, Input& in) {
    while (!in.AtEnd() && !file.empty()) {
        std::size_t at = in.Number(3) % file.size();
        std::string_view run = in.Run();
        file.replace(at, std::min(run.size(), file.size() - at), run.substr(0, file.size() - at));
    }
}

// The file one input stands for: its own bytes when the mode's lowest bit is set, otherwise the
// valid baseline with the input's edits.
inline std::string InputFile(std::uint8_t mode, Input& in, const std::string& baseline) {
    if (mode & 1) return std::string(in.Rest());
    std::string file = baseline;
    ApplyEdits(file, in);
    return file;
}

// A fresh simulated machine with the program's folders and a blank store.
inline void FreshMachine() {
    sim::Reset();
    vyr::ReleaseItemImages = nullptr;
    vyr::SetUpFolders();
    vyr::DimensionItemStore();
    vyr::InitData({.firstTime = true});
}

// Every file of the machine under `folder` by name, size and hash, to see that nothing changed
// without keeping a copy of each megabyte-sized file per input.
struct FileMark {
    std::string path;
    std::size_t size;
    std::size_t hash;
    bool operator==(const FileMark&) const = default;
};
inline std::vector<FileMark> FilesUnder(const std::string& folder) {
    std::vector<FileMark> files;
    for (const std::string& path : sim::ListTree(folder))
        if (auto bytes = sim::ReadFile(path)) files.push_back({path, bytes->size(), std::hash<std::string>{}(*bytes)});
    return files;
}

inline bool SameLists(const std::vector<vyr::GroupList>& a, const std::vector<vyr::GroupList>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Count != b[i].Count || a[i].Members != b[i].Members) return false;
    return true;
}

// The shape any store must have after a load: arrays of their size, counts inside the member
// arrays, members that are pool items, pictures and kinds the program knows.
inline void RequireStoreShape() {
    using namespace vyr;
    Require(Items.size() == kLastItem + 1 && GroupLists.size() == kLastSlot + 1);
    for (int slot = kAllProgramsSlot; slot <= kLastSlot; ++slot) {
        const GroupList& list = GroupLists[slot];
        Require(list.Members.size() == (slot == kAllProgramsSlot ? kAllProgramsCapacity : kGroupCapacity) + 1u);
        Require(list.Count >= 0 && list.Count < static_cast<int>(list.Members.size()));
        for (int i = 1; i <= list.Count; ++i) Require(list.Members[i] >= kFirstPoolItem && list.Members[i] <= kLastItem);
    }
    for (int item = 0; item <= kLastItem; ++item) {
        const ItemData& data = Items[item];
        if (item >= kFirstCommandItem && item <= kLastCommandItem) continue;  // only their picture is read
        Require(data.ImageIndex >= 0 && data.ImageIndex <= kLastItem);
        static constexpr int kKinds[] = {kKindEmpty, kKindShortcut, kKindBlankSlot, kKindGroup, kKindGroupMember,
                                         kKindAllPrograms, kKindRecycleBin, kKindSystemFolder, kKindCommand, kKindCentre};
        Require(std::find(std::begin(kKinds), std::end(kKinds), data.Kind) != std::end(kKinds));
    }
}

}  // namespace fuzz
