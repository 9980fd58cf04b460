#pragma once
// What the layer asks of the operating system underneath. Each system has
// a folder of its own (platform/linux, platform/win32) that defines these
// functions, one file each; another system writes the same files and
// nothing else of the layer. Nothing here names a type of any system, so
// a system's own headers can be included beside this one.

#include <cstdint>
#include <string>
#include <string_view>

namespace operating_system {

// The running executable's whole path in UTF-8, however long; empty if the
// system cannot tell.
std::string ExecutablePath();

// The characters that end a directory in a path, in the order they are
// looked for from the end: the file name follows the last of the first one
// found.
std::string_view DirectorySeparators();

// What the process was told about its first window when it was started.
struct StartupRecord {
    std::uint32_t flags = 0;  // STARTF_USESHOWWINDOW when showWindow counts
    std::uint16_t showWindow = 0;
};
StartupRecord ReadStartupRecord();

// Puts the system's own default floating-point environment in force, all
// pending fault flags cleared; the layer then sets the x87 precision.
void ResetFloatingPointEnvironment();

// The x86 SSE unit's control and status in that environment: every fault
// masked, round to nearest, no flag raised.
inline constexpr std::uint32_t kDefaultSseControl = 0x1F80;

// The box shown when no presenter is installed; returns the button that
// dismissed it. `owner` is the system's window handle, or null.
int ShowDefaultMessageBox(void* owner, const std::string& text, const std::string& caption,
                          unsigned flags);

}  // namespace operating_system
