"""A calculation typed as a person types it, and the two message boxes seen from outside."""

import unittest

from harness import WindowsTest, result_line

ZERO_DIVIDE = "0 による浮動小数点数除算."
MATH_ERROR_NOTICE = "exp: OVERFLOW error"
EARLIER = ("2", "1", result_line("0.393469"))


class Commands(WindowsTest):
    def test_typed_calculation_shows_the_result_line(self):
        controls = self.start_calculator().controls
        self.driver.wait_focus(controls.lambda_box)
        self.type_text("2")
        self.press_keys("Tab")
        self.type_text("1")
        self.press_keys("Tab")
        self.driver.wait_focus(controls.excute)
        self.press_keys("Return")
        self.driver.wait_text(controls.result, result_line("0.393469"))

    def test_error_box_over_a_disabled_window_and_the_label_kept(self):
        calculator = self.start_calculator()
        self._compute(calculator, *EARLIER[:2])
        self.driver.wait_text(calculator.controls.result, EARLIER[2])
        box = self._compute_into_box(calculator, "", "1")
        self.assertEqual((box["caption"], box["text"], box["buttons"], box["icon"]),
                         ("kalmur", ZERO_DIVIDE, ["OK"], True))
        self.assertNotEqual(box["owner"], 0, "the error box has no owner")
        self.assertFalse(box["owner_enabled"], "the error box's owner takes input")
        self.assertFalse(self.driver.window(calculator.hwnd)["enabled"],
                         "the main window takes input while the error box is shown")
        self._dismiss_with_enter(box)
        self.assertEqual(self.driver.text(calculator.controls.result), EARLIER[2])
        self.assertTrue(self.driver.window(calculator.hwnd)["enabled"])

    def test_overflow_notice_then_minus_infinity(self):
        calculator = self.start_calculator()
        box = self._compute_into_box(calculator, "-1", "800")
        self.assertEqual((box["caption"], box["text"], box["buttons"], box["owner"]),
                         ("kalmur.exe", MATH_ERROR_NOTICE, ["OK"], 0))
        self.assertFalse(self.driver.window(calculator.hwnd)["enabled"],
                         "the main window takes input while the notice is shown")
        self._dismiss_with_enter(box)
        self.driver.wait_text(calculator.controls.result, result_line("-INF"))

    def _compute(self, calculator, lambda_text, x_text):
        controls = calculator.controls
        self.driver.call(("set-text", controls.lambda_box, lambda_text),
                         ("set-text", controls.x_box, x_text),
                         ("click", controls.excute))

    def _compute_into_box(self, calculator, lambda_text, x_text):
        self._compute(calculator, lambda_text, x_text)
        return self.driver.wait_box()

    def _dismiss_with_enter(self, box):
        """Enter on the box's OK, once the box is the active window (it holds the keyboard)."""
        self.driver.wait_active(box["hwnd"])
        self.press_keys("Return")
        self.driver.wait_no_box()


if __name__ == "__main__":
    unittest.main()
