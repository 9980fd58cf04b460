// Linked into a test program in place of the backend's own definition: the
// page refuses the element of every form (as it would if making it threw),
// and makes the rest. What the program shows of it is then seen whole.

#include "platform/widgets/web/native_window.h"

int MakePageElement(PageElementKind kind) {
    return kind == kFormElement ? 0 : kalmur_page_create(kind);
}
