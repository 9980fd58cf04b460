// Linked into a test program in place of the backend's own definition: the
// window system refuses every top-level window, as one that has run out of
// resources does. What the program shows of it is then seen whole.

#include "platform/widgets/qt/native_window.h"

bool MakeTopLevelWindow(QWidget&) { return false; }
