/*
 * Keeps the style in the NativeWindow and passes its ES_RIGHT bit on to the page, after looking
 * the handle up among the live windows.
 */
#include "platform/widgets/window_long.h"

#include <utility>

#include "platform/widgets/web/native_window.h"

LONG GetWindowLongA(HWND window, int index) {
    const NativeWindow* native = NativeWindowFromHandle(window);
    return native && index == GWL_STYLE ? native->style : 0;
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
    NativeWindow* native = NativeWindowFromHandle(window);
    if (!native || index != GWL_STYLE) return 0;
    kalmur_page_set_right_aligned(native->element, (value & ES_RIGHT) != 0);
    // The whole value is stored, not just ES_RIGHT, so other bits read back too.
    return std::exchange(native->style, value);
}
