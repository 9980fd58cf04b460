"""What every case shares: a desktop per test class, and a calculator started per test."""

import unittest

import keyboard_mouse
import window_manager
from desktop import Desktop
from program import Program
from screen_reader import MAIN_TITLE, ScreenReader, focused
from waiting import wait_for_value, wait_until


def result_line(number_text):
    """The result label's text as the program exposes it: the line with its closing line feed."""
    return f"P(x<X)={number_text}\n"


class Calculator:
    """One run of the program, with the hands and eyes of the person using it."""

    def __init__(self, executable=None, start_timeout=15.0):
        """start_timeout: seconds for each step of the start, from the process to its window."""
        self.program = Program(executable)
        with self.program.stopped_on_failure():
            self.reader = ScreenReader(self.program.pid, start_timeout)
            self.window = self.reader.main_window(start_timeout)
            self.x_window = window_manager.client_window(self.program.pid, MAIN_TITLE,
                                                         start_timeout)
            window_manager.wait_until_placed(self.x_window, start_timeout)

    def stop(self):
        self.program.stop()

    def fill(self, box, text):
        """Clicks into the box, clears it and types the text, as a person does.

        Keys go to the window with the X focus, which the window manager
        moves there on the click, at its own pace: a window just mapped, or
        back from a message box, may get it after the first keys were sent.
        The keys wait for the box to have the focus, which it has only once
        its window is active.
        """
        keyboard_mouse.click(box)
        wait_until(lambda: focused(box), "the entry box clicked into to have the focus")
        keyboard_mouse.press_keys("ctrl+a", "BackSpace")
        if text:
            keyboard_mouse.type_text(text)
        wait_for_value(lambda: entry_text(box), text, "the entry box's text")

    def enter(self, lambda_text, x_text):
        self.fill(self.window.lambda_box, lambda_text)
        self.fill(self.window.x_box, x_text)

    def wait_for_result(self, expected, timeout=10.0):
        wait_for_value(self.window.result, expected, "the result label's text", timeout)

    def wait_for_focus(self, expected, timeout=10.0):
        wait_for_value(self.window.focus, expected, "the control with the focus", timeout)

    def dismiss(self, box, timeout=10.0):
        """Clicks the box's OK and waits until the window manager has given the window back.

        The box is gone for the program at once, but its frame stays on the
        screen until the window manager has dealt with the box going, and a
        click on that spot meanwhile lands on the frame and is lost. The
        window manager activates the window only after it has taken the
        frame away.
        """
        keyboard_mouse.click(box.ok)
        self.reader.wait_for_no_box(timeout)
        wait_for_value(self.window.active, True, "the window being active after OK", timeout)


def entry_text(box):
    return box.queryText().getText(0, -1)


class CalculatorTest(unittest.TestCase):
    """Starts the desktop once for the class; each test starts the calculators it needs."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start_calculator(self, executable=None, **options):
        calculator = Calculator(executable, **options)
        self.addCleanup(calculator.stop)
        return calculator
