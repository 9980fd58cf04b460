"""One short pass through the window: a result, the error box, EXIT.

For a build run through a runner (supervisor.py --runner), such as the arm64
package's program under qemu-user, where everything is slower: every wait
is for an event and has a generous limit, so a slow start never reads as a
fault.
"""

import unittest

from harness import CalculatorTest, result_line
from keyboard_mouse import click
from test_fault_boxes import ZERO_DIVIDE

START_SECONDS = 120.0
STEP_SECONDS = 60.0


class Smoke(CalculatorTest):
    def test_a_result_then_the_error_box_then_exit_with_status_0(self):
        calculator = self.start_calculator(start_timeout=START_SECONDS)
        with calculator.program.stopped_on_failure():
            calculator.enter("2", "1")
            click(calculator.window.excute)
            calculator.wait_for_result(result_line("0.393469"), STEP_SECONDS)

            calculator.enter("", "1")
            click(calculator.window.excute)
            box = calculator.reader.wait_for_box(STEP_SECONDS)
            self.assertEqual((box.caption, box.text, box.buttons), ("kalmur", ZERO_DIVIDE, ["OK"]))
            calculator.dismiss(box, STEP_SECONDS)
            calculator.wait_for_result(result_line("0.393469"), STEP_SECONDS)

            click(calculator.window.exit)
            self.assertEqual(calculator.program.wait_for_exit(STEP_SECONDS), 0)


if __name__ == "__main__":
    unittest.main()
