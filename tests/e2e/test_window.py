"""The window as it first opens: where it stands, what it holds, where the focus is."""

import unittest

import window_manager
from harness import CalculatorTest, entry_text


class FirstShow(CalculatorTest):
    def test_window_stands_at_its_place_with_its_outer_size(self):
        calculator = self.start_calculator()
        _, _, title_bar, _ = window_manager.frame_extents(calculator.x_window)
        self.assertGreater(title_bar, 0, "the window manager drew no title bar")
        # Starting the calculator has waited for the window to stand there.
        self.assertEqual(window_manager.outer_geometry(calculator.x_window),
                         window_manager.OUTER_GEOMETRY)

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
