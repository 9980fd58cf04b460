// Starts a program on the X display and watches it come up: the time from
// exec to the MapNotify of its top-level window (the one whose _NET_WM_PID
// is the program's) and the processor time the program had used by then,
// then its resident memory once the window has had `settle` milliseconds
// to paint. The program is then ended.
//
// Usage: startup_watch SETTLE_MS PROGRAM [ARGUMENT...]
// Prints one line of JSON:
//   {"map_ms": 68.2, "cpu_ms": 51.0, "rss_kib": 32596, "anon_kib": ..., "file_kib": ...,
//    "shmem_kib": ...}
// The processor time counts every thread of the program; unlike the time
// to the map, it hardly depends on what else the machine is doing.
// Exits with status 1, saying why on stderr, when the program ends or
// shows no window within the time limit.
//
// The watcher listens to the root window's substructure: a top-level
// window announces itself there when it is made, and from then on its own
// structure events are asked for. A managed window is mapped only after
// the window manager has reparented it, so the request is in place well
// before; should it come late all the same, the window is seen mapped at
// once and that moment counts.

#include <poll.h>
#include <time.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/watched_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeLimit = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 20;

struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using Owned = std::unique_ptr<Reply, Free>;

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) Fail("cannot connect to the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmPid_ = Atom("_NET_WM_PID");
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_window_t Root() const { return root_; }

    // Asks for `window`'s structure or substructure events and waits until
    // the server has taken the request, so nothing after it is missed.
    void Listen(xcb_window_t window, uint32_t mask) {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        Owned<xcb_get_input_focus_reply_t> sync(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    bool Mapped(xcb_window_t window) {
        Owned<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    // The _NET_WM_PID of `window`, or -1 when it has none.
    pid_t ProcessOf(xcb_window_t window) {
        Owned<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4) return -1;
        return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(property.get())));
    }

    Owned<xcb_generic_event_t> NextEvent() {
        return Owned<xcb_generic_event_t>(xcb_poll_for_event(connection_));
    }

    void WaitForEvents(int milliseconds) {
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, milliseconds);
        if (xcb_connection_has_error(connection_)) Fail("the display went away");
    }

private:
    xcb_atom_t Atom(const char* name) {
        Owned<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        if (!atom) Fail(std::string("the server has no atom ") + name);
        return atom->atom;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
};

// Whether `event` shows the program's top-level window mapped.
bool ShowsWindowMapped(Display& display, const xcb_generic_event_t& event, pid_t pid) {
    switch (event.response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent != display.Root() || created.override_redirect) return false;
            display.Listen(created.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            return display.Mapped(created.window) && display.ProcessOf(created.window) == pid;
        }
        case XCB_MAP_NOTIFY: {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            return display.ProcessOf(mapped.window) == pid;
        }
        default: return false;
    }
}

// The moment the program's window was mapped.
Clock::time_point WaitForMappedWindow(Display& display, pid_t pid, Clock::time_point start) {
    for (;;) {
        while (Owned<xcb_generic_event_t> event = display.NextEvent()) {
            const Clock::time_point seen = Clock::now();
            if (ShowsWindowMapped(display, *event, pid)) return seen;
        }
        FailIfEnded(pid);
        if (Clock::now() - start > kTimeLimit) Fail("no window was mapped in time");
        display.WaitForEvents(kPollMilliseconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) Fail("usage: startup_watch SETTLE_MS PROGRAM [ARGUMENT...]");
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));

    Display display;
    display.Listen(display.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv + 2);
    const Clock::time_point mapped = WaitForMappedWindow(display, pid, start);
    const double cpuMs = ProcessorMs(pid);

    struct timespec pause {
        static_cast<time_t>(settle.count() / 1000),
            static_cast<long>(settle.count() % 1000) * 1000000
    };
    nanosleep(&pause, nullptr);
    FailIfEnded(pid);
    const double mapMs = std::chrono::duration<double, std::milli>(mapped - start).count();
    PrintSample(pid, mapMs, cpuMs);
    Stop(pid);
    return EXIT_SUCCESS;
}
