// The simulated machine's state, shared by the sim sources; tests use sim.h instead.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/sim/shell_state.h"
#include "platform/sim/desktop_state.h"
#include "platform/sim/sim.h"
#include "platform/system.h"

namespace sim::detail {

struct FileNode {
    std::string path;  // as created, for listings
    bool isFolder = false;
    std::uint32_t attributes = 0;
    std::string data;
};

struct RegValue {
    std::string name;
    std::uint32_t type = 0;
    std::string bytes;
};

struct RegNode {
    std::string name;
    std::map<std::string, RegValue> values;                 // by upper-case name
    std::map<std::string, std::unique_ptr<RegNode>> keys;  // by upper-case name
};

struct FaultPlan {
    int failAt = 0;  // operation number that fails; 0 = none
    int count = 0;
};

struct AdvertisedEntry {
    std::string productCode;
    std::string componentCode;
    int installState = 0;
    std::string componentPath;
};

struct Machine {
    std::map<std::string, FileNode> files;  // by normalised upper-case path
    FaultPlan faults[4];

    std::map<platform::RegKey, std::unique_ptr<RegNode>> roots;
    std::map<platform::RegKey, RegNode*> handles;
    platform::RegKey nextHandle = 0x1000;

    std::map<std::string, std::pair<std::string, std::string>> env;  // upper name -> (name, value)
    std::string userName;
    std::map<int, std::string> specialFolders;
    platform::OsVersionRecord os;
    int fullWidth = 0, fullHeight = 0, caption = 0;
    int twips = 15;
    std::string programFile;
    bool anotherInstance = false;
    bool gdiplusFails = false;
    bool gdiplusRunning = false;
    int workingSetTrims = 0;
    std::uint32_t commonControls = 0;

    int codePage = 1252;
    platform::VersionNumber programVersion{0, 1, 0};

    std::deque<int> messageAnswers;
    std::vector<MessageBoxRecord> messageBoxes;

    std::map<std::string, Shortcut> shortcuts;            // by path key
    std::map<std::string, std::string> internetShortcuts;  // path key -> URL
    std::map<std::string, AdvertisedEntry> advertised;     // by path key
    bool folderObjectsUnavailable = false;
    std::map<std::string, std::uint32_t> versionInfoSizes;  // by path key: the size reported
    std::uint32_t lastVersionInfoBuffer = 0;

    std::deque<std::string> fileDialogAnswers;
    std::vector<platform::FileDialogRequest> fileDialogs;
    std::vector<bool> waitCursorChanges;

    std::map<std::string, std::string> shellIcons;        // by path key: icon image bytes
    std::map<std::string, std::string> programResources;  // by upper "TYPE\NAME"

    ShellMachine shell;
    Desktop desktop;
};

Machine& M();

// "c:/a\\b\" -> "C:\A\B": the key a path is stored under.
std::string PathKey(const std::string& path);
std::string ParentPath(const std::string& path);
std::string UpperAscii(std::string text);
// True when this operation is the one planned to fail.
bool ShouldFail(FileOp op);

}  // namespace sim::detail
