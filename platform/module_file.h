#pragma once
// The running program's own file, as the program names itself in its
// notices and its title.

#include <string>
#include <string_view>

// The full path of the running executable in UTF-8 (from /proc/self/exe,
// or GetModuleFileNameW on Windows), however long; empty if the system
// cannot tell.
std::string GetModuleFileNameA();

// The part of `path` after its last "/" on Linux; on Windows after its last
// "\\", else after its last ":"; the whole path if it has none of them.
std::string_view FileNameWithoutDirectory(std::string_view path);
