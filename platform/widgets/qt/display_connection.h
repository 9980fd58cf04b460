#pragma once
// Qt aborts the process when its platform plugin cannot start, as when
// there is no display. So the display is tried here before Qt starts.

#include <string>

// Settles which window system Qt will use and checks that it can be
// reached. "offscreen" and "minimal" (asked for in QT_QPA_PLATFORM) need no
// display; everything else runs on X11, whose display is connected to once
// and let go. Returns why the display cannot be used, or "" if it can.
std::string PrepareDisplay();
