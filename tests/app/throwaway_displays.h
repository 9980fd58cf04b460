#pragma once
// Display servers started for one test run and stopped with it: an X
// server (Xvfb) and a Wayland compositor (weston, headless), plus a socket
// left behind by a compositor that has ended.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

struct wl_display;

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

// A Wayland server that only names its default for window frames, as a
// compositor does through the KDE server-decoration protocol (1: the
// program draws them, 2: the compositor does), serving from a thread of
// its own.
class FakeCompositor {
public:
    FakeCompositor(std::string socketPath, uint32_t frameDefault);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    const std::string& SocketPath() const { return socketPath_; }

private:
    std::string socketPath_;
    uint32_t frameDefault_;
    wl_display* display_;
    std::atomic<bool> serving_{true};
    std::thread loop_;
};

// A Unix socket file that no process listens on any more.
void MakeStaleSocket(const std::string& path);
