// Shared by the contract tests, which run unchanged against the simulated desktop and against
// the real system (under Wine on Linux).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace contract {

// True on Wine, whose registry carries its own key. A known difference is marked with this in
// one place, and checked both ways so that the mark fails when the difference goes away.
inline bool RunningUnderWine() {
    platform::RegKey key = 0;
    if (platform::RegKeyOpen(platform::kHkeyLocalMachine, "Software\\Wine", &key) != platform::kErrorSuccess) return false;
    platform::RegKeyClose(key);
    return true;
}

// A fresh, empty folder under the temporary folder, removed with its files afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string temp = platform::EnvironmentVariable("TEMP");
        if (!temp.empty() && temp.back() != '\\') temp += '\\';
        for (int n = 0; n < 1000 && path_.empty(); ++n) {
            std::string candidate = temp + "vyr-contract-" + std::to_string(n);
            if (platform::MakeFolder(candidate)) path_ = candidate + "\\";
        }
    }
    ~ScratchFolder() { Remove(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    static void Remove(const std::string& folder);
    std::string path_;
};

inline void ScratchFolder::Remove(const std::string& folder) {
    if (folder.empty()) return;
    for (const auto& entry : platform::ListFolder(folder + "*")) {
        if (entry.attributes & platform::kAttrDirectory)
            Remove(folder + entry.name + "\\");
        else
            platform::RemoveFile(folder + entry.name);
    }
    // Folders are left to the temporary folder's own cleaning: the API has no folder removal.
}

}  // namespace contract
