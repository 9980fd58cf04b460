#pragma once
// Inside the layer only: the Win32 window behind a control. The layer's
// places and sizes are logical pixels, 96 to the inch; a window's own are
// its monitor's pixels, the logical ones scaled by the monitor's density.

#include <windows.h>

#include <functional>
#include <string>

struct NativeWindow {
    // What the window is made of: the system's STATIC, EDIT or BUTTON, or a
    // class of ours; WS_CHILD and WS_VISIBLE are added as it is placed.
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;

    HWND window = nullptr;  // a control's exists once it has a parent
    RECT bounds{};          // logical; a form's are outer, on the screen
    std::wstring text;      // what the window shows, kept until it exists

    // Called once the window exists (and again if it is made anew).
    void (*windowMade)(HWND window) = nullptr;
    // The name screen readers are told, when it is not the window's text.
    std::wstring accessibleName;

    // A form's: whether it may close, asked by WM_CLOSE.
    std::function<bool()> closeRequested;
    // A form's: the control that had the focus when the window went inactive.
    HWND lastFocus = nullptr;
    // A label's: the entry of its context menu ("" when it has none), and
    // whether it has been made a live region yet.
    std::wstring copyEntry;
    bool liveRegion = false;
};

// 96 pixels to the inch: the density the layer's places and sizes are in.
inline constexpr int kLogicalDpi = 96;

// The density of the monitor `window` is on (of the primary screen when
// there is no window yet).
int WindowDpi(HWND window);

inline int ToPhysical(int logical, int dpi) { return MulDiv(logical, dpi, kLogicalDpi); }
inline int ToLogical(int physical, int dpi) { return MulDiv(physical, kLogicalDpi, dpi); }

// The module the program's resources and window classes belong to.
HINSTANCE ProgramInstance();

class TControl;

// The control standing behind a window of ours. Stored and read back as a
// TControl*: a pointer to a class derived from it, read back as one, is
// right only while TControl sits at the start of that class.
inline void SetControlOfWindow(HWND window, TControl* control) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
}

// The control standing behind a window of ours, or null.
inline TControl* ControlOfWindow(HWND window) {
    return window ? reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

// Makes a form's window of class `className`, hidden, where the system
// places a new window; `control` arrives with WM_NCCREATE as the
// creation data. Null when the system refuses (GetLastError says why).
// Alone in its file, top_level_window.cpp, for a test program to replace
// (README.md).
HWND MakeTopLevelWindow(const wchar_t* className, DWORD style, TControl* control);

// The density the control's form is shown at.
int ControlDpi(const TControl& control);
