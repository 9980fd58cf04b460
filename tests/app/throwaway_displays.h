#pragma once
// Display servers started for one test run and stopped with it: an X
// server (Xvfb) and a Wayland compositor (weston, headless), plus a socket
// left behind by a compositor that has ended.

#include <sys/types.h>

#include <string>

class ThrowawayX11 {
public:
    ThrowawayX11();  // fails the test (gtest) when the server does not come up
    ~ThrowawayX11();
    ThrowawayX11(const ThrowawayX11&) = delete;
    ThrowawayX11& operator=(const ThrowawayX11&) = delete;

    const std::string& Display() const { return display_; }  // ":N"
    std::string SocketPath() const;                          // its Unix socket

private:
    pid_t pid_ = -1;
    std::string display_;
};

// weston in a runtime directory of its own, its socket named "wayland-0".
class ThrowawayWayland {
public:
    explicit ThrowawayWayland(std::string runtimeDirectory);
    ~ThrowawayWayland();
    ThrowawayWayland(const ThrowawayWayland&) = delete;
    ThrowawayWayland& operator=(const ThrowawayWayland&) = delete;

    std::string SocketPath() const { return runtimeDirectory_ + "/wayland-0"; }

private:
    pid_t pid_ = -1;
    std::string runtimeDirectory_;
};

// A Unix socket file that no process listens on any more.
void MakeStaleSocket(const std::string& path);
