#pragma once
// What the process was told about its first window when it was started
// (GetStartupInfoW on Windows). Linux launchers pass no show command, so
// there the record carries none and the program falls back to
// SW_SHOWDEFAULT.

#include <cstdint>

inline constexpr std::uint32_t STARTF_USESHOWWINDOW = 0x1;

inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWDEFAULT = 10;

struct STARTUPINFOA {
    std::uint32_t dwFlags = 0;      // STARTF_USESHOWWINDOW when wShowWindow counts
    std::uint16_t wShowWindow = 0;  // the show command
};

// The record of this process.
STARTUPINFOA GetStartupInfoA();
