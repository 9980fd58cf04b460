/*
 * Runs Xvfb and weston as child processes and a small Wayland server on a thread, each tied to the
 * lifetime of an object. Xvfb reports its display number through a pipe, while weston is tried
 * with real connections until it answers. Both waits are limited by the same deadline, and a
 * failure is recorded in gtest without throwing, so an object can exist with no server behind it.
 * Each child leads its own process group, and its pid is what the destructor needs to stop the
 * whole group.
 */
#include "tests/app/throwaway_displays.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

// Starts `arguments` in a process group of its own (so that whatever it
// starts in turn ends with it), its output in `log`, keeping `keptOpen`
// open in it; `environment` is added to ours.
pid_t Spawn(std::vector<std::string> arguments, const std::string& log,
            std::vector<std::string> environment = {}, int keptOpen = -1) {
    // Our variables go after the given ones, so a lookup that takes the first match finds the
    // XDG_RUNTIME_DIR passed for weston and not an inherited one.
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Duplicating a descriptor onto its own number keeps that number valid in the child, where
    // Xvfb is told it on the command line.
    if (keptOpen >= 0) posix_spawn_file_actions_adddup2(&actions, keptOpen, keptOpen);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered like the child's pid, which lets StopGroup signal it as
    // -pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0) << "cannot start " << arguments[0];
    return failed ? -1 : pid;
}

void StopGroup(pid_t pid) {
    // A failed start leaves -1, and negating that would signal process 1; 0 would signal our own
    // group.
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    kill(-pid, SIGKILL);  // anything of the group that outlived its leader
}

// The first line written to `descriptor`, or "" after the start limit.
std::string ReadLine(int descriptor) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{descriptor, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is looked at again even when nothing
        // arrives.
        if (poll(&ready, 1, 100) <= 0) continue;
        char chunk[64];
        const ssize_t got = read(descriptor, chunk, sizeof chunk);
        if (got <= 0) break;
        line.append(chunk, got);
    }
    // Drops what follows the newline: "99\n" gives "99". If there is no newline, npos makes substr
    // return all that arrived.
    return line.substr(0, line.find('\n'));
}

// Listening Unix socket at `path`, or -1.
int ListenAt(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path exactly as long as the field is refused too, since strcpy also writes the terminating
    // zero.
    if (path.size() >= sizeof address.sun_path) return -1;
    std::strcpy(address.sun_path, path.c_str());
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socketDescriptor, 8) != 0) {
        close(socketDescriptor);
        return -1;
    }
    return socketDescriptor;
}

// One entry per argument of the longest signature, "no"; null means that no interface is named for
// that argument.
const wl_interface* kNoTypes[] = {nullptr, nullptr};
const wl_message kDecorationManagerRequests[] = {{"create", "no", kNoTypes}};
const wl_message kDecorationManagerEvents[] = {{"default_mode", "u", kNoTypes}};
const wl_interface kDecorationManager{"org_kde_kwin_server_decoration_manager",
                                      1,
                                      1,
                                      kDecorationManagerRequests,
                                      1,
                                      kDecorationManagerEvents};

// Names the default as soon as the manager is bound, as compositors do.
void SendFrameDefault(wl_client* client, void* frameDefault, uint32_t version, uint32_t id) {
    wl_resource* manager =
        wl_resource_create(client, &kDecorationManager, static_cast<int>(version), id);
    wl_resource_post_event(manager, 0, *static_cast<uint32_t*>(frameDefault));
}

bool CompositorAnswers(const std::string& socketPath) {
    wl_display* display = wl_display_connect(socketPath.c_str());
    if (!display) return false;
    // A connection alone only shows that the socket is listening; the round trip shows that
    // requests are being served.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return answered;
}

}  // namespace

ThrowawayX11::ThrowawayX11() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    pid_ =
        Spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-nolisten", "tcp", "-noreset"},
              "/dev/null", {}, pipeEnds[1]);
    // With our write end closed, ReadLine sees the end of the pipe at once if Xvfb quits without
    // writing a number.
    close(pipeEnds[1]);
    const std::string number = ReadLine(pipeEnds[0]);
    close(pipeEnds[0]);
    EXPECT_FALSE(number.empty()) << "Xvfb gave no display number";
    display_ = ":" + number;
}

ThrowawayX11::~ThrowawayX11() { StopGroup(pid_); }

std::string ThrowawayX11::SocketPath() const { return "/tmp/.X11-unix/X" + display_.substr(1); }

ThrowawayWayland::ThrowawayWayland(std::string runtimeDirectory)
    : runtimeDirectory_(std::move(runtimeDirectory)) {
    pid_ = Spawn({"weston", "--backend=headless-backend.so", "--use-pixman", "--no-config",
                  "--shell=kiosk-shell.so", "--socket=wayland-0"},
                 runtimeDirectory_ + "/weston.log", {"XDG_RUNTIME_DIR=" + runtimeDirectory_});
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (!CompositorAnswers(SocketPath())) {
        // Also gives up as soon as weston has ended, without using up the rest of the time limit.
        if (std::chrono::steady_clock::now() > deadline ||
            waitpid(pid_, nullptr, WNOHANG) == pid_) {
            ADD_FAILURE() << "weston did not come up; see " << runtimeDirectory_ << "/weston.log";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ThrowawayWayland::~ThrowawayWayland() { StopGroup(pid_); }

FakeCompositor::FakeCompositor(std::string socketPath, uint32_t frameDefault)
    : socketPath_(std::move(socketPath)),
      frameDefault_(frameDefault),
      display_(wl_display_create()) {
    const int listening = ListenAt(socketPath_);
    EXPECT_GE(listening, 0) << socketPath_ << ": " << std::strerror(errno);
    EXPECT_EQ(wl_display_add_socket_fd(display_, listening), 0);
    // The global keeps a pointer to the member, which SendFrameDefault reads at every bind, so the
    // object has to outlive the serving thread.
    wl_global_create(display_, &kDecorationManager, 1, &frameDefault_, SendFrameDefault);
    loop_ = std::thread([this] {
        wl_event_loop* events = wl_display_get_event_loop(display_);
        while (serving_) {
            // The 20 ms limit lets the loop notice a cleared `serving_` when no client is active;
            // the flush then sends the events queued by the dispatch.
            wl_event_loop_dispatch(events, 20);
            wl_display_flush_clients(display_);
        }
    });
}

FakeCompositor::~FakeCompositor() {
    // The order matters: the thread uses the display until it is joined, so destroying comes last.
    serving_ = false;
    loop_.join();
    wl_display_destroy(display_);
}

// Binding creates the socket file, and without a listen call or an open descriptor, connecting to
// it is refused.
void MakeStaleSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << path << ": " << std::strerror(errno);
    close(socketDescriptor);  // the file stays, with nobody behind it
}
