"""A desktop of its own for the cases: an X server, a window manager and the accessibility bus.

Needs a session bus already (the supervisor runs the cases under
dbus-run-session). Sets DISPLAY in this process's environment, so every
tool started afterwards (xdotool, the program, the AT-SPI client) uses it.
"""

import os
import select
import subprocess
import tempfile

from waiting import wait_until

SCREEN = "1280x1024x24"
DOTS_PER_INCH = "96"  # the density the window is laid out for
START_SECONDS = 15.0
STOP_SECONDS = 5.0
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Desktop:
    def __init__(self):
        self._processes = []  # (name, Popen), in start order
        self._logs = tempfile.TemporaryDirectory(prefix="kalmur-desktop-",
                                                 dir=os.environ.get("XDG_RUNTIME_DIR"))

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no session bus: run the cases through supervisor.py")
        os.environ["DISPLAY"] = self._start_x_server()
        self._start_window_manager()
        self._start_accessibility_bus()

    def stop(self):
        for name, process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=STOP_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=STOP_SECONDS)
        self._processes.clear()
        self._logs.cleanup()

    def log_of(self, name):
        with open(os.path.join(self._logs.name, name + ".log"), errors="replace") as log:
            return log.read()

    def _spawn(self, name, command, **options):
        log = open(os.path.join(self._logs.name, name + ".log"), "wb")
        with log:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, **options)
        self._processes.append((name, process))
        return process

    def _start_x_server(self):
        """Xvfb picks a free display number and writes it to the pipe we give it."""
        read_end, write_end = os.pipe()
        try:
            server = self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                          SCREEN, "-dpi", DOTS_PER_INCH, "-nolisten", "tcp",
                                          "-noreset"], pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = self._read_line(read_end, START_SECONDS)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        if not number.isdigit():
            server.poll()
            raise RuntimeError(f"Xvfb gave no display number (exit status {server.returncode}):\n"
                               + self.log_of("xvfb"))
        return ":" + number

    @staticmethod
    def _read_line(descriptor, timeout):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([descriptor], [], [], timeout)
            chunk = os.read(descriptor, 64) if ready else b""
            if not chunk:
                break
            text += chunk
        return text.decode().strip()

    def _start_window_manager(self):
        manager = self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_until(lambda: manager.poll() is None and self._window_manager_running(),
                   "openbox to manage the screen", START_SECONDS)

    @staticmethod
    def _window_manager_running():
        # An EWMH window manager announces itself on the root window.
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                capture_output=True, text=True, timeout=START_SECONDS)
        return "window id" in result.stdout

    def _start_accessibility_bus(self):
        """Started by us rather than by D-Bus activation, so that it is ours to stop."""
        launcher = self._spawn("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: launcher.poll() is None and self._session_name_owned("org.a11y.Bus"),
                   "the accessibility bus launcher on the session bus", START_SECONDS)

    @staticmethod
    def _session_name_owned(name):
        # NameHasOwner asks without activating the service.
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            capture_output=True, text=True, timeout=START_SECONDS)
        return "boolean true" in result.stdout
