"""Each entry pair typed, "EXCUTE" clicked with the mouse: its boxes, then its result line."""

import unittest

from entry_pairs import entry_pairs
from harness import CalculatorTest
from keyboard_mouse import click

# Both boxes are captioned with the executable's file name, "kalmur" here:
# the error box through the application title, the math-error notice directly.
CAPTION = "kalmur"
# A pair whose line differs from the one expected next, so that the line is
# seen to arrive rather than read before the click has been handled.
DIFFERENT_LINES = [("2", "1", "P(x<X)=0.393469\n"), ("1", "1", "P(x<X)=0.632121\n")]


class Calculation(CalculatorTest):
    def test_each_entry_pair_shows_its_boxes_then_its_result_line(self):
        calculator = self.start_calculator()
        for pair in entry_pairs():
            with self.subTest(λ=pair.lambda_text, X=pair.x_text, why=pair.why):
                before = calculator.window.result()
                if not pair.box and pair.line + "\n" == before:
                    before = self._show_a_line_other_than(calculator, before)
                self._compute(calculator, pair.lambda_text, pair.x_text)
                if pair.box:
                    box = calculator.reader.wait_for_box()
                    self.assertEqual((box.caption, box.text, box.buttons),
                                     (CAPTION, pair.box, ["OK"]))
                    calculator.dismiss(box)
                # A fault leaves the label as it was.
                calculator.wait_for_result(pair.line + "\n" if pair.line else before)
                self.assertEqual(calculator.reader.boxes(), [])

    def _show_a_line_other_than(self, calculator, line):
        lambda_text, x_text, other = next(p for p in DIFFERENT_LINES if p[2] != line)
        self._compute(calculator, lambda_text, x_text)
        calculator.wait_for_result(other)
        return other

    @staticmethod
    def _compute(calculator, lambda_text, x_text):
        calculator.enter(lambda_text, x_text)
        click(calculator.window.excute)


if __name__ == "__main__":
    unittest.main()
