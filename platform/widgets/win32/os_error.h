#pragma once
// Inside the layer only: a failed call into the windowing system, reported.

#include <windows.h>

// Raises EOSError for the system's last error: "システムエラー。コード：<code>.\r\n
// <the system's description>" (its trailing blanks, line breaks and periods
// removed), or "OS 機能呼び出しの失敗" when the system reports no code.
[[noreturn]] void RaiseLastOSError();
