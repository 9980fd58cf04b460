"""The window as the X server and the window manager hold it: its frame, and closing it."""

import re
import subprocess

from waiting import wait_for_value, wait_until

TOOL_SECONDS = 10.0
# The window's outer place and size, the frame drawn by the window manager included.
OUTER_GEOMETRY = (470, 226, 357, 252)


def _run(*command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=TOOL_SECONDS)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout


def client_window(pid, title, timeout=15.0):
    """The X window id of the visible top-level window of process pid with that exact title."""
    def probe():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                "--name", f"^{re.escape(title)}$"],
                               capture_output=True, text=True, timeout=TOOL_SECONDS)
        windows = found.stdout.split()
        return windows[0] if len(windows) == 1 else None
    return wait_until(probe, f"one visible X window titled {title!r}", timeout)


def _window_info(window):
    info = _run("xwininfo", "-id", str(window))
    field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"))


def _parent_and_root(window):
    tree = _run("xwininfo", "-tree", "-id", str(window))
    ids = lambda name: re.search(rf"{name} window id: (0x[0-9a-f]+)", tree).group(1)
    return int(ids("Parent"), 16), int(ids("Root"), 16)


def outer_geometry(window):
    """(x, y, width, height) of the window with the frame the window manager drew around it.

    The frame is the client's ancestor that sits directly on the root window.
    """
    frame = int(str(window), 0)
    parent, root = _parent_and_root(frame)
    while parent != root:
        frame = parent
        parent, _ = _parent_and_root(frame)
    return _window_info(frame)


def wait_until_placed(window, timeout=10.0):
    """Waits out the move and resize that fit the window to its place once the frame is known.

    Until then a control's place on the screen, read through the screen
    reader, can change under a click.
    """
    wait_for_value(lambda: outer_geometry(window), OUTER_GEOMETRY,
                   "the window's outer (x, y, width, height)", timeout)


def frame_extents(window):
    """(left, right, top, bottom) of the frame, as the window manager announces them."""
    text = _run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    numbers = re.findall(r"\d+", text.split("=", 1)[-1])
    if len(numbers) != 4:
        raise AssertionError(f"no frame extents on window {window}: {text.strip()}")
    return tuple(int(n) for n in numbers)


def request_close(window):
    """The window manager's close, as from the title bar's close button (wmctrl -c)."""
    _run("wmctrl", "-i", "-c", str(window))
