// Drives: their roots, their kinds, and keeping the system from asking for a disk while a drive
// without a medium is tested.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr std::uint32_t kDriveUnknown = 0;
constexpr std::uint32_t kDriveNoRootDir = 1;
constexpr std::uint32_t kDriveRemovable = 2;
constexpr std::uint32_t kDriveFixed = 3;
constexpr std::uint32_t kDriveRemote = 4;
constexpr std::uint32_t kDriveCdRom = 5;
constexpr std::uint32_t kDriveRamDisk = 6;

// GetDriveTypeA of a root such as "C:\".
std::uint32_t DriveType(const std::string& root);

// GetLogicalDriveStringsA into a buffer of bufferChars: the roots ("C:\") in the order returned.
// The list is split only over the length the system reported, and only when that length fits the
// buffer; otherwise (or when the call fails) the result is empty.
std::vector<std::string> LogicalDriveRoots(std::uint32_t bufferChars = 1024);

constexpr std::uint32_t kSemFailCriticalErrors = 0x0001;
// SetErrorMode: the previous mode.
std::uint32_t SetErrorModeFlags(std::uint32_t mode);

// While it lives, a drive without a medium fails its test quietly instead of asking for a disk.
class CriticalErrorBoxesOff {
public:
    CriticalErrorBoxesOff() : previous_(SetErrorModeFlags(kSemFailCriticalErrors)) {}
    ~CriticalErrorBoxesOff() { SetErrorModeFlags(previous_); }
    CriticalErrorBoxesOff(const CriticalErrorBoxesOff&) = delete;
    CriticalErrorBoxesOff& operator=(const CriticalErrorBoxesOff&) = delete;

private:
    std::uint32_t previous_;
};

}  // namespace platform
