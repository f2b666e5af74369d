/*
 * Keeps an in-memory registry as a tree of RegNode keys. Subkeys and values are looked up by their
 * upper-cased name, and each keeps the spelling it was created with. Root keys live in a table
 * that is filled on first use, and HKEY_CLASSES_ROOT resolves to a subkey under the local-machine
 * root. Each subkey that is opened or created gets a fresh handle in a table of node pointers.
 * Walk does the path lookup for open, create and delete, and deleting a key drops every handle
 * into it before the node is freed, so later calls on those handles answer kErrorInvalidHandle.
 */
#include <cstring>

#include "platform/registry.h"
#include "platform/sim/state.h"

using namespace sim::detail;

namespace {

bool IsRoot(platform::RegKey key) { return key >= platform::kHkeyClassesRoot && key <= platform::kHkeyDynData; }

// Finds or makes the named subkey; the map key is upper-cased, so "Software" and "SOFTWARE" reach
// the same node, and only a newly made node takes this call's spelling.
RegNode* ChildOf(RegNode* node, const std::string& name) {
    auto& child = node->keys[UpperAscii(name)];
    if (!child) {
        child = std::make_unique<RegNode>();
        child->name = name;
    }
    return child.get();
}

// Roots always resolve, being created when first asked for; any other handle must come from Walk
// and still be open, otherwise the result is null.
RegNode* NodeOf(platform::RegKey key) {
    // HKEY_CLASSES_ROOT is the machine's SOFTWARE\Classes key; the per-user overlay is not simulated.
    if (key == platform::kHkeyClassesRoot) return ChildOf(ChildOf(NodeOf(platform::kHkeyLocalMachine), "SOFTWARE"), "Classes");
    if (IsRoot(key)) {
        auto& root = M().roots[key];
        if (!root) root = std::make_unique<RegNode>();
        return root.get();
    }
    auto it = M().handles.find(key);
    return it == M().handles.end() ? nullptr : it->second;
}

std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

long Walk(platform::RegKey parent, const std::string& subKey, bool create, platform::RegKey* result) {
    if (!result) return platform::kErrorInvalidHandle;  // ERROR_INVALID_PARAMETER in spirit
    RegNode* node = NodeOf(parent);
    if (!node) return platform::kErrorInvalidHandle;
    // A subkey is relative to its parent; a leading backslash would make it absolute.
    if (!subKey.empty() && subKey.front() == '\\') return platform::kErrorBadPathname;
    for (const std::string& part : SplitKeyPath(subKey)) {
        // Indexing the map inserts an empty slot for a missing part, so an open that must not
        // create erases that slot again before it fails.
        auto& child = node->keys[UpperAscii(part)];
        if (!child) {
            if (!create) {
                node->keys.erase(UpperAscii(part));
                return platform::kErrorFileNotFound;
            }
            child = std::make_unique<RegNode>();
            child->name = part;
        }
        node = child.get();
    }
    // Every success, even for an empty path, gets a new handle 4 above the last one given, so two
    // opens of one key hold two handles.
    platform::RegKey handle = M().nextHandle += 4;
    M().handles[handle] = node;
    *result = handle;
    return platform::kErrorSuccess;
}

// The key that holds `node` as a direct subkey, searched from every root.
RegNode* OwnerOf(RegNode* within, const RegNode* node) {
    // A depth-first search; it gives null when node sits nowhere under within.
    for (auto& [name, child] : within->keys) {
        if (child.get() == node) return within;
        if (RegNode* owner = OwnerOf(child.get(), node)) return owner;
    }
    return nullptr;
}

RegNode* OwnerOf(const RegNode* node) {
    for (auto& [key, root] : M().roots)
        if (RegNode* owner = OwnerOf(root.get(), node)) return owner;
    return nullptr;
}

// Handles into a deleted subtree must not dangle.
void ForgetHandles(const RegNode* node) {
    for (auto it = M().handles.begin(); it != M().handles.end();)
        it = it->second == node ? M().handles.erase(it) : std::next(it);
    for (const auto& [name, child] : node->keys) ForgetHandles(child.get());
}

}  // namespace

namespace platform {

long RegKeyOpen(RegKey parent, const std::string& subKey, RegKey* result) {
    return Walk(parent, subKey, false, result);
}

long RegKeyCreate(RegKey parent, const std::string& subKey, RegKey* result) {
    return Walk(parent, subKey, true, result);
}

// Root handles are never put in the handle table, so closing one always succeeds and it stays
// usable.
long RegKeyClose(RegKey key) {
    if (IsRoot(key)) return kErrorSuccess;
    return M().handles.erase(key) ? kErrorSuccess : kErrorInvalidHandle;
}

long RegValueQuery(RegKey key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                   std::uint32_t* size) {
    RegNode* node = NodeOf(key);
    if (!node) return kErrorInvalidHandle;
    auto it = node->values.find(UpperAscii(name));
    if (it == node->values.end()) return kErrorFileNotFound;
    const RegValue& value = it->second;
    if (type) *type = value.type;
    auto stored = static_cast<std::uint32_t>(value.bytes.size());
    if (data) {
        // Copying needs the buffer size; with a null data pointer the call only reports the stored
        // type and size.
        if (!size) return kErrorInvalidHandle;
        // Example: a 10-byte value with *size 4 gives *size 10 and kErrorMoreData, and nothing is
        // copied.
        if (*size < stored) {
            *size = stored;
            return kErrorMoreData;
        }
        std::memcpy(data, value.bytes.data(), stored);
    }
    if (size) *size = stored;
    return kErrorSuccess;
}

long RegValueSet(RegKey key, const std::string& name, std::uint32_t type, const std::uint8_t* data,
                 std::uint32_t size) {
    RegNode* node = NodeOf(key);
    if (!node) return kErrorInvalidHandle;
    // Replaces any value of the same name in any letter case, and the value takes this call's
    // spelling.
    RegValue& value = node->values[UpperAscii(name)];
    value.name = name;
    value.type = type;
    value.bytes.assign(reinterpret_cast<const char*>(data), size);
    return kErrorSuccess;
}

long RegKeyDelete(RegKey parent, const std::string& subKey) {
    RegKey opened = 0;
    long status = Walk(parent, subKey, false, &opened);
    if (status != kErrorSuccess) return status;
    RegNode* target = NodeOf(opened);
    RegKeyClose(opened);
    // Only a key without subkeys can go; its values go with it.
    if (!target->keys.empty()) return kErrorAccessDenied;
    // An empty name deletes the opened key itself; a root has no owner and stays.
    RegNode* owner = IsRoot(parent) && SplitKeyPath(subKey).empty() ? nullptr : OwnerOf(target);
    if (!owner) return kErrorAccessDenied;
    ForgetHandles(target);
    // The owner's map is keyed by the upper-cased name the key was created under.
    owner->keys.erase(UpperAscii(target->name));
    return kErrorSuccess;
}

long RegValueDelete(RegKey key, const std::string& name) {
    RegNode* node = NodeOf(key);
    if (!node) return kErrorInvalidHandle;
    return node->values.erase(UpperAscii(name)) ? kErrorSuccess : kErrorFileNotFound;
}

}  // namespace platform
