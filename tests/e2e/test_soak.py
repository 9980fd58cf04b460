"""A thousand clicks of "EXCUTE", results and dismissed fault boxes mixed: memory stays flat."""

import sys
import time
import unittest

import keyboard_mouse
import screen_reader
from harness import CalculatorTest, result_line

CLICKS = 1000
WARM_UP_CLICKS = 100
GROWTH_LIMIT_KIB = 1024

# One round of ten clicks: every result differs from the one before it, so
# each click is seen to have been handled. (λ, X, box text or None, label after)
FIRST, SECOND = result_line("0.393469"), result_line("0.632121")
ROUND = [("2", "1", None, FIRST), ("1", "1", None, SECOND)] * 4 + [
    ("0", "1", "0 による浮動小数点数除算.", SECOND),    # the label keeps its text
    ("-1", "800", "exp: OVERFLOW error", result_line("-INF")),
]


class Soak(CalculatorTest):
    def test_resident_memory_stays_flat_over_a_thousand_clicks(self):
        calculator = self.start_calculator()
        window = calculator.window
        excute = screen_reader.center(window.excute)
        entries = ["", ""]
        started = time.monotonic()
        for click in range(1, CLICKS + 1):
            lambda_text, x_text, box_text, label_after = ROUND[(click - 1) % len(ROUND)]
            # Entries are filled through the screen reader: fast, and typing is tested elsewhere.
            for index, (entry, text) in enumerate(((window.lambda_box, lambda_text),
                                                   (window.x_box, x_text))):
                if entries[index] != text:
                    screen_reader.set_text(entry, text)
                    entries[index] = text
            keyboard_mouse.click_at(*excute)
            if box_text is not None:
                box = calculator.reader.wait_for_box()
                self.assertEqual((box.caption, box.text), ("kalmur", box_text), f"click {click}")
                calculator.dismiss(box)
            calculator.wait_for_result(label_after)
            if click == WARM_UP_CLICKS:
                after_warm_up = calculator.program.resident_kib()
        at_end = calculator.program.resident_kib()
        print(f"\nsoak: {CLICKS} clicks in {time.monotonic() - started:.1f} s; resident "
              f"{after_warm_up} KiB after {WARM_UP_CLICKS}, {at_end} KiB at the end",
              file=sys.stderr)
        self.assertLessEqual(at_end - after_warm_up, GROWTH_LIMIT_KIB,
                             f"resident memory grew from {after_warm_up} KiB after "
                             f"{WARM_UP_CLICKS} clicks to {at_end} KiB after {CLICKS}")


if __name__ == "__main__":
    unittest.main()
