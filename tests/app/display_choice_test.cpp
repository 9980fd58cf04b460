// Which window system the program opens its window on, for each way the
// session can be set up: X11 and Wayland reachable or not, asked for or not.
// Against a real Xvfb and weston of the test's own, as the check makes real
// connections; a stale socket stands for a compositor that has ended, the
// X server's socket for a peer that is no compositor, and a compositor of
// the test's own for one that names who draws window frames.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/widgets/qt/display_connection.h"
#include "tests/app/throwaway_displays.h"

namespace {

enum class X11 { kUnset, kUnreachable, kReachable };
enum class WaylandDisplay {
    kUnset,
    kStalePath,
    kLivePath,
    kLiveName,
    kXServerPath,
    kFramesByCompositor,
    kFramesByProgram
};
enum class RuntimeDirectory { kUnset, kEmpty, kStaleWayland0, kLiveWayland0 };

struct Session {
    const char* requested;  // QT_QPA_PLATFORM, nullptr for unset
    X11 x11;
    WaylandDisplay waylandDisplay;
    RuntimeDirectory runtimeDirectory;
    // QT_QPA_PLATFORM afterwards (with "+ frames by the compositor" where
    // Qt is told to draw no window frames of its own), or the message, in
    // which $EMPTY, $STALE, $LIVE stand for the runtime directories and
    // $XSOCKET for the X server's socket.
    const char* platformOrMessage;
};

constexpr const char* kNoDisplay = "no display to open the window on ";

// clang-format off
const Session kSessions[] = {
    // Nothing asked for: X11 first, then Wayland.
    {nullptr, X11::kReachable,   WaylandDisplay::kUnset,     RuntimeDirectory::kEmpty,         "xcb"},
    {nullptr, X11::kReachable,   WaylandDisplay::kLivePath,  RuntimeDirectory::kLiveWayland0,  "xcb"},
    {nullptr, X11::kUnreachable, WaylandDisplay::kUnset,     RuntimeDirectory::kLiveWayland0,  "wayland"},
    {nullptr, X11::kUnset,       WaylandDisplay::kLivePath,  RuntimeDirectory::kUnset,         "wayland"},
    {nullptr, X11::kUnset,       WaylandDisplay::kLiveName,  RuntimeDirectory::kLiveWayland0,  "wayland"},
    // A compositor that draws window frames itself is left to draw them.
    {nullptr, X11::kUnset, WaylandDisplay::kFramesByCompositor, RuntimeDirectory::kEmpty,
     "wayland + frames by the compositor"},
    {nullptr, X11::kUnset, WaylandDisplay::kFramesByProgram,    RuntimeDirectory::kEmpty,      "wayland"},
    {nullptr, X11::kReachable, WaylandDisplay::kFramesByCompositor, RuntimeDirectory::kEmpty,  "xcb"},
    // WAYLAND_DISPLAY, when set, is the only socket tried, as Qt would.
    {nullptr, X11::kUnset,       WaylandDisplay::kStalePath, RuntimeDirectory::kLiveWayland0,
     "(X11: DISPLAY is not set; Wayland: no compositor at \"$STALE/wayland-0\")"},
    {nullptr, X11::kUnset,       WaylandDisplay::kLiveName,  RuntimeDirectory::kEmpty,
     "(X11: DISPLAY is not set; Wayland: no compositor at \"$EMPTY/wayland-0\")"},
    {nullptr, X11::kUnreachable, WaylandDisplay::kUnset,     RuntimeDirectory::kStaleWayland0,
     "(X11: cannot connect to the display \":97\"; Wayland: no compositor at \"$STALE/wayland-0\")"},
    {nullptr, X11::kUnset,       WaylandDisplay::kXServerPath, RuntimeDirectory::kEmpty,
     "(X11: DISPLAY is not set; Wayland: no compositor answers at \"$XSOCKET\")"},
    {nullptr, X11::kUnreachable, WaylandDisplay::kUnset,     RuntimeDirectory::kUnset,
     "(X11: cannot connect to the display \":97\"; Wayland: XDG_RUNTIME_DIR is not set)"},
    // Asked for: used as asked, xcb and wayland checked first.
    {"xcb",       X11::kReachable,   WaylandDisplay::kLivePath, RuntimeDirectory::kLiveWayland0, "xcb"},
    {"wayland",   X11::kReachable,   WaylandDisplay::kUnset,    RuntimeDirectory::kLiveWayland0, "wayland"},
    {"wayland-egl", X11::kUnset,     WaylandDisplay::kLivePath, RuntimeDirectory::kUnset,        "wayland-egl"},
    {"wayland",   X11::kReachable,   WaylandDisplay::kFramesByCompositor, RuntimeDirectory::kUnset,
     "wayland + frames by the compositor"},
    {"xcb",       X11::kUnset,       WaylandDisplay::kLivePath, RuntimeDirectory::kLiveWayland0,
     "(QT_QPA_PLATFORM asks for xcb; X11: DISPLAY is not set)"},
    {"wayland",   X11::kReachable,   WaylandDisplay::kUnset,    RuntimeDirectory::kStaleWayland0,
     "(QT_QPA_PLATFORM asks for wayland; Wayland: no compositor at \"$STALE/wayland-0\")"},
    {"xcb:nomitshm", X11::kUnreachable, WaylandDisplay::kUnset, RuntimeDirectory::kLiveWayland0,
     "(QT_QPA_PLATFORM asks for xcb; X11: cannot connect to the display \":97\")"},
    // Any other platform is Qt's to start or to refuse.
    {"offscreen", X11::kUnset,       WaylandDisplay::kUnset,    RuntimeDirectory::kUnset,        "offscreen"},
    {"no-such-platform", X11::kUnset, WaylandDisplay::kUnset,   RuntimeDirectory::kUnset,        "no-such-platform"},
};
// clang-format on

void SetOrUnset(const char* name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name);
    } else {
        setenv(name, value.c_str(), 1);
    }
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at; (at = text.find(placeholder)) != std::string::npos;)
        text.replace(at, placeholder.size(), value);
    return text;
}

