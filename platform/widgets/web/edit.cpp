/*
 * An entry box whose text lives in the page's input element, so each read fetches it afresh.
 */
#include "platform/widgets/edit.h"

#include <cstdlib>

#include "platform/widgets/web/fonts.h"
#include "platform/widgets/web/native_window.h"

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, std::make_unique<NativeWindow>(kEditElement)) {}

std::string TEdit::Text() const {
    char* text = kalmur_page_text(Native().element);
    // Copied before the malloc'd buffer is freed; a null result reads as empty text.
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

int TEdit::TextLineHeight() const { return LineHeight(Font()); }

// The page's borders are one pixel high.
int TEdit::BorderHeight() { return 1; }
