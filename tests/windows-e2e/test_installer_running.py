"""The installer and uninstaller while the installed calculator runs: a message in the
system's language with Retry and Cancel, and never half an install or uninstall."""

import subprocess
import unittest
from dataclasses import dataclass

from harness import WindowsTest, path_from_environment
from installation import (DEFAULT_DIRECTORY, EXIT_PROGRAM_RUNNING, SHORTCUT, Wine,
                          installation, program_in, uninstaller_in)

PROGRAM = program_in(DEFAULT_DIRECTORY)
UNINSTALLER = uninstaller_in(DEFAULT_DIRECTORY)
INSTALLER_SECONDS = 60.0
# Control ids: the installer window's next button and its page's heading
# (NSIS), a message box's buttons (Windows' IDRETRY and IDCANCEL).
NEXT_BUTTON, HEADING = 1, 1037
RETRY, CANCEL = 4, 2


@dataclass(frozen=True)
class Texts:
    title: str  # Modern UI leaves a space after the title for a page's subtitle
    install: str
    done: str
    close_the_calculator: str
    shortcut: str


JAPANESE = Texts("Kalmur セットアップ ", "インストール(&I)", "インストールの完了",
                 "計算機を閉じてから「再試行」を押してください。", "指数分布の累積確率 P(x<X)")
ENGLISH = Texts("Kalmur Setup ", "&Install", "Installation Complete",
                "Close the calculator, then choose Retry.",
                "Cumulative probability P(x<X) of the exponential distribution")
# The Unix locale Wine takes the system's languages from, and what the
# installer shows there: a language it has not got gets English.
SYSTEMS = (("ja_JP.UTF-8", JAPANESE), ("en_US.UTF-8", ENGLISH), ("de_DE.UTF-8", ENGLISH))


class InstallerWhileRunning(WindowsTest):
    def setUp(self):
        self.installer = path_from_environment("KALMUR_INSTALLER")
        self.wine = Wine(self.desktop.environment)
        self.assertEqual(self.wine.run(self.installer, "/S").returncode, 0)

    def test_silent_install_and_uninstall_change_nothing(self):
        self.start_calculator(PROGRAM)
        before = installation(self.wine, DEFAULT_DIRECTORY)
        self.assertEqual(self.wine.run(self.installer, "/S").returncode, EXIT_PROGRAM_RUNNING)
        # "_?=" runs the uninstaller in place, to its end, instead of as a copy of
        # itself that the first process does not wait for.
        uninstall = self.wine.run(UNINSTALLER, "/S", "_?=" + DEFAULT_DIRECTORY)
        self.assertEqual(uninstall.returncode, EXIT_PROGRAM_RUNNING)
        self.assertEqual(installation(self.wine, DEFAULT_DIRECTORY), before)

    def test_the_message_speaks_the_system_language_and_cancel_changes_nothing(self):
        self.start_calculator(PROGRAM)
        before = installation(self.wine, DEFAULT_DIRECTORY)
        for locale, texts in SYSTEMS:
            with self.subTest(locale):
                setup, window, box = self._install_until_the_message(locale, texts)
                self.driver.click(self._control(box["hwnd"], CANCEL))
                self.assertEqual(self._wait(setup), EXIT_PROGRAM_RUNNING)
                self.assertEqual(installation(self.wine, DEFAULT_DIRECTORY), before)

    def test_retry_after_closing_the_calculator_installs(self):
        calculator = self.start_calculator(PROGRAM)
        before = installation(self.wine, DEFAULT_DIRECTORY)
        setup, window, box = self._install_until_the_message("ja_JP.UTF-8", JAPANESE)
        self.driver.close(calculator.hwnd)
        calculator.wait_for_exit()
        self.driver.click(self._control(box["hwnd"], RETRY))

        self.driver.wait_text(self._control(window["hwnd"], HEADING), JAPANESE.done)
        self.driver.click(self._control(window["hwnd"], NEXT_BUTTON))
        self.assertEqual(self._wait(setup), 0)
        after = installation(self.wine, DEFAULT_DIRECTORY)
        self.assertGreater(after["files"]["kalmur.exe"][1], before["files"]["kalmur.exe"][1],
                           "kalmur.exe was not installed again")
        self.assertEqual(self.driver.shortcut(SHORTCUT)["description"], JAPANESE.shortcut)

    def _install_until_the_message(self, locale, texts):
        """Starts the installer on a system of `locale`, checks its page's language,
        chooses Install and waits for the message that the calculator runs."""
        setup = self.wine.start(self.installer, LC_ALL=locale)
        self.addCleanup(lambda: setup.poll() is None and setup.kill())
        window = self.driver.wait_dialog(texts.title)
        install = self._control(window["hwnd"], NEXT_BUTTON)
        self.assertEqual(self.driver.text(install), texts.install)
        self.driver.click(install)
        box = self.driver.wait_box_of(window["hwnd"])
        self.assertIn(texts.close_the_calculator, box["text"])
        self.assertEqual(sorted(child["id"] for child in self.driver.children(box["hwnd"])
                                if child["class"] == "Button" and child["visible"]),
                         [CANCEL, RETRY])
        return setup, window, box

    def _control(self, parent, control_id):
        return next(child["hwnd"] for child in self.driver.children(parent)
                    if child["id"] == control_id)

    def _wait(self, setup):
        try:
            return setup.wait(timeout=INSTALLER_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the installer still ran after {INSTALLER_SECONDS:g} s") from None


if __name__ == "__main__":
    unittest.main()
