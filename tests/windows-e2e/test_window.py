"""The window as it first opens: where it stands and where the focus is."""

import unittest

from harness import WindowsTest

# Outer place and size, Wine's own frame and caption included.
OUTER_RECT = [470, 226, 357, 252]


class FirstShow(WindowsTest):
    def test_window_opens_at_its_place_with_the_focus_in_the_lambda_box(self):
        calculator = self.start_calculator()
        window = self.driver.window(calculator.hwnd)
        self.assertEqual(window["rect"], OUTER_RECT)
        self.assertFalse(window["minimized"] or window["maximized"])
        controls = calculator.controls
        self.driver.wait_focus(controls.lambda_box)
        texts = [self.driver.text(hwnd) for hwnd in (controls.lambda_box, controls.x_box,
                                                     controls.result)]
        self.assertEqual(texts, ["", "", ""])


if __name__ == "__main__":
    unittest.main()
