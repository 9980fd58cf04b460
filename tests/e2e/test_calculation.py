"""λ and X typed, "EXCUTE" clicked with the mouse, the result line read back."""

import unittest

from harness import CalculatorTest, result_line
from keyboard_mouse import click

# (λ typed, X typed, the number on the result line)
TYPED_ENTRIES = [
    ("2", "1", "0.393469"),
    ("", "", "0.000000"),      # empty boxes read as 0, and X = 0 gives 0
    ("-1", "1", "-1.718282"),  # a negative mean is not refused
    ("1", "+INF", "1.000000"),
    # the longest result line: 55 characters
    ("-1", "136", "-1.158909542413885397000000000000000000000e+59"),
]


class Calculation(CalculatorTest):
    def test_typed_entries_give_the_result_line(self):
        calculator = self.start_calculator()
        for lambda_text, x_text, number in TYPED_ENTRIES:
            with self.subTest(λ=lambda_text, X=x_text):
                calculator.enter(lambda_text, x_text)
                click(calculator.window.excute)
                calculator.wait_for_result(result_line(number))


if __name__ == "__main__":
    unittest.main()
