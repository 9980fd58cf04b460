"""The installer under Wine: a silent per-user install, the Start-menu shortcut, a clean uninstall."""

import os
import pwd
import re
import subprocess
import unittest

from harness import WindowsTest, path_from_environment
from waiting import wait_until

TOOL_SECONDS = 120.0
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalmur"
PENDING_KEY = r"HKLM\System\CurrentControlSet\Control\Session Manager"
USER = pwd.getpwuid(os.getuid()).pw_name  # Wine names the Windows user after the Unix one


def windows_path(*parts):
    return "\\".join(("C:", "users", USER) + parts)


INSTALL_DIRECTORY = windows_path("AppData", "Local", "Programs", "Kalmur")
PROGRAM = INSTALL_DIRECTORY + r"\kalmur.exe"
SHORTCUT = windows_path("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                        "Kalmur.lnk")
TEMPORARY = windows_path("Temp")


class Installer(WindowsTest):
    def test_install_start_from_the_shortcut_and_uninstall(self):
        installer = path_from_environment("KALMUR_INSTALLER")
        temporary_before = self._temporary_files()

        self.assertEqual(self._wine(installer, "/S").returncode, 0)
        for path in (PROGRAM, INSTALL_DIRECTORY + r"\uninstall.exe", SHORTCUT):
            self.assertTrue(os.path.isfile(self._unix(path)), f"not installed: {path}")
        entry = self._registry(UNINSTALL_KEY)
        self.assertIn("UninstallString", entry)
        # Installed apps list the version the installer is named for.
        version = re.fullmatch(r"kalmur-(.+)-setup\.exe", os.path.basename(installer)).group(1)
        self.assertRegex(entry, rf"DisplayVersion\s+REG_SZ\s+{re.escape(version)}\r?\n")

        link = self.driver.shortcut(SHORTCUT)
        self.assertEqual((link["target"], link["icon"], link["icon_index"]), (PROGRAM, PROGRAM, 0))
        self._start_from_shortcut()

        self.assertEqual(self._wine(INSTALL_DIRECTORY + r"\uninstall.exe", "/S").returncode, 0)
        # The uninstaller runs on as a copy of itself in the temporary folder:
        # its last step, removing the registry key, says it is done.
        wait_until(lambda: self._registry(UNINSTALL_KEY) is None,
                   "the uninstaller to remove its registry key", timeout=60.0)
        for path in (INSTALL_DIRECTORY, SHORTCUT):
            self.assertFalse(os.path.exists(self._unix(path)), f"left behind: {path}")
        # That copy cannot remove itself while it runs; it is marked for removal at restart.
        left_in_temporary = self._temporary_files() - temporary_before
        pending = self._registry(PENDING_KEY) or ""
        for name in left_in_temporary:
            self.assertIn(name, pending, f"left in the temporary folder for good: {name}")

    def _start_from_shortcut(self):
        """As a click on the Start-menu entry does: the shell opens the link."""
        self._wine("start", "/unix", self._unix(SHORTCUT))
        window = self.driver.wait_window("KALMUR")
        self.assertEqual(window["program"], PROGRAM)
        self.driver.close(window["hwnd"])
        self.driver.one("wait-gone", window["hwnd"], 15000)

    def _temporary_files(self):
        folder = self._unix(TEMPORARY)
        return set(os.listdir(folder)) if os.path.isdir(folder) else set()

    def _wine(self, *command, output=False):
        """Runs a Windows program to its end. Without `output`, its output goes to
        /dev/null: a program it starts and leaves running must not hold our pipe."""
        sink = subprocess.PIPE if output else subprocess.DEVNULL
        return subprocess.run(["wine", *command], stdin=subprocess.DEVNULL, stdout=sink,
                              stderr=sink, env=self.desktop.environment, timeout=TOOL_SECONDS)

    def _unix(self, path):
        drive_c = os.path.join(self.desktop.environment["WINEPREFIX"], "drive_c")
        return os.path.join(drive_c, *path.split("\\")[1:])

    def _registry(self, key):
        """What `reg query` prints for the key, or None when it does not exist."""
        result = self._wine("reg", "query", key, output=True)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None


if __name__ == "__main__":
    unittest.main()
