#pragma once
// Inside the layer only: message boxes as Qt dialogs.

#include "platform/message_box.h"

// Shows the box as a modal dialog over its owner (or over nothing): the
// caption, the text as plain text, the stop icon for MB_ICONERROR, one OK
// button. While it shows, the program's other windows take no input.
// Returns IDOK once dismissed.
int PresentWithQMessageBox(const MessageBoxRequest& request);
