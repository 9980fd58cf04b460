"""A Wayland desktop of its own for the cases: weston and the accessibility bus.

weston runs headless (no keyboard, no pointer: the cases drive the program
through AT-SPI), or, for real keys, as a window on an X server of its own
through its X11 backend, where xdotool types into it. Either way the
program is a pure Wayland client: its environment names no X display and no
platform, so it has to find the compositor by itself.
"""

import os
import shutil
import subprocess

from desktop import START_SECONDS, Desktop
from waiting import wait_until

SOCKET = "wayland-kalmur"
OUTPUT_SIZE = ("--width=1024", "--height=768")
# No panel, no screen lock, no fade after idle time: nothing but the program's window.
CONFIGURATION = """\
[core]
idle-time=0
[shell]
panel-position=none
locking=false
"""

# What the program's environment loses on this desktop.
PROGRAM_ENVIRONMENT = {"DISPLAY": None, "QT_QPA_PLATFORM": None}


class WestonDesktop(Desktop):
    def __init__(self, keyboard=False, accessibility=True):
        super().__init__()
        self._keyboard = keyboard
        self._accessibility = accessibility

    def start(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no session bus: run the cases through supervisor.py")
        for tool in ("weston", "weston-debug", "wl-paste"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is missing (scripts/install-deps test)")
        backend = ["--backend=headless-backend.so"]
        if self._keyboard:
            # For weston and xdotool only; the program's environment leaves it out.
            os.environ["DISPLAY"] = self._start_x_server()
            backend = ["--backend=x11-backend.so", *OUTPUT_SIZE]
        self._start_compositor(backend)
        if self._keyboard:
            self._give_weston_the_keyboard()
        if self._accessibility:
            self._start_accessibility_bus()

    def _start_compositor(self, backend):
        runtime_directory = os.environ["XDG_RUNTIME_DIR"]
        configuration = os.path.join(runtime_directory, "weston.ini")
        with open(configuration, "w") as ini:
            ini.write(CONFIGURATION)
        # --debug: the cases read where a window stands from weston's scene graph.
        compositor = self._spawn("weston", ["weston", *backend, "--use-pixman", "--debug",
                                            "--socket=" + SOCKET, "--config=" + configuration])
        # A client that connects before weston is through starting waits for it.
        wait_until(lambda: compositor.poll() is None
                   and os.path.exists(os.path.join(runtime_directory, SOCKET)),
                   "weston's socket", START_SECONDS)
        os.environ["WAYLAND_DISPLAY"] = SOCKET

    @staticmethod
    def _give_weston_the_keyboard():
        """Gives weston's window the X keyboard focus, for good, while no client has a window.

        weston's X11 backend hands a FocusIn on only together with the
        KeymapNotify that follows it; where the two come in separate reads
        it drops the FocusIn, after a FocusOut has already taken the
        keyboard from the window that had it. Done now, that loss takes the
        keyboard from no one: weston gives it to each window it maps. Later
        the X focus never moves (no window manager, and pointer moves do
        not carry the focus once it is set), so no FocusOut reaches weston.
        """
        subprocess.run(["xdotool", "windowfocus", "--sync", weston_window()], check=True,
                       capture_output=True, timeout=START_SECONDS)


def weston_window():
    """weston's output: its window on the X server."""
    def probe():
        found = subprocess.run(["xdotool", "search", "--classname", "^weston"],
                               capture_output=True, text=True, timeout=START_SECONDS)
        return found.stdout.split()
    return wait_until(probe, "weston's window on the X server", START_SECONDS)[0]
