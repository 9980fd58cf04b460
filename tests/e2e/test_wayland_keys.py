"""Real keys and clicks on Wayland: weston as a window on an X server of its own, xdotool working it.

The program is a Wayland client of that weston and knows no X display; the
keyboard table holds as on X11: Tab order, Enter on a button presses it,
Enter in an entry box and Escape do nothing, Enter closes an error box; a
right-click on the result line copies it to the clipboard, and the close
button of the title bar ends the program with status 0.
"""

import subprocess
import unittest

import weston_scene
from keyboard_mouse import TOOL_SECONDS, press_keys, type_text, xdotool
from screen_reader import MAIN_TITLE, set_text
from wayland_desktop import weston_window
from wayland_harness import OUTER_SIZE, WaylandTest, press, result_line
from waiting import wait_for_value, wait_until

# Each key in turn from the start (focus in the λ box), and where the focus is after it.
FOCUS_WALK = [
    ("Tab", "the X box"),
    ("Tab", "EXCUTE"),
    ("Tab", "EXIT"),
    ("Tab", "the λ box"),   # wraps forward
    ("shift+Tab", "EXIT"),  # wraps backward
    ("shift+Tab", "EXCUTE"),
]
ZERO_DIVIDE = "0 による浮動小数点数除算."


def click_on_output(x, y, button):
    """A click at a point of weston's output.

    weston's X11 backend moves its pointer by the distance X reports from
    the last place it saw, and its idea of that place can differ from the X
    pointer's (at its start it may sit at the output's corner while the X
    pointer stands in the middle). Coming in from outside its window, the
    pointer enters it at the point itself, which weston takes as it is.
    """
    geometry = dict(line.split("=") for line in
                    xdotool("getwindowgeometry", "--shell", weston_window()).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    outside = (left + int(geometry["WIDTH"]), top + int(geometry["HEIGHT"]))
    xdotool("mousemove", *map(str, outside), "mousemove", str(left + x), str(top + y),
            "click", str(button))


def right_click(accessible):
    """A right click in the middle of a control of the window titled KALMUR."""
    window_x, window_y = weston_scene.content_origin(MAIN_TITLE)
    x, y = weston_scene.center_in_window(accessible)
    click_on_output(window_x + x, window_y + y, 3)


def clipboard_text():
    """What the compositor's clipboard holds as text.

    weston offers no clipboard protocol for tools, so wl-paste maps a
    surface of its own to be given the keyboard, taking it from the window
    that has it.
    """
    pasted = subprocess.run(["wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8"],
                            capture_output=True, text=True, timeout=TOOL_SECONDS)
    return pasted.stdout if pasted.returncode == 0 else None


class KeysOnWeston(WaylandTest):
    keyboard = True

    def start_calculator(self):
        calculator = super().start_calculator()
        # weston has had the X keyboard focus from its start (WestonDesktop) and
        # gives the keyboard to the window as it maps it.
        self._wait_for_focus(calculator, "the λ box")
        return calculator

    def test_tab_and_shift_tab_walk_the_controls_in_order(self):
        calculator = self.start_calculator()
        for key, expected in FOCUS_WALK:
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
        box = calculator.wait_for_box(active=True)
        self.assertEqual(box.text, ZERO_DIVIDE)
        press_keys("Return")
        calculator.reader.wait_for_no_box()
        self._wait_for_focus(calculator, "EXCUTE")
        press_keys("Tab", "Return")
        self.assertEqual(calculator.program.wait_for_exit(), 0, calculator.program.output())

    def test_right_click_on_the_result_line_copies_it(self):
        calculator = self.start_calculator()
        window = calculator.window
        set_text(window.lambda_box, "2")
        set_text(window.x_box, "1")
        press(window.excute)
        calculator.wait_for_result(result_line("0.393469"))
        right_click(window.result_label)
        # AT-SPI does not show the menu here; weston does.
        wait_until(lambda: weston_scene.popup_shown(calculator.program.pid), "the menu")
        press_keys("Down", "Return")
        # Until the menu has taken the keys, reading the clipboard would take the keyboard from it.
        wait_until(lambda: not weston_scene.popup_shown(calculator.program.pid), "the menu to close")
        wait_for_value(clipboard_text, "P(x<X)=0.393469", "the clipboard's text")

    def test_the_title_bars_close_button_ends_the_process_with_status_0(self):
        calculator = self.start_calculator()
        set_text(calculator.window.lambda_box, "2")  # nothing is asked before closing
        # The frame's corner stands where it will stay once the window has its final size.
        wait_until(lambda: weston_scene.desktop_entry_and_size(MAIN_TITLE)[1] == OUTER_SIZE,
                   "the window's final size")
        click_on_output(*weston_scene.close_button(MAIN_TITLE), 1)
        self.assertEqual(calculator.program.wait_for_exit(), 0, calculator.program.output())

    @staticmethod
    def _wait_for_focus(calculator, expected):
        wait_for_value(calculator.window.focus, expected, "the control with the focus")


if __name__ == "__main__":
    unittest.main()
