"""The window as it first opens: where it stands, what it holds, where the focus is."""

import unittest

import window_manager
from harness import CalculatorTest, entry_text
from waiting import wait_for_value

# Outer place and size, the frame drawn by the window manager included.
OUTER_GEOMETRY = (470, 226, 357, 252)


class FirstShow(CalculatorTest):
    def test_window_stands_at_its_place_with_its_outer_size(self):
        calculator = self.start_calculator()
        _, _, title_bar, _ = window_manager.frame_extents(calculator.x_window)
        self.assertGreater(title_bar, 0, "the window manager drew no title bar")
        # Waits out a move while the frame is being put around the window.
        wait_for_value(lambda: window_manager.outer_geometry(calculator.x_window),
                       OUTER_GEOMETRY, "the window's outer (x, y, width, height)", timeout=5.0)

    def test_focus_is_in_the_lambda_box_and_everything_is_empty(self):
        calculator = self.start_calculator()
        window = calculator.window
        calculator.wait_for_focus("the λ box")
        self.assertTrue(window.active(), "the window is not the active one")
        self.assertEqual((entry_text(window.lambda_box), entry_text(window.x_box)), ("", ""))
        self.assertEqual(window.result(), "")

    def test_entry_boxes_are_named_by_their_captions(self):
        window = self.start_calculator().window
        self.assertEqual((window.lambda_box.name, window.x_box.name), ("λ=", "X="))


if __name__ == "__main__":
    unittest.main()
