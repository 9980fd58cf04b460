#pragma once
// Qt aborts the process when its platform plugin cannot start, as when
// there is no display. So the display is tried here before Qt starts.

#include <string>

// Settles which window system Qt will use and checks that it can be
// reached, by setting QT_QPA_PLATFORM. A platform named there is used as
// asked; xcb and wayland are tried first, any other name is left to Qt.
// Otherwise X11 comes first (only there does the window stand where it was
// designed to), then a Wayland compositor; one that draws window frames
// itself is left to draw them. Returns why no display can be used, naming
// every attempt, or "" if one can.
std::string PrepareDisplay();

// While one lives, a fatal message from Qt (a platform plugin that is not
// installed or does not start, an unknown platform name) ends the process
// with status 1 after Qt's own message, instead of aborting with a core dump.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
