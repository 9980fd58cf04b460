// Screen density: each window is scaled for its own monitor (the program
// declares per-monitor awareness in its manifest). GetDpiForWindow exists
// from Windows 10 on; before it, the screen's density counts.

#include "platform/widgets/win32/native_window.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction DpiForWindowCall() {
    static const auto call = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return call;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kLogicalDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    if (window) {
        if (const auto call = DpiForWindowCall()) {
            if (const UINT dpi = call(window)) return static_cast<int>(dpi);
        }
    }
    return ScreenDpi();
}

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }
