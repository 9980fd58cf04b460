"""Every way of closing the window ends kalmur.exe with status 0."""

import unittest

from harness import WindowsTest


def click_exit(test, calculator):
    test.driver.click(calculator.controls.exit)


def enter_on_exit(test, calculator):
    """Tab order: λ box, X box, EXCUTE, EXIT."""
    test.driver.wait_focus(calculator.controls.lambda_box)
    test.press_keys("Tab", "Tab", "Tab")
    test.driver.wait_focus(calculator.controls.exit)
    test.press_keys("Return")


def alt_f4(test, calculator):
    test.driver.wait_active(calculator.hwnd)
    test.press_keys("alt+F4")


def wm_close(test, calculator):
    """What the title bar's close button and the system menu's Close send."""
    test.driver.close(calculator.hwnd)


WAYS_TO_CLOSE = [click_exit, enter_on_exit, alt_f4, wm_close]


class Closing(WindowsTest):
    def test_each_way_of_closing_ends_the_process_with_status_0(self):
        for close in WAYS_TO_CLOSE:
            with self.subTest(way=close.__name__):
                calculator = self.start_calculator()
                close(self, calculator)
                self.assertEqual(calculator.wait_for_exit(), 0, calculator.output())


if __name__ == "__main__":
    unittest.main()
