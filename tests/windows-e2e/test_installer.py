"""The installer under Wine: a silent per-user install, the Start-menu shortcut, a clean uninstall."""

import os
import re
import unittest

from harness import WindowsTest, path_from_environment
from installation import (DEFAULT_DIRECTORY, SHORTCUT, TEMPORARY, UNINSTALL_KEY, Wine,
                          installer_version, program_in, uninstaller_in)
from waiting import wait_until

PENDING_KEY = r"HKLM\System\CurrentControlSet\Control\Session Manager"
PROGRAM = program_in(DEFAULT_DIRECTORY)
UNINSTALLER = uninstaller_in(DEFAULT_DIRECTORY)


class Installer(WindowsTest):
    def setUp(self):
        self.wine = Wine(self.desktop.environment)

    def test_install_start_from_the_shortcut_and_uninstall(self):
        installer = path_from_environment("KALMUR_INSTALLER")
        temporary_before = self._temporary_files()

        self.assertEqual(self.wine.run(installer, "/S").returncode, 0)
        for path in (PROGRAM, UNINSTALLER, SHORTCUT):
            self.assertTrue(os.path.isfile(self.wine.unix(path)), f"not installed: {path}")
        entry = self.wine.registry(UNINSTALL_KEY)
        self.assertIn("UninstallString", entry)
        # Installed apps list the version the installer is named for.
        version = installer_version(installer)
        self.assertRegex(entry, rf"DisplayVersion\s+REG_SZ\s+{re.escape(version)}\r?\n")

        link = self.driver.shortcut(SHORTCUT)
        self.assertEqual((link["target"], link["icon"], link["icon_index"]), (PROGRAM, PROGRAM, 0))
        self._start_from_shortcut()

        self.assertEqual(self.wine.run(UNINSTALLER, "/S").returncode, 0)
        # The uninstaller runs on as a copy of itself in the temporary folder:
        # its last step, removing the registry key, says it is done.
        wait_until(lambda: self.wine.registry(UNINSTALL_KEY) is None,
                   "the uninstaller to remove its registry key", timeout=60.0)
        for path in (DEFAULT_DIRECTORY, SHORTCUT):
            self.assertFalse(os.path.exists(self.wine.unix(path)), f"left behind: {path}")
        # That copy cannot remove itself while it runs; it is marked for removal at restart.
        left_in_temporary = self._temporary_files() - temporary_before
        pending = self.wine.registry(PENDING_KEY) or ""
        for name in left_in_temporary:
            self.assertIn(name, pending, f"left in the temporary folder for good: {name}")

    def _start_from_shortcut(self):
        """As a click on the Start-menu entry does: the shell opens the link."""
        self.wine.run("start", "/unix", self.wine.unix(SHORTCUT))
        window = self.driver.wait_window("KALMUR")
        self.assertEqual(window["program"], PROGRAM)
        self.driver.close(window["hwnd"])
        self.driver.one("wait-gone", window["hwnd"], 15000)

    def _temporary_files(self):
        folder = self.wine.unix(TEMPORARY)
        return set(os.listdir(folder)) if os.path.isdir(folder) else set()


if __name__ == "__main__":
    unittest.main()
