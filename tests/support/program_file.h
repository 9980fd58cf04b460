#pragma once
// How the system names a test program's file: the suffix it carries.

#include <string_view>

#ifdef _WIN32
inline constexpr std::string_view kExecutableSuffix = ".exe";
#else
inline constexpr std::string_view kExecutableSuffix = "";
#endif
