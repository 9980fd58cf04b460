// Windows speaks UTF-16; the driver's command line arrives as UTF-16 and its
// answers leave as UTF-8.
#pragma once

#include <string>

namespace driver {

std::string ToUtf8(const std::wstring& utf16);
std::wstring ToUtf16(const std::string& utf8);

}  // namespace driver
