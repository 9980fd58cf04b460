#include "platform/operating_system.h"

// A Windows path's file name follows its last backslash, or, in a path
// without one such as "C:KALMUR.EXE", its drive's colon.
std::string_view operating_system::DirectorySeparators() { return "\\:"; }
