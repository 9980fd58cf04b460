"""Real keys on the test display, sent by xdotool (XTEST) to the window with the X focus.

Wine's unmanaged windows take the X focus themselves when Windows activates them.
"""

import subprocess

TOOL_SECONDS = 10.0
KEY_DELAY_MS = "20"


def _xdotool(environment, *arguments):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            env=environment, timeout=TOOL_SECONDS)
    if result.returncode != 0:
        raise AssertionError(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")


def type_text(environment, text):
    _xdotool(environment, "type", "--delay", KEY_DELAY_MS, "--", text)


def press_keys(environment, *keys):
    """Presses each key (or chord, such as "alt+F4") in turn."""
    _xdotool(environment, "key", "--delay", KEY_DELAY_MS, "--", *keys)
