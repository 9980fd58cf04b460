"""What a blind person hears: a calculation, a repeat, the math-error notice and the error box, spoken by Orca.

Each step is done with real keys; then the test waits for what must be said
(and for an edited box to show its new text), then for Orca to have handled
all that the step caused, and checks the utterances of that step. The
transcript of every step is printed, so a run shows what Orca said.
"""

import os
import sys
import tempfile
import unittest
from unittest import mock

from desktop import Desktop
from harness import Calculator, entry_text
from keyboard_mouse import press_keys, type_text
from orca_session import Orca
from screen_reader import focused
from waiting import WaitTimeout, wait_until

OK = "P(x<X)=0.393469"
MINUS_INFINITY = "P(x<X)=-INF"
NOTICE = "exp: OVERFLOW error"
ZERO_DIVIDE = "0 による浮動小数点数除算"

# Orca's names of the two roles it says here, by the session's language.
ROLE_NAMES = {
    "en": {"text": "text", "button": "push button"},
    "ja": {"text": "テキスト", "button": "プッシュボタン"},
}

# What the person does (a key pressed, or text typed), what Orca must say in
# that step (with {text} and {button} in the session's language), the
# result line it must say exactly once, last (no result line otherwise),
# and, for a step that edits a box, the box's text after it.
SCENARIO = [
    ("the window opens", None, ["KALMUR", "λ= {text}"], None),
    ("type 2", ("type", "2"), [], None, "2"),
    ("Tab into the empty X box", ("key", "Tab"), ["X= {text}"], None),
    ("type 1", ("type", "1"), [], None, "1"),
    ("Tab to EXCUTE", ("key", "Tab"), ["EXCUTE {button}"], None),
    ("Enter on EXCUTE", ("key", "Return"), [], OK),
    ("Enter on EXCUTE again", ("key", "Return"), [], OK),
    ("Shift+Tab back to the X box", ("key", "shift+Tab"), ["X= {text}"], None),
    ("Shift+Tab back to the λ box", ("key", "shift+Tab"), ["λ= {text}"], None),
    ("type -1 over 2", ("type", "-1"), [], None, "-1"),
    ("Tab to the X box", ("key", "Tab"), ["X= {text}"], None),
    ("type 1000 over 1", ("type", "1000"), [], None, "1000"),
    ("Tab to EXCUTE", ("key", "Tab"), ["EXCUTE {button}"], None),
    ("Enter on EXCUTE: the math-error notice", ("key", "Return"), [NOTICE, "OK {button}"], None),
    ("Enter on OK", ("key", "Return"), ["EXCUTE {button}"], MINUS_INFINITY),
    ("Shift+Tab back to the X box", ("key", "shift+Tab"), ["X= {text}"], None),
    ("Shift+Tab back to the λ box", ("key", "shift+Tab"), ["λ= {text}"], None),
    ("BackSpace empties it", ("key", "BackSpace"), [], None, ""),
    ("Tab to the X box", ("key", "Tab"), ["X= {text}"], None),
    ("Tab to EXCUTE", ("key", "Tab"), ["EXCUTE {button}"], None),
    ("Enter on EXCUTE: the error box", ("key", "Return"), [ZERO_DIVIDE, "OK {button}"], None),
    ("Enter on OK", ("key", "Return"), ["EXCUTE {button}"], None),
]
RESULT_LINES = (OK, MINUS_INFINITY)


def act(action):
    if action is None:
        return
    kind, *what = action
    if kind == "type":
        type_text(*what)
    else:
        press_keys(*what)


def wait_for_focused_box_text(calculator, text):
    """The program has handled the keys that edit a box once the box shows their text.

    Orca sees each key before the program does; the program's events about
    the edit reach Orca before the answer to this question reaches the test,
    so before any key the test presses next.
    """
    boxes = (calculator.window.lambda_box, calculator.window.x_box)
    wait_until(lambda: any(focused(box) and entry_text(box) == text for box in boxes),
               f"the focused box to hold {text!r}")


class Spoken(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def run_scenario(self, language):
        roles = ROLE_NAMES[language]
        directory = tempfile.mkdtemp(prefix="kalmur-orca-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        with mock.patch.dict(os.environ, LANGUAGE=language), Orca(directory) as orca:
            mark = orca.mark()
            calculator = Calculator()
            self.addCleanup(calculator.stop)
            print(file=sys.stderr)
            for step, action, must_say, result, *box_text in SCENARIO:
                must_say = [fragment.format(**roles) for fragment in must_say]
                act(action)
                missing = self.wait_for_speech(orca, mark, must_say + ([result] if result else []))
                if box_text:
                    wait_for_focused_box_text(calculator, *box_text)
                transcript, mark = orca.catch_up(mark)
                print(f"  {step}: {' | '.join(transcript)}", file=sys.stderr)
                with self.subTest(step=step, language=language):
                    self.assertFalse(missing, f"not said: {missing}; said: {transcript}")
                    self.assert_result_said_once_last(transcript, result)
                    self.assert_nothing_said_twice(transcript)

    @staticmethod
    def wait_for_speech(orca, mark, must_say):
        """What of must_say Orca has not said in time."""
        try:
            orca.wait_for_speech(mark, *must_say)
            return []
        except WaitTimeout:
            spoken = orca.spoken_since(mark)
            return [f for f in must_say if not any(f in line for line in spoken)]

    def assert_result_said_once_last(self, transcript, result):
        """Nothing said after the news would cut it short."""
        spoken = [u for u in transcript if not u.startswith("[")]
        for line in RESULT_LINES:
            times = sum(line in utterance for utterance in spoken)
            self.assertEqual(times, int(line == result), f"{line!r} in {transcript}")
        if result:
            self.assertIn(result, spoken[-1], f"said after the result: {transcript}")

    def assert_nothing_said_twice(self, transcript):
        spoken = [u for u in transcript if not u.startswith("[")]  # keys may repeat
        repeated = {u for u in spoken if spoken.count(u) > 1}
        self.assertFalse(repeated, f"said more than once: {transcript}")

    def test_english_session(self):
        self.run_scenario("en")

    def test_japanese_session(self):
        self.run_scenario("ja")


if __name__ == "__main__":
    unittest.main()
