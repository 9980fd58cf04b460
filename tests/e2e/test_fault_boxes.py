"""Faults reported in message boxes: caption, text, one OK, and what the window shows after."""

import unittest

from harness import CalculatorTest, result_line
from keyboard_mouse import click
from program import program_copy
from waiting import wait_for_value

ZERO_DIVIDE = "0 による浮動小数点数除算."
INVALID_OPERATION = "不正な浮動小数点数演算命令."
OVERFLOW = "浮動小数点数のオーバーフロー."
MATH_ERROR_NOTICE = "exp: OVERFLOW error"

# (λ typed, X typed, the box's text, the result line after OK: None when the
# label keeps what it showed before). The error box's caption is the
# application title; the math-error notice's is the executable's file name.
# Running as "kalmur" both read "kalmur".
FAULTS = [
    ("", "1", ZERO_DIVIDE, None),
    ("0", "1", ZERO_DIVIDE, None),
    ("1", "+NAN", INVALID_OPERATION, None),
    ("1e-300", "1e300", OVERFLOW, None),
    ("-1", "800", MATH_ERROR_NOTICE, result_line("-INF")),
]

EARLIER = ("2", "1", result_line("0.393469"))

# (executable's file name, error box caption, math-error notice caption)
EXECUTABLE_NAMES = [
    ("kalmur", "kalmur", "kalmur"),
    ("KALMUR.V2", "Kalmur", "KALMUR.V2"),
]


class FaultBoxes(CalculatorTest):
    def test_each_fault_shows_one_box_and_ok_returns_to_the_window(self):
        calculator = self.start_calculator()
        for lambda_text, x_text, text, result_after in FAULTS:
            with self.subTest(λ=lambda_text, X=x_text):
                self._compute(calculator, *EARLIER[:2])
                calculator.wait_for_result(EARLIER[2])
                box = self._compute_into_box(calculator, lambda_text, x_text)
                self.assertEqual((box.caption, box.text, box.buttons), ("kalmur", text, ["OK"]))
                calculator.dismiss(box)
                calculator.wait_for_result(result_after or EARLIER[2])
                wait_for_value(calculator.window.active, True, "the window being active after OK")

    def test_captions_follow_the_executable_file_name(self):
        for file_name, title, notice_caption in EXECUTABLE_NAMES:
            with self.subTest(executable=file_name):
                calculator = self.start_calculator(program_copy(file_name))
                box = self._compute_into_box(calculator, "", "1")
                self.assertEqual((box.caption, box.text), (title, ZERO_DIVIDE))
                calculator.dismiss(box)
                box = self._compute_into_box(calculator, "-1", "800")
                self.assertEqual((box.caption, box.text), (notice_caption, MATH_ERROR_NOTICE))
                calculator.dismiss(box)
                calculator.wait_for_result(result_line("-INF"))
                calculator.stop()

    @staticmethod
    def _compute(calculator, lambda_text, x_text):
        calculator.enter(lambda_text, x_text)
        click(calculator.window.excute)

    def _compute_into_box(self, calculator, lambda_text, x_text):
        self._compute(calculator, lambda_text, x_text)
        return calculator.reader.wait_for_box()


if __name__ == "__main__":
    unittest.main()
