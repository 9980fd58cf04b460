"""The keyboard alone: tab order, Enter on a button, Enter and Escape that do nothing."""

import unittest

from harness import CalculatorTest, entry_text, result_line
from keyboard_mouse import press_keys, type_text

TAB_ORDER = ["the λ box", "the X box", "EXCUTE", "EXIT"]

# Each key in turn from the start (focus in the λ box), and where the focus is after it.
FOCUS_WALK = [
    ("Tab", "the X box"),
    ("Tab", "EXCUTE"),
    ("Tab", "EXIT"),
    ("Tab", "the λ box"),        # wraps forward
    ("shift+Tab", "EXIT"),       # wraps backward
    ("shift+Tab", "EXCUTE"),
    ("shift+Tab", "the X box"),
    ("shift+Tab", "the λ box"),
]

# Keys that must neither compute nor close, pressed where the focus is.
INERT_KEYS = [
    ("Return", "the λ box"),
    ("KP_Enter", "the X box"),
    ("Return", "the X box"),
    ("Escape", "the λ box"),
    ("Escape", "EXCUTE"),
    ("Escape", "EXIT"),
]


class Keyboard(CalculatorTest):
    def test_tab_and_shift_tab_walk_the_controls_in_order(self):
        calculator = self.start_calculator()
        calculator.wait_for_focus("the λ box")
        for key, expected in FOCUS_WALK:
            press_keys(key)
            calculator.wait_for_focus(expected)

    def test_enter_on_the_focused_excute_button_computes(self):
        calculator = self.start_calculator()
        calculator.wait_for_focus("the λ box")
        type_text("2")
        press_keys("Tab")
        type_text("1")
        press_keys("Tab")
        calculator.wait_for_focus("EXCUTE")
        press_keys("Return")
        calculator.wait_for_result(result_line("0.393469"))

    def test_enter_in_an_entry_box_and_escape_anywhere_do_nothing(self):
        calculator = self.start_calculator()
        window = calculator.window
        calculator.wait_for_focus("the λ box")
        type_text("2")
        press_keys("Tab")
        type_text("1")
        focus = "the X box"
        for key, place in INERT_KEYS:
            with self.subTest(key=key, focus=place):
                while focus != place:
                    focus = self._tab(calculator, focus)
                press_keys(key)
                # Keys are handled in order: once the Tab after it has moved the
                # focus, the key under test has had whatever effect it has.
                focus = self._tab(calculator, focus)
                self.assertTrue(calculator.program.running(), f"{key} closed the program")
                self.assertEqual(window.result(), "", f"{key} computed a result")
                self.assertEqual((entry_text(window.lambda_box), entry_text(window.x_box)),
                                 ("2", "1"))

    @staticmethod
    def _tab(calculator, focus):
        """Presses Tab and waits for the focus to reach the next control; returns it."""
        press_keys("Tab")
        focus = TAB_ORDER[(TAB_ORDER.index(focus) + 1) % len(TAB_ORDER)]
        calculator.wait_for_focus(focus)
        return focus


if __name__ == "__main__":
    unittest.main()
