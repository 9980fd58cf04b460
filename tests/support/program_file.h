#pragma once
// How the system names a test program's file: the suffix it carries.

#include <string_view>

#ifdef _WIN32
inline constexpr std::string_view kExecutableSuffix = ".exe";
#elif defined(__EMSCRIPTEN__)
inline constexpr std::string_view kExecutableSuffix = ".js";  // the loader, module inside
#else
inline constexpr std::string_view kExecutableSuffix = "";
#endif
