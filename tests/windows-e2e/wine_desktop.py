"""A desktop for Windows programs: an X server of its own and a warm Wine session on it.

Wine draws its own window frames (Decorated=N) and places its windows itself
(Managed=N), so no window manager is needed. The session's wineserver is
started here, with the X server's DISPLAY, before any other Wine process of
the prefix: the first one fixes the display driver of every later one.
"""

import os
import select
import subprocess
import tempfile

from wine_prefix import copy_of_prepared_prefix, wine_environment

SCREEN = "1280x1024x24"
DOTS_PER_INCH = "96"
START_SECONDS = 15.0
STOP_SECONDS = 10.0


class WineDesktop:
    def __init__(self, prepared_prefix, window_driver=None):
        self._prepared_prefix = prepared_prefix
        self._window_driver = window_driver
        self.environment = None
        self._x_server = None
        self._scratch = tempfile.TemporaryDirectory(prefix="kalmur-wine-desktop-")
        # Beside the prepared prefix: hard links stay within one file system.
        self._copy = tempfile.TemporaryDirectory(
            prefix=os.path.basename(prepared_prefix) + ".copy-",
            dir=os.path.dirname(os.path.abspath(prepared_prefix)))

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
        prefix = copy_of_prepared_prefix(self._prepared_prefix,
                                          os.path.join(self._copy.name, "prefix"))
        display = self._start_x_server()
        self.environment = wine_environment(prefix, DISPLAY=display)
        # Persistent until stopped; every Wine process of the session joins it.
        self._quiet(["wineserver", "-p"])
        self._quiet(["wine", "cmd", "/c", "exit"])
        # The first program that looks at windows starts Wine's desktop
        # process, which lives on with that program's standard handles: here,
        # /dev/null, not the pipe of a caller that waits for its end. (Without
        # the driver, the caller gives its programs /dev/null itself.)
        if self._window_driver is not None:
            self._quiet(["wine", self._window_driver, "windows"])

    def stop(self):
        if self.environment is not None:
            self._quiet(["wineserver", "-k"], check=False)
            self._quiet(["wineserver", "-w"], check=False)
            self.environment = None
        if self._x_server is not None and self._x_server.poll() is None:
            self._x_server.terminate()
            self._x_server.wait(timeout=STOP_SECONDS)
        self._scratch.cleanup()
        self._copy.cleanup()

    def _quiet(self, command, check=True):
        """Runs a Wine program with its output on /dev/null: services and the
        desktop process it starts live on and must not hold the caller's pipes open."""
        subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=self.environment, check=check,
                       timeout=START_SECONDS * 4)

    def _start_x_server(self):
        """Xvfb picks a free display number and writes it to the pipe we give it."""
        read_end, write_end = os.pipe()
        log = open(os.path.join(self._scratch.name, "xvfb.log"), "wb")
        try:
            self._x_server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                 "-dpi", DOTS_PER_INCH, "-nolisten", "tcp", "-noreset"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = _read_line(read_end, START_SECONDS)
        finally:
            log.close()
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        if not number.isdigit():
            raise RuntimeError("Xvfb gave no display number")
        return ":" + number


def _read_line(descriptor, timeout):
    text = b""
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([descriptor], [], [], timeout)
        chunk = os.read(descriptor, 64) if ready else b""
        if not chunk:
            break
        text += chunk
    return text.decode().strip()
