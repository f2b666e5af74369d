/*
 * Thin wrappers over the session, power and privilege calls, turning each Win32 BOOL into bool.
 * AdjustPrivilege is the exception: it returns RtlAdjustPrivilege's status unchanged, or
 * kStatusProcedureNotFound when that export cannot be found. It writes the previous state to
 * wasEnabled only on success, and only when that pointer is non-null.
 */
#include <windows.h>

#include "platform/power.h"

namespace platform {

bool ExitSession(std::uint32_t flags, std::uint32_t reason) { return ExitWindowsEx(flags, reason) != 0; }

bool LockSession() { return LockWorkStation() != 0; }

bool SetPowerState(std::int32_t suspend, std::int32_t force) { return SetSystemPowerState(suspend, force) != 0; }

void SendMonitorPower(WindowHandle window, std::intptr_t state) {
    SendMessageA(reinterpret_cast<HWND>(window), WM_SYSCOMMAND, SC_MONITORPOWER, state);
}

long AdjustPrivilege(std::uint32_t privilege, bool enable, bool threadToken, bool* wasEnabled) {
    // Not in the import libraries of every toolchain: found at run time.
    using AdjustProc = LONG(NTAPI*)(ULONG, BOOLEAN, BOOLEAN, PBOOLEAN);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    FARPROC found = ntdll ? GetProcAddress(ntdll, "RtlAdjustPrivilege") : nullptr;
    auto adjust = reinterpret_cast<AdjustProc>(reinterpret_cast<void*>(found));
    if (!adjust) return kStatusProcedureNotFound;
    BOOLEAN previous = FALSE;
    LONG status = adjust(privilege, enable, threadToken, &previous);
    if (status == kStatusSuccess && wasEnabled) *wasEnabled = previous != FALSE;
    return status;
}

}  // namespace platform
