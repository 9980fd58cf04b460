"""What a blind person hears: a calculation, a repeat, the math-error notice and the error box, spoken by Orca.

Each step is done with real keys; then the test waits for what must be said
and for Orca to go quiet, and checks the utterances of that step. The
transcript of every step is printed, so a run shows what Orca said.
"""

import os
import sys
import tempfile
import unittest
from unittest import mock

from desktop import Desktop
from harness import Calculator
from keyboard_mouse import press_keys, type_text
from orca_session import Orca
from waiting import WaitTimeout

OK = "P(x<X)=0.393469"
MINUS_INFINITY = "P(x<X)=-INF"
NOTICE = "exp: OVERFLOW error"
ZERO_DIVIDE = "0 による浮動小数点数除算"

# What the person does (keys pressed, or text typed), what Orca must say in
# that step, and the result lines it must say exactly once (and no other).
SCENARIO = [
    ("the window opens", None, ["KALMUR", "λ="], []),
    ("type 2", ("type", "2"), [], []),
    ("Tab into the empty X box", ("key", "Tab"), ["X="], []),
    ("type 1", ("type", "1"), [], []),
    ("Tab to EXCUTE", ("key", "Tab"), ["EXCUTE"], []),
    ("Enter on EXCUTE", ("key", "Return"), [OK], [OK]),
    ("Enter on EXCUTE again", ("key", "Return"), [OK], [OK]),
    ("Shift+Tab back to the X box", ("key", "shift+Tab"), ["X="], []),
    ("Shift+Tab back to the λ box", ("key", "shift+Tab"), ["λ="], []),
    ("type -1 over 2", ("type", "-1"), [], []),
    ("Tab to the X box", ("key", "Tab"), ["X="], []),
    ("type 1000 over 1", ("type", "1000"), [], []),
    ("Tab to EXCUTE", ("key", "Tab"), ["EXCUTE"], []),
    ("Enter on EXCUTE: the math-error notice", ("key", "Return"), [NOTICE, "OK"], []),
    ("Enter on OK", ("key", "Return"), [MINUS_INFINITY], [MINUS_INFINITY]),
    ("Shift+Tab twice to the λ box, empty it", ("key", "shift+Tab", "shift+Tab", "BackSpace"),
     ["λ="], []),
    ("Tab twice to EXCUTE", ("key", "Tab", "Tab"), ["EXCUTE"], []),
    ("Enter on EXCUTE: the error box", ("key", "Return"), [ZERO_DIVIDE, "OK"], []),
    ("Enter on OK", ("key", "Return"), ["EXCUTE"], []),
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


class Spoken(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def run_scenario(self, language):
        directory = tempfile.mkdtemp(prefix="kalmur-orca-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        with mock.patch.dict(os.environ, language), Orca(directory) as orca:
            mark = orca.mark()
            calculator = Calculator()
            self.addCleanup(calculator.stop)
            print(file=sys.stderr)
            for step, action, must_say, once in SCENARIO:
                act(action)
                missing = self.wait_for_speech(orca, mark, must_say)
                orca.wait_until_quiet()
                transcript = orca.spoken_and_keys_since(mark)
                mark = orca.mark()
                print(f"  {step}: {' | '.join(transcript)}", file=sys.stderr)
                with self.subTest(step=step, language=language):
                    self.assertFalse(missing, f"not said: {missing}; said: {transcript}")
                    self.assert_said_once_at_most(transcript, once)

    @staticmethod
    def wait_for_speech(orca, mark, must_say):
        """What of must_say Orca has not said in time."""
        try:
            orca.wait_for_speech(mark, *must_say)
            return []
        except WaitTimeout:
            spoken = orca.spoken_since(mark)
            return [f for f in must_say if not any(f in line for line in spoken)]

    def assert_said_once_at_most(self, transcript, once):
        """The expected result lines exactly once, no other; no utterance twice (keys aside)."""
        for line in RESULT_LINES:
            times = sum(line in utterance for utterance in transcript)
            self.assertEqual(times, int(line in once), f"{line!r} in {transcript}")
        spoken = [u for u in transcript if not u.startswith("[")]
        repeated = {u for u in spoken if spoken.count(u) > 1}
        self.assertFalse(repeated, f"said more than once: {transcript}")

    def test_english_session(self):
        self.run_scenario({})

    def test_japanese_session(self):
        self.run_scenario({"LANGUAGE": "ja"})


if __name__ == "__main__":
    unittest.main()
