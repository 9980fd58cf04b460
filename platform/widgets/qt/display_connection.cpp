#include "platform/widgets/qt/display_connection.h"

#include <QtGlobal>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// X11: "" when the display named in DISPLAY accepts a connection, else why not.
std::string TryX11() {
    const std::string_view display = Variable("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot connect to the display " + Quoted(display);
    return {};
}

// The socket libwayland-client connects to: WAYLAND_DISPLAY, else
// "wayland-0", inside XDG_RUNTIME_DIR unless it is an absolute path.
// Nothing when it would need XDG_RUNTIME_DIR and that is not set.
std::optional<std::string> WaylandSocketPath() {
    std::string name(Variable("WAYLAND_DISPLAY"));
    if (name.empty()) name = "wayland-0";
    if (name.front() == '/') return name;
    const std::string_view runtimeDirectory = Variable("XDG_RUNTIME_DIR");
    if (runtimeDirectory.empty()) return std::nullopt;
    return std::string(runtimeDirectory) + "/" + name;
}

// A compositor that draws window frames itself says so as the default of
// the KDE server-decoration protocol, sent as soon as its manager is bound.
// Only that event is listened to; no request is ever sent.
constexpr uint32_t kFramesByCompositor = 2;  // the protocol's mode "Server"
const wl_interface* kNoTypes[] = {nullptr, nullptr};
const wl_message kDecorationManagerRequests[] = {{"create", "no", kNoTypes}};
const wl_message kDecorationManagerEvents[] = {{"default_mode", "u", kNoTypes}};
const wl_interface kDecorationManager{"org_kde_kwin_server_decoration_manager",
                                      1,
                                      1,
                                      kDecorationManagerRequests,
                                      1,
                                      kDecorationManagerEvents};

// What a Wayland compositor answers: whether it answers at all, and
// whether it draws window frames itself.
struct CompositorAnswer {
    bool answered = false;
    bool drawsFrames = false;
    wl_proxy* decorationManager = nullptr;
};

struct DecorationManagerListener {
    void (*defaultMode)(void* data, wl_proxy* manager, uint32_t mode);
};

void NoteDefaultMode(void* data, wl_proxy*, uint32_t mode) {
    static_cast<CompositorAnswer*>(data)->drawsFrames = mode == kFramesByCompositor;
}

constexpr DecorationManagerListener kDefaultModeListener{NoteDefaultMode};

void NoteGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::string_view(interface) != kDecorationManager.name) return;
    auto* answer = static_cast<CompositorAnswer*>(data);
    answer->decorationManager =
        static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kDecorationManager, 1));
    wl_proxy_add_listener(answer->decorationManager,
                          reinterpret_cast<void (**)(void)>(
                              const_cast<DecorationManagerListener*>(&kDefaultModeListener)),
                          answer);
}

void IgnoreRemovedGlobal(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kGlobalsListener{NoteGlobal, IgnoreRemovedGlobal};

// One roundtrip for the globals; a second for the frames' default, where
// the compositor has a say on them.
CompositorAnswer AskCompositor(wl_display* display) {
    CompositorAnswer answer;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kGlobalsListener, &answer);
    answer.answered = wl_display_roundtrip(display) >= 0;
    if (answer.decorationManager) {
        answer.answered = answer.answered && wl_display_roundtrip(display) >= 0;
        wl_proxy_destroy(answer.decorationManager);
    }
    wl_registry_destroy(registry);
    return answer;
}

// Qt 6.4 sets up OpenGL at the first show, though this window never draws
// with it: that set-up is how it decides whether it may draw the window's
// frame. Where the compositor draws the frames, Qt's own are not wanted and
// leaving them off skips the set-up, a large part of the start-up time and
// memory. Elsewhere (weston, GNOME's) it stays: it gives the window its
// title bar.
void LeaveFramesToCompositor() { setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 0); }

// Wayland: "" when a compositor answers, else why not. A socket left behind
// by a compositor that has ended takes no connection, and a peer that is
// no compositor answers no roundtrip: both count as no compositor.
std::string TryWayland() {
    // A compositor that started the program handed it a connection of its
    // own; taking it here would leave none for Qt.
    if (!Variable("WAYLAND_SOCKET").empty()) return {};
    const std::optional<std::string> path = WaylandSocketPath();
    if (!path) return "XDG_RUNTIME_DIR is not set";
    wl_display* display = wl_display_connect(path->c_str());
    if (!display) return "no compositor at " + Quoted(*path);
    const CompositorAnswer answer = AskCompositor(display);
    wl_display_disconnect(display);
    if (!answer.answered) return "no compositor answers at " + Quoted(*path);
    if (answer.drawsFrames) LeaveFramesToCompositor();
    return {};
}

struct WindowSystem {
    std::string_view name;      // as the user knows it
    std::string_view platform;  // Qt's platform plugin for it
    std::string (*tryToConnect)();
};

// In the order they are tried when no platform is asked for.
constexpr std::array<WindowSystem, 2> kWindowSystems{{
    {"X11", "xcb", TryX11},
    {"Wayland", "wayland", TryWayland},
}};

// The platform asked for in QT_QPA_PLATFORM, without its options
// ("xcb:option" -> "xcb").
std::string_view RequestedPlatform() {
    const std::string_view value = Variable("QT_QPA_PLATFORM");
    return value.substr(0, value.find(':'));
}

// Whether Qt's platform `platform` runs on `system` ("wayland-egl" does on Wayland).
bool RunsOn(const WindowSystem& system, std::string_view platform) {
    if (!platform.starts_with(system.platform)) return false;
    return platform.size() == system.platform.size() || platform[system.platform.size()] == '-';
}

std::string CheckRequested(std::string_view platform) {
    for (const WindowSystem& system : kWindowSystems) {
        if (!RunsOn(system, platform)) continue;
        const std::string problem = system.tryToConnect();
        if (problem.empty()) return {};
        return "no display to open the window on (QT_QPA_PLATFORM asks for " +
               std::string(platform) + "; " + std::string(system.name) + ": " + problem + ")";
    }
    return {};  // any other platform is Qt's to start or refuse
}

void Use(const WindowSystem& system) {
    setenv("QT_QPA_PLATFORM", std::string(system.platform).c_str(), 1);
}

QtMessageHandler previousMessageHandler = nullptr;

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    previousMessageHandler(type, context, message);
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::string PrepareDisplay() {
    const std::string_view requested = RequestedPlatform();
    if (!requested.empty()) return CheckRequested(requested);
    std::string attempts;
    for (const WindowSystem& system : kWindowSystems) {
        const std::string problem = system.tryToConnect();
        if (problem.empty()) {
            Use(system);
            return {};
        }
        if (!attempts.empty()) attempts += "; ";
        attempts += std::string(system.name) + ": " + problem;
    }
    return "no display to open the window on (" + attempts + ")";
}

PlatformStartGuard::PlatformStartGuard() {
    previousMessageHandler = qInstallMessageHandler(EndOnFatalMessage);
}

PlatformStartGuard::~PlatformStartGuard() { qInstallMessageHandler(previousMessageHandler); }
