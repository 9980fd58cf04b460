#pragma once
// Text crosses the Windows boundary as UTF-16 (the W calls); inside the
// program it is UTF-8. Invalid input becomes U+FFFD, never an error.

#include <string>
#include <string_view>

std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);
