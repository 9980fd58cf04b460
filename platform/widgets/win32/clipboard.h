#pragma once
// Inside the layer only: text onto the clipboard.

#include <string_view>

#include "platform/widgets/win32/native_window.h"

// Puts `text` on the clipboard as it stands.
void CopyToClipboard(HWND owner, std::wstring_view text);
