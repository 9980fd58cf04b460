#pragma once
// Inside the layer only: the page element behind a control. It is made with
// the control and taken out of the page with it.

#include <functional>

#include "platform/widgets/web/page.h"

struct NativeWindow {
    // Raises EOSError when the page cannot make the element.
    explicit NativeWindow(PageElementKind kind);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    void SetBounds(int left, int top, int width, int height);

    const int element;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
    long style = 0;  // the window style, as GetWindowLongA reads it

    // A button's: what a click does.
    std::function<void()> clicked = [] {};
    // A form's: whether it may close.
    std::function<bool()> closeRequested = [] { return true; };
};

// Makes an element of `kind` (kalmur_page_create); 0 when the page cannot.
// Alone in its file, page_element.cpp, for a test program to replace
// (README.md).
int MakePageElement(PageElementKind kind);

// The element's window, if it is still alive (a window handle is one).
NativeWindow* NativeWindowOfElement(int element);
NativeWindow* NativeWindowFromHandle(void* handle);
