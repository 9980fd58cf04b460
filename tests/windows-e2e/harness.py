"""What every case shares: a Wine desktop per test class, and kalmur.exe started per test.

The runner (run_cases.py) hands over the paths: KALMUR_EXE (the program),
KALMUR_WINDOW_DRIVER (window_driver.exe) and KALMUR_WINEPREFIX.
"""

import os
import unittest

import keys
from calculator import Calculator
from window_driver import WindowDriver
from wine_desktop import WineDesktop


def result_line(number_text):
    """The result label's text: the result line with its closing line feed."""
    return f"P(x<X)={number_text}\n"


def path_from_environment(name):
    path = os.environ.get(name, "")
    if not os.path.exists(path):
        raise RuntimeError(f"{name} names nothing: {path!r} (run the cases through run_cases.py)")
    return path


class WindowsTest(unittest.TestCase):
    """Starts the Wine desktop once for the class; each test starts the programs it needs."""

    @classmethod
    def setUpClass(cls):
        cls.program = path_from_environment("KALMUR_EXE")
        driver = path_from_environment("KALMUR_WINDOW_DRIVER")
        cls.desktop = WineDesktop(os.environ["KALMUR_WINEPREFIX"], driver).__enter__()
        cls.driver = WindowDriver(cls.desktop, driver)

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start_calculator(self, executable=None):
        calculator = Calculator(self.desktop, self.driver, executable or self.program)
        self.addCleanup(calculator.stop)
        return calculator

    def type_text(self, text):
        keys.type_text(self.desktop.environment, text)

    def press_keys(self, *chords):
        keys.press_keys(self.desktop.environment, *chords)
