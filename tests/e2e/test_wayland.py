"""On a Wayland compositor with no X server at all (weston, headless), worked through AT-SPI.

The program finds the compositor by itself, and everything but the window's
place holds as on X11: the window's outer size, the entries, "EXCUTE", the
result line, the error box and the math-error notice with their OK, and
EXIT with status 0. Its icon comes from the desktop entry it names.
"""

import unittest

import weston_scene
from screen_reader import MAIN_TITLE, set_text
from waiting import wait_for_value
from wayland_harness import OUTER_SIZE, WaylandTest, press, result_line

ZERO_DIVIDE = "0 による浮動小数点数除算."
MATH_ERROR_NOTICE = "exp: OVERFLOW error"

# (λ, X, the number on the result line)
CALCULATIONS = [
    ("2", "1", "0.393469"),
    ("-1", "1", "-1.718282"),
]

# (λ, X, the box's text, the result line after OK: None when the label
# keeps what it showed before)
BOXES = [
    ("", "1", ZERO_DIVIDE, None),
    ("-1", "800", MATH_ERROR_NOTICE, result_line("-INF")),
]


DESKTOP_ENTRY = "org.kalmur.kalmur"


class OnWeston(WaylandTest):
    def test_window_names_its_desktop_entry_and_keeps_its_outer_size(self):
        self.start_calculator()
        # Waits out a resize once the frame is known.
        wait_for_value(lambda: weston_scene.desktop_entry_and_size(MAIN_TITLE),
                       (DESKTOP_ENTRY, OUTER_SIZE), "the window's app id and outer size")

    def test_entries_and_excute_give_the_result_line(self):
        calculator = self.start_calculator()
        for lambda_text, x_text, number in CALCULATIONS:
            with self.subTest(λ=lambda_text, X=x_text):
                self._compute(calculator, lambda_text, x_text)
                calculator.wait_for_result(result_line(number))

    def test_error_box_and_notice_show_and_ok_returns_to_the_window(self):
        calculator = self.start_calculator()
        earlier = result_line("0.393469")
        for lambda_text, x_text, text, result_after in BOXES:
            with self.subTest(λ=lambda_text, X=x_text):
                self._compute(calculator, "2", "1")
                calculator.wait_for_result(earlier)
                self._compute(calculator, lambda_text, x_text)
                box = calculator.wait_for_box()
                self.assertEqual((box.caption, box.text, box.buttons), ("kalmur", text, ["OK"]))
                press(box.ok)
                calculator.reader.wait_for_no_box()
                calculator.wait_for_result(result_after or earlier)

    def test_exit_ends_the_process_with_status_0(self):
        calculator = self.start_calculator()
        press(calculator.window.exit)
        self.assertEqual(calculator.program.wait_for_exit(), 0, calculator.program.output())

    @staticmethod
    def _compute(calculator, lambda_text, x_text):
        set_text(calculator.window.lambda_box, lambda_text)
        set_text(calculator.window.x_box, x_text)
        press(calculator.window.excute)


if __name__ == "__main__":
    unittest.main()
