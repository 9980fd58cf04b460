"""Real keys on Wayland: weston as a window on an X server of its own, xdotool typing into it.

The program is a Wayland client of that weston and knows no X display; the
keyboard table holds as on X11: Tab order, Enter on a button presses it,
Enter in an entry box and Escape do nothing, Enter closes an error box.
"""

import subprocess
import unittest

from keyboard_mouse import TOOL_SECONDS, press_keys, type_text
from screen_reader import set_text
from wayland_harness import WaylandTest, result_line
from waiting import wait_until

TAB_ORDER = ["the λ box", "the X box", "EXCUTE", "EXIT"]
ZERO_DIVIDE = "0 による浮動小数点数除算."


def focus_weston():
    """Gives the X keyboard focus to weston's window, which hands it to its focused client."""
    def weston_window():
        found = subprocess.run(["xdotool", "search", "--classname", "^weston"],
                               capture_output=True, text=True, timeout=TOOL_SECONDS)
        return found.stdout.split()
    window = wait_until(weston_window, "weston's window on the X server")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TOOL_SECONDS)


class KeysOnWeston(WaylandTest):
    keyboard = True

    def start_calculator(self):
        calculator = super().start_calculator()
        focus_weston()
        self._wait_for_focus(calculator, "the λ box")
        return calculator

    def test_tab_and_shift_tab_walk_the_controls_in_order(self):
        calculator = self.start_calculator()
        walk = [(key, TAB_ORDER[step % 4]) for key, step in
                [("Tab", 1), ("Tab", 2), ("Tab", 3), ("Tab", 4), ("shift+Tab", 3), ("shift+Tab", 2)]]
        for key, expected in walk:
            press_keys(key)
            self._wait_for_focus(calculator, expected)

    def test_enter_presses_the_focused_button_and_does_nothing_elsewhere(self):
        calculator = self.start_calculator()
        type_text("2")
        press_keys("Return", "Escape", "Tab")
        type_text("1")
        press_keys("Return", "Escape", "Tab")
        self._wait_for_focus(calculator, "EXCUTE")
        self.assertEqual(calculator.window.result(), "", "Enter or Escape in an entry box computed")
        press_keys("Escape", "Return")
        calculator.wait_for_result(result_line("0.393469"))
        self.assertTrue(calculator.program.running(), "Escape closed the program")

    def test_enter_closes_the_error_box_and_then_exit(self):
        calculator = self.start_calculator()
        set_text(calculator.window.x_box, "1")
        press_keys("Tab", "Tab")
        self._wait_for_focus(calculator, "EXCUTE")
        press_keys("Return")
        box = calculator.wait_for_box()
        self.assertEqual(box.text, ZERO_DIVIDE)
        press_keys("Return")
        calculator.reader.wait_for_no_box()
        self._wait_for_focus(calculator, "EXCUTE")
        press_keys("Tab", "Return")
        self.assertEqual(calculator.program.wait_for_exit(), 0, calculator.program.output())

    @staticmethod
    def _wait_for_focus(calculator, expected):
        wait_until(lambda: calculator.window.focus() == expected,
                   f"the focus on {expected} (it is on {calculator.window.focus()})")


if __name__ == "__main__":
    unittest.main()