class DisplayChoice : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = new std::string(std::filesystem::temp_directory_path() / "kalmur-choice-XXXXXX");
        ASSERT_NE(mkdtemp(root_->data()), nullptr);
        for (const char* directory : {"/empty", "/stale", "/live"}) {
            std::filesystem::create_directory(*root_ + directory);
            std::filesystem::permissions(*root_ + directory, std::filesystem::perms::owner_all);
        }
        MakeStaleSocket(*root_ + "/stale/wayland-0");
        x11_ = new ThrowawayX11;
        wayland_ = new ThrowawayWayland(*root_ + "/live");
        framesByCompositor_ = new FakeCompositor(*root_ + "/frames-by-compositor", 2);
        framesByProgram_ = new FakeCompositor(*root_ + "/frames-by-program", 1);
    }

    static void TearDownTestSuite() {
        delete framesByProgram_;
        delete framesByCompositor_;
        delete wayland_;
        delete x11_;
        std::filesystem::remove_all(*root_);
        delete root_;
    }

    void SetUp() override { unsetenv("WAYLAND_SOCKET"); }

    static std::string Outcome(const std::string& problem) {
        if (!problem.empty()) return problem;
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        std::string outcome = platform ? platform : "(unset)";
        if (std::getenv("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
            outcome += " + frames by the compositor";
        return outcome;
    }

    static void Enter(const Session& session) {
        SetOrUnset("QT_QPA_PLATFORM", session.requested ? session.requested : "");
        unsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
        SetOrUnset("DISPLAY",
                   std::array{"", ":97", x11_->Display().c_str()}[static_cast<int>(session.x11)]);
        SetOrUnset(
            "WAYLAND_DISPLAY",
            std::array{std::string(), *root_ + "/stale/wayland-0", wayland_->SocketPath(),
                       std::string("wayland-0"), x11_->SocketPath(),
                       framesByCompositor_->SocketPath(),
                       framesByProgram_->SocketPath()}[static_cast<int>(session.waylandDisplay)]);
        SetOrUnset("XDG_RUNTIME_DIR",
                   std::array{std::string(), *root_ + "/empty", *root_ + "/stale",
                              *root_ + "/live"}[static_cast<int>(session.runtimeDirectory)]);
    }

    static std::string Expected(const Session& session) {
        std::string text = session.platformOrMessage;
        if (text.front() != '(') return text;
        text = Replaced(kNoDisplay + text, "$EMPTY", *root_ + "/empty");
        text = Replaced(text, "$STALE", *root_ + "/stale");
        text = Replaced(text, "$LIVE", *root_ + "/live");
        return Replaced(text, "$XSOCKET", x11_->SocketPath());
    }

    static std::string* root_;
    static ThrowawayX11* x11_;
    static ThrowawayWayland* wayland_;
    static FakeCompositor* framesByCompositor_;
    static FakeCompositor* framesByProgram_;
};

std::string* DisplayChoice::root_ = nullptr;
ThrowawayX11* DisplayChoice::x11_ = nullptr;
ThrowawayWayland* DisplayChoice::wayland_ = nullptr;
FakeCompositor* DisplayChoice::framesByCompositor_ = nullptr;
FakeCompositor* DisplayChoice::framesByProgram_ = nullptr;

TEST_F(DisplayChoice, EachSessionGivesItsPlatformOrSaysWhatWasTried) {
    for (size_t row = 0; row < std::size(kSessions); ++row) {
        const Session& session = kSessions[row];
        SCOPED_TRACE("session " + std::to_string(row) + ", expecting " + session.platformOrMessage);
        Enter(session);
        EXPECT_EQ(Outcome(PrepareDisplay()), Expected(session));
    }
}

// A compositor that started the program hands it a connection of its own;
// it is Qt's to use, so nothing is tried and nothing taken from it.
TEST_F(DisplayChoice, AConnectionHandedOverByTheCompositorIsLeftForQt) {
    Enter({nullptr, X11::kUnset, WaylandDisplay::kUnset, RuntimeDirectory::kEmpty, ""});
    setenv("WAYLAND_SOCKET", "9", 1);
    EXPECT_EQ(PrepareDisplay(), "");
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
    EXPECT_STREQ(std::getenv("WAYLAND_SOCKET"), "9");
}

}  // namespace
