// System libraries that most runs never need (the installer's, the common dialogs'), loaded from
// the system folder the first time one of their functions is called, and kept until the process
// ends. Linking them would map them at every start.
#pragma once
#include <windows.h>

namespace platform::win32 {

// The named export of the system library, or null when either is missing.
template <class Function>
Function LateFunction(const char* library, const char* name) {
    HMODULE module = GetModuleHandleA(library);
    // Only the system folder: a library of that name beside the program or in the current folder
    // must not be picked up.
    if (!module) module = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace platform::win32
