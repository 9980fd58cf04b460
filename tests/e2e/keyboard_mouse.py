"""Real key and mouse events on the test display, sent by xdotool (XTEST)."""

import subprocess

import screen_reader

TOOL_SECONDS = 10.0
KEY_DELAY_MS = "20"


def xdotool(*arguments):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            timeout=TOOL_SECONDS)
    if result.returncode != 0:
        raise AssertionError(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def type_text(text):
    """Types into whatever has the keyboard focus."""
    xdotool("type", "--delay", KEY_DELAY_MS, "--", text)


def press_keys(*keys):
    """Presses each key (or chord, such as "shift+Tab") in turn."""
    xdotool("key", "--delay", KEY_DELAY_MS, "--", *keys)


def click(accessible):
    """Left click in the middle of a control, as seen by the screen reader."""
    click_at(*screen_reader.center(accessible))


def click_at(x, y):
    """Left click at a point of the screen.

    The server handles the move before the click, as both come in order on one
    connection. (No --sync: xdotool waits for ever when the pointer is already there.)
    """
    xdotool("mousemove", str(x), str(y), "click", "--delay", "0", "1")
