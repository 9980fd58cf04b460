"""What the Wayland cases share: the calculator started on weston, read and worked through AT-SPI."""

import os
import unittest

from program import Program
from screen_reader import ScreenReader
from wayland_desktop import PROGRAM_ENVIRONMENT, WestonDesktop
from waiting import wait_for_value, wait_until

WAYLAND_PLUGIN = "/platforms/libqwayland-generic.so"
# The window's outer size, the frame Qt draws included, as the window
# manager's frame is on X11.
OUTER_SIZE = (357, 252)
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "qt_wayland_leaks.supp")


def result_line(number_text):
    return f"P(x<X)={number_text}\n"


def press(accessible):
    """The control's own "Press" action, as a screen reader's user triggers it."""
    actions = accessible.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if "Press" not in names:
        raise AssertionError(f"{accessible.name!r} has no Press action, only {names}")
    actions.doAction(names.index("Press"))


def platform_plugins(pid):
    """The Qt platform plugins loaded into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split()[-1] for line in maps if "/platforms/" in line}


def leak_check_preload():
    """In the sanitized build, the library that keeps Mesa's driver mapped to the
    end (tests/e2e/keep_libraries_loaded.c), preloaded ahead of the sanitizer's
    runtime, which is told to allow that."""
    preload = os.environ.get("KALMUR_LEAK_CHECK_PRELOAD")
    if not preload:
        return {}
    sanitizer_options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                               "verify_asan_link_order=0"]))
    return {"LD_PRELOAD": preload, "ASAN_OPTIONS": sanitizer_options}


class WaylandCalculator:
    def __init__(self):
        leak_options = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"),
                                              "suppressions=" + LEAK_SUPPRESSIONS,
                                              "print_suppressions=0"]))
        self.program = Program(environment_changes={**PROGRAM_ENVIRONMENT,
                                                    "LSAN_OPTIONS": leak_options,
                                                    **leak_check_preload()})
        with self.program.stopped_on_failure():
            self.reader = ScreenReader(self.program.pid)
            self.window = self.reader.main_window()

    def stop(self):
        self.program.stop()

    def on_wayland(self):
        return any(plugin.endswith(WAYLAND_PLUGIN) for plugin in platform_plugins(self.program.pid))

    def wait_for_result(self, expected):
        wait_for_value(self.window.result, expected, "the result label's text")

    def wait_for_box(self, active=False):
        """The one message box on the screen with its OK button; with `active`, once it
        has the keyboard (a compositor with a seat activates it after showing it)."""
        def probe():
            boxes = self.reader.boxes()
            if len(boxes) > 1:
                raise AssertionError(f"more than one message box: {boxes}")
            ready = boxes and boxes[0].ok is not None and (boxes[0].active() or not active)
            return boxes[0] if ready else None
        return wait_until(probe, "a message box with an OK button" + (", active" if active else ""))


class WaylandTest(unittest.TestCase):
    """Starts weston once for the class; each test starts the calculators it needs."""

    keyboard = False

    @classmethod
    def setUpClass(cls):
        cls.desktop = WestonDesktop(keyboard=cls.keyboard).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start_calculator(self):
        calculator = WaylandCalculator()
        self.addCleanup(calculator.stop)
        self.assertTrue(calculator.on_wayland(), "the program did not open its window on Wayland; "
                        f"platform plugins loaded: {platform_plugins(calculator.program.pid)}")
        return calculator
