"""Where weston shows a window, read from its scene graph (weston --debug, weston-debug).

AT-SPI cannot say where a window stands on Wayland (a client does not know
its own place), but it gives each control's place inside the window; this
gives the window's, so that a real pointer can reach a control.
"""

import re
import subprocess

import pyatspi

TOOL_SECONDS = 10.0


def _scene():
    return subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                          timeout=TOOL_SECONDS).stdout


def popup_shown(pid):
    """Whether the process shows a popup (a menu, say)."""
    return f"(role xdg_popup, PID {pid}," in _scene()


def content_origin(title):
    """The top-left corner, in output pixels, of the window's content (its frame left out).

    The frame Qt draws around the content is no part of the window's opaque
    region, so that region is the content.
    """
    scene = _scene()
    view = re.search(rf"top-level window '{re.escape(title)}'.*?\n(.*?)\n\S", scene + "\nend",
                     re.DOTALL)
    opaque = view and re.search(r"\[opaque: \((-?\d+), (-?\d+)\)", view.group(1))
    if not opaque:
        raise AssertionError(f"no window {title!r} with an opaque region in weston's scene:\n{scene}")
    return int(opaque.group(1)), int(opaque.group(2))


def center_in_window(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2
