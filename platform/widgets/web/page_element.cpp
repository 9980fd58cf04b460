/*
 * Hands the page's element number back unchanged, including 0 for failure.
 */
#include "platform/widgets/web/native_window.h"

int MakePageElement(PageElementKind kind) { return kalmur_page_create(kind); }
