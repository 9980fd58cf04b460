#include "platform/widgets/web/native_window.h"

#include <algorithm>
#include <vector>

#include "platform/exceptions.h"

namespace {

// Every window alive, so that a handle or an element number from the page
// is checked before it is used.
std::vector<NativeWindow*>& LiveWindows() {
    static std::vector<NativeWindow*> windows;
    return windows;
}

// Each element made is a step of the window's start: the page may answer first.
int MadeInTurn(PageElementKind kind) {
    kalmur_page_take_turn();
    const int element = MakePageElement(kind);
    if (element == 0) throw EOSError("OS 機能呼び出しの失敗");
    return element;
}

}  // namespace

NativeWindow::NativeWindow(PageElementKind kind) : element(MadeInTurn(kind)) {
    LiveWindows().push_back(this);
}

NativeWindow::~NativeWindow() {
    std::erase(LiveWindows(), this);
    kalmur_page_remove(element);
}

void NativeWindow::SetBounds(int newLeft, int newTop, int newWidth, int newHeight) {
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    kalmur_page_set_bounds(element, left, top, width, height);
}

NativeWindow* NativeWindowOfElement(int element) {
    for (NativeWindow* window : LiveWindows()) {
        if (window->element == element) return window;
    }
    return nullptr;
}

NativeWindow* NativeWindowFromHandle(void* handle) {
    for (NativeWindow* window : LiveWindows()) {
        if (window == handle) return window;
    }
    return nullptr;
}
