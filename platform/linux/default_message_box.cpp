#include "platform/message_box.h"
#include "platform/operating_system.h"

// Boxes on Linux need the widget layer's presenter; without one (a program
// without a display) the box is written to stderr and counts as answered.
int operating_system::ShowDefaultMessageBox(void*, const std::string& text,
                                            const std::string& caption, unsigned) {
    WriteMessageLine(caption, text);
    return IDOK;
}
