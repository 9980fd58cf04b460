// A shell link (.lnk) read through the shell's own IShellLinkW, as the
// Start menu reads it.
#pragma once

#include <string>

namespace driver {

// {"target", "arguments", "directory", "icon", "icon_index", "description"}
std::string DescribeShortcut(const std::wstring& path);

}  // namespace driver
