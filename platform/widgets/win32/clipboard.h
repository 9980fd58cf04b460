#pragma once
// Inside the layer only: text onto the clipboard.

#include <string>

#include "platform/widgets/win32/native_window.h"

// Puts `text` on the clipboard without a line feed it may end in.
void CopyWithoutClosingLineFeed(HWND owner, std::wstring text);
