"""Every way a person closes the window ends the process with status 0."""

import unittest

import window_manager
from harness import CalculatorTest
from keyboard_mouse import click, press_keys

WAYS_TO_CLOSE = [
    ("EXIT clicked", lambda calculator: click(calculator.window.exit)),
    ("the window manager's close", lambda calculator: window_manager.request_close(
        calculator.x_window)),
    ("Alt+F4", lambda calculator: press_keys("alt+F4")),
    # the focus is in the X box after typing: two Tabs reach EXIT
    ("Enter on the focused EXIT", lambda calculator: press_keys("Tab", "Tab", "Return")),
]


class Closing(CalculatorTest):
    def test_each_way_of_closing_ends_the_process_with_status_0(self):
        for way, close in WAYS_TO_CLOSE:
            with self.subTest(way=way):
                calculator = self.start_calculator()
                calculator.enter("2", "1")  # entries hold text: nothing is asked before closing
                close(calculator)
                self.assertEqual(calculator.program.wait_for_exit(), 0,
                                 calculator.program.output())


if __name__ == "__main__":
    unittest.main()
