#pragma once
// Inside the layer only: what the loop does with one message taken from
// the queue.

#include "platform/widgets/win32/native_window.h"

// Keys first: Enter on a focused button (no Shift, Ctrl or Alt) clicks it
// and arrow keys on a button move the focus along the tab order, which
// the dialog manager would otherwise do among the labels too; then the
// dialog manager of the message's form (Tab, Shift+Tab, Enter and Escape
// in an entry box, which click nothing); whatever is left is translated
// and dispatched to its window's procedure.
void HandleMessage(MSG& message);
