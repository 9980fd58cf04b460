"""A start where the window system refuses the main window: one error box says so, and OK ends
the program with status 1, never with an abort.

The program under test is kalmur's start linked with a window system that refuses every
top-level window (tests/support/qt/refused_window.cpp) and a plain main window, which asks for
its window again to own the box (tests/support/plain_main_window.cpp).
"""

import unittest

from harness import CalculatorTest
from keyboard_mouse import click
from program import Program, program_copy
from screen_reader import ScreenReader

REFUSAL = "OS 機能呼び出しの失敗."


class RefusedWindow(CalculatorTest):
    def test_one_box_says_so_and_ok_ends_the_program_with_status_1(self):
        program = Program(program_copy("kalmur"))
        self.addCleanup(program.stop, 1)
        with program.stopped_on_failure():
            box = ScreenReader(program.pid).wait_for_box()
            self.assertEqual((box.caption, box.text, box.buttons), ("kalmur", REFUSAL, ["OK"]))
            click(box.ok)
            self.assertEqual(program.wait_for_exit(), 1)


if __name__ == "__main__":
    unittest.main()
