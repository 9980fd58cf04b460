"""The captions of the two boxes, which follow the executable's file name.

Each box's text, its OK and the line after it: test_calculation, over the entry pairs.
"""

import unittest

from harness import CalculatorTest, result_line
from keyboard_mouse import click
from program import program_copy

ZERO_DIVIDE = "0 による浮動小数点数除算."
MATH_ERROR_NOTICE = "exp: OVERFLOW error"

# (executable's file name, error box caption, math-error notice caption)
EXECUTABLE_NAMES = [
    ("kalmur", "kalmur", "kalmur"),
    ("KALMUR.V2", "Kalmur", "KALMUR.V2"),
]


class FaultBoxes(CalculatorTest):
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
