#include "platform/widgets/web/fonts.h"

#include <string>

#include "platform/widgets/backend.h"
#include "platform/widgets/font_pixels.h"
#include "platform/widgets/web/page.h"

namespace {

int Pixels(const TFont& font) {
    return font.Height == 0 ? kDefaultFontPixels : FontPixels(font.Height);
}

}  // namespace

// A font measured anew is a step of its own: the page may answer first.
void ApplyFont(int element, const TFont& font) {
    kalmur_page_take_turn();
    kalmur_page_set_font(element, font.Name.c_str(), Pixels(font), font.Style.bold,
                         font.Style.italic, static_cast<int>(font.Color));
}

int LineHeight(const TFont& font) {
    return kalmur_page_line_height(font.Name.c_str(), Pixels(font), font.Style.bold,
                                   font.Style.italic);
}

// So is a text measured (labels size themselves to their captions).
int TextWidth(const TFont& font, std::string_view text) {
    kalmur_page_take_turn();
    return kalmur_page_text_width(font.Name.c_str(), Pixels(font), font.Style.bold,
                                  font.Style.italic, std::string(text).c_str());
}

// CSS pixels are 96 to the inch whatever the screen: the browser scales
// the page for its density (devicePixelRatio), so the layout is fitted to
// its font only.
int ScreenPixelsPerInch() { return 96; }

int TextHeight(const TFont& font) { return LineHeight(font); }
