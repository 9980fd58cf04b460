"""window_driver.exe, run in the desktop's Wine session: reads and drives windows from outside.

Each call runs the driver once with one or more commands and returns their
answers (one JSON value each). Waiting happens inside the driver, so a
wait costs one Wine process start, not one per poll.
"""

import json
import os
import subprocess

CALL_SECONDS = 60.0
WAIT_MS = 30000  # for a window, a box or a text to come: a first start in a session is slow under load


class DriverError(AssertionError):
    """A command failed: the window was not there, a wait ran out, a message was refused."""


class WindowDriver:
    def __init__(self, desktop, executable):
        if not os.path.isfile(executable):
            raise RuntimeError(f"window_driver.exe is not built: {executable}")
        self.desktop = desktop
        self.executable = executable

    def call(self, *commands):
        """Runs the commands (each a tuple of words) in one run; returns the list of answers."""
        words = []
        for command in commands:
            words += ([";"] if words else []) + [str(word) for word in command]
        result = subprocess.run(["wine", self.executable, *words], stdin=subprocess.DEVNULL,
                                capture_output=True, env=self.desktop.environment,
                                timeout=CALL_SECONDS)
        answers = [json.loads(line) for line in result.stdout.decode().splitlines()]
        if result.returncode != 0:
            raise DriverError(f"window_driver {' '.join(words)}: "
                              f"{result.stderr.decode(errors='replace').strip()}")
        return answers

    def one(self, *command):
        return self.call(command)[0]

    def wait_window(self, title, timeout_ms=WAIT_MS):
        return self.one("wait-window", title, timeout_ms)

    def wait_dialog(self, title, timeout_ms=WAIT_MS):
        """An unowned dialog, such as an installer's own window."""
        return self.one("wait-dialog", title, timeout_ms)

    def window(self, hwnd):
        return self.one("window", hwnd)

    def children(self, hwnd):
        return self.one("children", hwnd)

    def text(self, hwnd):
        return self.one("text", hwnd)

    def wait_text(self, hwnd, text, timeout_ms=WAIT_MS):
        self.one("wait-text", hwnd, text, timeout_ms)

    def set_text(self, hwnd, text):
        self.one("set-text", hwnd, text)

    def click(self, hwnd):
        """BM_CLICK, posted: the click may open a modal box."""
        self.one("click", hwnd)

    def close(self, hwnd):
        """WM_CLOSE, posted."""
        self.one("close", hwnd)

    def focus(self, hwnd):
        """The window with the keyboard focus in hwnd's thread, or None."""
        return self.one("focus", hwnd)

    def wait_focus(self, hwnd, timeout_ms=WAIT_MS):
        self.one("wait-focus", hwnd, timeout_ms)

    def wait_active(self, hwnd, timeout_ms=WAIT_MS):
        """Until hwnd is the active window of its thread."""
        self.one("wait-active", hwnd, timeout_ms)

    def wait_box(self, timeout_ms=WAIT_MS):
        return self.one("wait-box", timeout_ms)

    def wait_box_of(self, owner, timeout_ms=WAIT_MS):
        """A message box that the window `owner` shows."""
        return self.one("wait-box-of", owner, timeout_ms)

    def wait_no_box(self, timeout_ms=WAIT_MS):
        self.one("wait-no-box", timeout_ms)

    def shortcut(self, windows_path):
        return self.one("shortcut", windows_path)
