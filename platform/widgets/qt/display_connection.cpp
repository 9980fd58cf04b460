#include "platform/widgets/qt/display_connection.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

// Platforms that draw into memory and need no display.
constexpr std::array<std::string_view, 2> kHeadlessPlatforms{"offscreen", "minimal"};

// The platform name without its options ("xcb:option" -> "xcb").
std::string_view RequestedPlatform() {
    const char* requested = std::getenv("QT_QPA_PLATFORM");
    const std::string_view value = requested ? requested : "";
    return value.substr(0, value.find(':'));
}

bool IsHeadless(std::string_view platform) {
    for (std::string_view headless : kHeadlessPlatforms) {
        if (platform == headless) return true;
    }
    return false;
}

std::string TryX11Display() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display to open the window on (DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return std::string("cannot connect to the display \"") + display + "\"";
    return {};
}

}  // namespace

std::string PrepareDisplay() {
    const std::string_view platform = RequestedPlatform();
    if (IsHeadless(platform)) return {};
    // Only X11 can be tried first; a Wayland session reaches it through
    // its X server.
    if (platform != "xcb") setenv("QT_QPA_PLATFORM", "xcb", 1);
    return TryX11Display();
}
