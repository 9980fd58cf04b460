"""Every way of closing the window ends kalmur.exe with status 0."""

import unittest

from harness import WindowsTest

WAYS_TO_CLOSE = [
    ("EXIT clicked", lambda test, calculator: test.driver.click(calculator.controls.exit)),
    # Tab order: λ box, X box, EXCUTE, EXIT
    ("Enter on the focused EXIT", lambda test, calculator: (
        test.driver.wait_focus(calculator.controls.lambda_box),
        test.press_keys("Tab", "Tab", "Tab"),
        test.driver.wait_focus(calculator.controls.exit),
        test.press_keys("Return"))),
    ("Alt+F4", lambda test, calculator: (test.driver.wait_active(calculator.hwnd),
                                         test.press_keys("alt+F4"))),
    ("WM_CLOSE", lambda test, calculator: test.driver.close(calculator.hwnd)),
]


class Closing(WindowsTest):
    def test_each_way_of_closing_ends_the_process_with_status_0(self):
        for way, close in WAYS_TO_CLOSE:
            with self.subTest(way=way):
                calculator = self.start_calculator()
                close(self, calculator)
                self.assertEqual(calculator.wait_for_exit(), 0, calculator.output())


if __name__ == "__main__":
    unittest.main()
