"""Where weston shows a window and what it knows of it, read from its scene graph (weston --debug).

AT-SPI cannot say where a window stands on Wayland (a client does not know
its own place), but it gives each control's place inside the window; this
gives the window's, so that a real pointer can reach a control.
"""

import re
import subprocess

import pyatspi

TOOL_SECONDS = 10.0
# Where Qt 6.4's own title bar has its close button, from the frame's
# top-right corner.
CLOSE_BUTTON_FROM_RIGHT = 17
CLOSE_BUTTON_FROM_TOP = 15


def _scene():
    return subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                          timeout=TOOL_SECONDS).stdout


def popup_shown(pid):
    """Whether the process shows a popup (a menu, say)."""
    return f"(role xdg_popup, PID {pid}," in _scene()


def desktop_entry_and_size(title):
    """The desktop entry the window names (its app id) and its outer size, frame included."""
    match = re.search(rf"top-level window '{re.escape(title)}' of (\S+),", _scene())
    left, top, right, bottom = _corners(_view(title), "position")
    return (match.group(1) if match else None), (right - left, bottom - top)


def _view(title):
    """The lines that describe the window's view in weston's scene graph."""
    scene = _scene()
    view = re.search(rf"top-level window '{re.escape(title)}'.*?\n(.*?)\n\S", scene + "\nend",
                     re.DOTALL)
    if not view:
        raise AssertionError(f"no window {title!r} in weston's scene:\n{scene}")
    return view.group(1)


def _corners(view, name):
    corners = re.search(rf"{name}: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", view)
    if not corners:
        raise AssertionError(f"no {name} in weston's view of the window:\n{view}")
    return tuple(int(number) for number in corners.groups())


def content_origin(title):
    """The top-left corner, in output pixels, of the window's content (its frame left out).

    The frame Qt draws around the content is no part of the window's opaque
    region, so that region is the content.
    """
    left, top, _, _ = _corners(_view(title), r"\[opaque")
    return left, top


def close_button(title):
    """The middle of the close button in the title bar Qt draws on the window's frame."""
    _, top, right, _ = _corners(_view(title), "position")
    return right - CLOSE_BUTTON_FROM_RIGHT, top + CLOSE_BUTTON_FROM_TOP


def center_in_window(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2
