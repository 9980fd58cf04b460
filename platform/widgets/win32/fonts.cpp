/*
 * Turns font descriptions into GDI fonts and measures text with them. Both measuring functions
 * select a font from the one shared cache into the screen's device context, and put the previous
 * font back before releasing it. TextExtent works in the pixels of the density it is given,
 * TextHeight in logical pixels.
 */
#include "platform/widgets/win32/fonts.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/widgets/backend.h"
#include "platform/widgets/font_pixels.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/win32/utf16.h"

namespace {

using FontKey = std::tuple<std::string, int, bool, bool, int, int>;

// Owns its fonts and drops none before its destructor, so a handle given out stays valid until
// then. Colour is not in the key: fonts that differ in colour alone share a handle.
class FontCache {
public:
    ~FontCache() {
        for (const auto& [key, font] : fonts_) DeleteObject(font);
    }

    HFONT Get(const TFont& font, int dpi) {
        const FontKey key{font.Name,         font.Height,  font.Style.bold,
                          font.Style.italic, font.Charset, dpi};
        auto found = fonts_.find(key);
        if (found == fonts_.end()) found = fonts_.emplace(key, Make(font, dpi)).first;
        return found->second;
    }

private:
    // A negative height is the characters' height without internal leading,
    // which is what CreateFontW takes a negative height for too.
    static HFONT Make(const TFont& font, int dpi) {
        // Height 0 stands for 12 logical pixels and takes the negative branch below, so at 96 dpi
        // CreateFontW gets -12.
        const int pixels = font.Height == 0 ? 12 : FontPixels(font.Height);
        const int height = font.Height > 0 ? ToPhysical(pixels, dpi) : -ToPhysical(pixels, dpi);
        HFONT made = CreateFontW(height, 0, 0, 0, font.Style.bold ? FW_BOLD : FW_NORMAL,
                                 font.Style.italic, FALSE, FALSE, static_cast<DWORD>(font.Charset),
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, Utf16FromUtf8(font.Name).c_str());
        // The substitute is cached under the same key, so a failed font is not tried again.
        return made ? made : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }

    std::map<FontKey, HFONT> fonts_;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

}  // namespace

HFONT FontHandle(const TFont& font, int dpi) { return Fonts().Get(font, dpi); }

SIZE TextExtent(const TFont& font, int dpi, std::wstring_view text) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, FontHandle(font, dpi));
    RECT box{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only grows the box to the text.
    DrawTextW(screen, text.data(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {box.right - box.left, box.bottom - box.top};
}

// The layer measures in logical pixels: the fitting rule works at 96 to the
// inch, and each window scales for its monitor by itself.
int ScreenPixelsPerInch() { return kLogicalDpi; }

int TextHeight(const TFont& font) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, FontHandle(font, kLogicalDpi));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}
