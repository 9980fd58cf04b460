// Starts a program as a Wayland client of the compositor in WAYLAND_DISPLAY,
// with no X display to fall back on, and watches it come up: the time from
// exec to its first frame (the first commit of a buffer to its top-level
// surface: on Wayland a window is shown by its first frame), the processor
// time the program had used by then, then its resident memory once the
// window has had `settle` milliseconds to paint. The program is then ended.
//
// Usage: wayland_startup_watch SETTLE_MS PROGRAM [ARGUMENT...]
// Prints one line of JSON, as startup_watch does.
//
// The frame is seen in libwayland-client's own log of the requests the
// program sends (WAYLAND_DEBUG=client, on stderr, which is kept drained);
// writing that log costs the program well under a millisecond here (some
// 150 lines up to the first frame).

#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

#include "bench/watched_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeLimit = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 20;

// Follows the log line by line: the surface given the xdg_surface role
// first is the top-level window's; its frame is the first commit after a
// buffer was attached to it.
class FirstFrameSpotter {
public:
    bool Completes(std::string_view line) {
        if (surface_.empty()) {
            const size_t made = line.find(".get_xdg_surface(new id ");
            if (made != std::string_view::npos) surface_ = SurfaceArgument(line.substr(made));
            return false;
        }
        if (line.find("-> " + surface_ + ".attach(wl_buffer@") != std::string_view::npos)
            attached_ = true;
        return attached_ && line.find("-> " + surface_ + ".commit()") != std::string_view::npos;
    }

private:
    // "get_xdg_surface(new id xdg_surface@13, wl_surface@7)" -> "wl_surface@7"
    static std::string SurfaceArgument(std::string_view call) {
        const size_t from = call.find("wl_surface@");
        return std::string(call.substr(from, call.find(')', from) - from));
    }

    std::string surface_;
    bool attached_ = false;
};

// Reads what the program has written, waiting up to `milliseconds`; false
// once the program has closed its end.
bool ReadSome(int log, std::string& pending, int milliseconds) {
    pollfd ready{log, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return true;
    char chunk[4096];
    const ssize_t got = read(log, chunk, sizeof chunk);
    if (got <= 0) return false;
    pending.append(chunk, got);
    return true;
}

Clock::time_point WaitForFirstFrame(int log, pid_t pid, Clock::time_point start) {
    FirstFrameSpotter spotter;
    std::string pending;
    for (;;) {
        for (size_t end; (end = pending.find('\n')) != std::string::npos;
             pending.erase(0, end + 1)) {
            if (spotter.Completes(std::string_view(pending).substr(0, end))) return Clock::now();
        }
        ReadSome(log, pending, kPollMilliseconds);
        FailIfEnded(pid);
        if (Clock::now() - start > kTimeLimit) Fail("no frame was shown in time");
    }
}

// Waits out `settle` while the log keeps flowing, so that the program never
// blocks on a full pipe.
void SettleDraining(int log, std::chrono::milliseconds settle) {
    const Clock::time_point end = Clock::now() + settle;
    std::string discarded;
    while (Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        ReadSome(log, discarded, static_cast<int>(left.count()) + 1);
        discarded.clear();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) Fail("usage: wayland_startup_watch SETTLE_MS PROGRAM [ARGUMENT...]");
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));
    if (!getenv("WAYLAND_DISPLAY")) Fail("WAYLAND_DISPLAY names no compositor");
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    setenv("WAYLAND_DEBUG", "client", 1);

    int logEnds[2];
    if (pipe(logEnds) != 0) Fail("cannot make a pipe");
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv + 2, logEnds[1]);
    close(logEnds[1]);
    const Clock::time_point shown = WaitForFirstFrame(logEnds[0], pid, start);
    const double cpuMs = ProcessorMs(pid);

    SettleDraining(logEnds[0], settle);
    FailIfEnded(pid);
    PrintSample(pid, std::chrono::duration<double, std::milli>(shown - start).count(), cpuMs);
    Stop(pid);
    return EXIT_SUCCESS;
}
