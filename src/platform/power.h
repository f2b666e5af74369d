// Session and power actions, and the privilege they need. Each acts on the whole machine: no test
// may call them on the real system.
#pragma once
#include <cstdint>

#include "platform/ui.h"

namespace platform {

constexpr std::uint32_t kEwxLogoff = 0;
constexpr std::uint32_t kEwxShutdown = 1;
constexpr std::uint32_t kEwxReboot = 2;
// ExitWindowsEx: true when the request was accepted.
bool ExitSession(std::uint32_t flags, std::uint32_t reason);
// LockWorkStation: true when the request was accepted.
bool LockSession();
// SetSystemPowerState with the two 32-bit values as given (0 false, any other value true).
bool SetPowerState(std::int32_t suspend, std::int32_t force);

constexpr std::uint32_t kScMonitorPower = 0xF170;
constexpr std::intptr_t kMonitorPowerOff = 2;
// SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, state).
void SendMonitorPower(WindowHandle window, std::intptr_t state);

constexpr std::uint32_t kSeShutdownPrivilege = 19;
constexpr long kStatusSuccess = 0;
constexpr long kStatusNoToken = static_cast<long>(0xC000007Cu);
constexpr long kStatusProcedureNotFound = static_cast<long>(0xC000007Au);
// ntdll's RtlAdjustPrivilege (found at run time) for the calling thread's token or the process
// token: the NTSTATUS; kStatusProcedureNotFound when ntdll has no such export. *wasEnabled, when
// given, receives the privilege's previous state on success.
long AdjustPrivilege(std::uint32_t privilege, bool enable, bool threadToken, bool* wasEnabled);

}  // namespace platform
