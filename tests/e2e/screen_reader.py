"""Reads the program's windows through AT-SPI, as a screen reader does.

Controls are found the way a person finds them on the screen, not by
internal names: the two entry boxes left to right (λ, then X), the buttons
by their captions, and the result line as the first label under the entry
boxes. A label's text is its accessible name.
"""

import pyatspi

from waiting import WaitTimeout, wait_until

MAIN_TITLE = "KALMUR"
BOX_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
ENTRY_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def center(accessible):
    """The middle of a control, in screen coordinates."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def top_edge(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def left_edge(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def bottom_edge(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.y + extents.height


def has_state(accessible, state):
    return accessible.getState().contains(state)


def focused(accessible):
    """Whether the control has the keyboard focus: it has the window's, and the window is active."""
    return has_state(accessible, pyatspi.STATE_FOCUSED)


def set_text(entry, text):
    entry.queryEditableText().setTextContents(text)


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


class MainWindow:
    """The calculator's window and the controls a person uses."""

    def __init__(self, accessible):
        self.accessible = accessible
        controls = list(accessible)
        entries = sorted((c for c in controls if c.getRole() in ENTRY_ROLES), key=left_edge)
        if len(entries) != 2:
            raise AssertionError(f"expected two entry boxes, found {len(entries)}")
        self.lambda_box, self.x_box = entries
        buttons = {c.name: c for c in controls if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.excute, self.exit = buttons["EXCUTE"], buttons["EXIT"]
        under_entries = [c for c in controls if c.getRole() == pyatspi.ROLE_LABEL
                         and top_edge(c) >= bottom_edge(self.lambda_box)]
        self.result_label = min(under_entries, key=top_edge)
        self._names = {self.lambda_box: "the λ box", self.x_box: "the X box",
                       self.excute: "EXCUTE", self.exit: "EXIT"}

    def result(self):
        return self.result_label.name

    def focus(self):
        """Which control has the keyboard focus, in words; None when none has."""
        for control, name in self._names.items():
            if focused(control):
                return name
        return None

    def active(self):
        return has_state(self.accessible, pyatspi.STATE_ACTIVE)


class MessageBox:
    """A message box: its caption, its text and its OK button."""

    def __init__(self, accessible):
        self.accessible = accessible
        self.caption = accessible.name
        parts = list(descendants(accessible))
        self.text = "".join(p.name for p in parts if p.getRole() == pyatspi.ROLE_LABEL)
        buttons = [p for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.buttons = [b.name for b in buttons]
        self.ok = next((b for b in buttons if b.name == "OK"), None)

    def active(self):
        return has_state(self.accessible, pyatspi.STATE_ACTIVE)

    def __repr__(self):
        return f"MessageBox(caption={self.caption!r}, text={self.text!r}, buttons={self.buttons!r})"


class ScreenReader:
    """What AT-SPI shows of one process."""

    def __init__(self, pid, timeout=15.0):
        self.pid = pid
        self.application = wait_until(self._find_application,
                                      f"process {pid} to appear on the accessibility bus", timeout)

    def _find_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.pid:
                return application
        return None

    def windows(self):
        return [w for w in self.application if has_state(w, pyatspi.STATE_SHOWING)]

    def main_window(self, timeout=15.0):
        def probe():
            for window in self.windows():
                if window.name == MAIN_TITLE and window.getRole() not in BOX_ROLES:
                    return MainWindow(window)
            return None
        return wait_until(probe, "the window KALMUR", timeout)

    def boxes(self):
        return [MessageBox(w) for w in self.windows() if w.getRole() in BOX_ROLES]

    def wait_for_box(self, timeout=10.0):
        """The one message box on the screen, once it is ready for a click.

        A box is announced before the window manager has placed and focused
        it, and a click before that can miss; so it must be the active window.
        """
        seen = []

        def probe():
            seen[:] = self.boxes()
            if len(seen) > 1:
                raise AssertionError(f"more than one message box: {seen}")
            return seen[0] if seen and seen[0].ok is not None and seen[0].active() else None
        try:
            return wait_until(probe, "an active message box with an OK button", timeout)
        except WaitTimeout as timeout_error:
            raise WaitTimeout(f"{timeout_error}; boxes on the screen: {seen}") from None

    def wait_for_no_box(self, timeout=10.0):
        wait_until(lambda: not self.boxes(), "the message box to go away", timeout)
