#pragma once
// The running program's own file, as the program names itself in its
// notices and its title.

#include <string>
#include <string_view>

// The full path of the running executable (from /proc/self/exe), however
// long; empty if the system cannot tell.
std::string GetModuleFileNameA();

// The part of `path` after its last "/", or the whole path if it has none.
std::string_view FileNameWithoutDirectory(std::string_view path);
