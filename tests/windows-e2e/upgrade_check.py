#!/usr/bin/python3
"""An earlier installer's install, upgraded by a later installer, then uninstalled, under Wine.

Usage: upgrade_check.py OLD_SETUP NEW_SETUP

In a Wine prefix of its own, made here and removed at the end: OLD installs
into a folder the user chose; NEW, run while OLD's calculator runs, refuses
and changes nothing; NEW, run after it is closed, replaces OLD in that folder
under the same entry and shortcut; NEW's uninstaller leaves nothing of
either. Each step's checks are printed as they pass; the first that fails
ends the run with its reason.
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from installation import (DEFAULT_DIRECTORY, EXIT_PROGRAM_RUNNING, INSTALLED_FILES,  # noqa: E402
                          SHORTCUT, SOFTWARE_KEYS, SYSTEM_UNINSTALL_KEYS, UNINSTALL_KEY,
                          UNINSTALL_KEYS, Wine, file_version, installation, installer_version,
                          program_in, shortcut_target, uninstaller_in)
from supervisor import become_subreaper, stop_descendants  # noqa: E402
from waiting import wait_until  # noqa: E402
from wine_desktop import WineDesktop  # noqa: E402

# A folder of the user's choosing, away from the default one. Without a
# space: NSIS takes /D= unquoted, and Wine quotes an argument with spaces.
CHOSEN_DIRECTORY = r"C:\Tools\Calculator"
PROGRAM = program_in(CHOSEN_DIRECTORY)
UNINSTALLER = uninstaller_in(CHOSEN_DIRECTORY)
MAIN_TITLE = "KALMUR"
WINDOW_SECONDS = 60.0
# Every key whose subkeys are compared before the first install and after the uninstall.
WATCHED_KEYS = (UNINSTALL_KEYS, SYSTEM_UNINSTALL_KEYS) + SOFTWARE_KEYS


def step(text):
    print(f"== {text}", flush=True)


def same(what, actual, expected):
    if actual != expected:
        raise AssertionError(f"{what}: {actual!r}, not {expected!r}")
    print(f"   {what}: {actual!r}", flush=True)


class Upgrade:
    def __init__(self, wine, old_setup, new_setup):
        self.wine = wine
        self.old_setup, self.new_setup = old_setup, new_setup
        self.old_version, self.new_version = map(installer_version, (old_setup, new_setup))

    def run(self):
        keys_before = self._watched_keys()

        step(f"{self.old_version} installed silently into {CHOSEN_DIRECTORY}")
        installing = self.wine.run(self.old_setup, "/S", "/D=" + CHOSEN_DIRECTORY)
        same("exit code", installing.returncode, 0)
        self._expect_installed(self.old_version, keys_before)

        step(f"{self.new_version} installed while {self.old_version}'s calculator runs")
        calculator = self._start_calculator()
        before = installation(self.wine, CHOSEN_DIRECTORY)
        same("exit code", self.wine.run(self.new_setup, "/S").returncode, EXIT_PROGRAM_RUNNING)
        same("the installation unchanged",
             installation(self.wine, CHOSEN_DIRECTORY) == before, True)
        self._close_calculator(calculator)

        step(f"{self.new_version} installed silently over {self.old_version}")
        same("exit code", self.wine.run(self.new_setup, "/S").returncode, 0)
        self._expect_installed(self.new_version, keys_before)

        step(f"{self.new_version} uninstalled")
        same("exit code", self.wine.run(UNINSTALLER, "/S").returncode, 0)
        # The uninstaller runs on as a copy of itself; its last step removes the entry.
        wait_until(lambda: self.wine.registry(UNINSTALL_KEY) is None,
                   "the uninstaller to remove its entry", timeout=WINDOW_SECONDS)
        for path in (CHOSEN_DIRECTORY, DEFAULT_DIRECTORY, SHORTCUT):
            same(f"{path} exists", os.path.exists(self.wine.unix(path)), False)
        same("the registry's keys", self._watched_keys(), keys_before)
        same("values naming kalmur", self._registry_lines_naming("kalmur"), [])
        print("PASS", flush=True)

    def _expect_installed(self, version, keys_before):
        same("the installed apps' entries", self.wine.subkeys(UNINSTALL_KEYS),
             sorted(keys_before[UNINSTALL_KEYS] + ["Kalmur"]))
        same("the machine's entries", self.wine.subkeys(SYSTEM_UNINSTALL_KEYS),
             keys_before[SYSTEM_UNINSTALL_KEYS])
        same("DisplayVersion", self.wine.registry_value(UNINSTALL_KEY, "DisplayVersion"), version)
        same("InstallLocation", self.wine.registry_value(UNINSTALL_KEY, "InstallLocation"),
             CHOSEN_DIRECTORY)
        same("files", sorted(installation(self.wine, CHOSEN_DIRECTORY)["files"]),
             sorted(INSTALLED_FILES))
        same("kalmur.exe's version", file_version(self.wine.unix(PROGRAM)), version + ".0")
        same("the default folder exists", os.path.exists(self.wine.unix(DEFAULT_DIRECTORY)), False)
        shortcuts = os.listdir(os.path.dirname(self.wine.unix(SHORTCUT)))
        same("shortcuts", sorted(name for name in shortcuts if name.endswith(".lnk")),
             [os.path.basename(self.wine.unix(SHORTCUT))])
        same("the shortcut's target", shortcut_target(self.wine.unix(SHORTCUT)), PROGRAM)

    def _start_calculator(self):
        """The installed calculator, once its window is shown: by then its program is loaded."""
        calculator = self.wine.start(PROGRAM)
        search = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{MAIN_TITLE}$"],
                                stdin=subprocess.DEVNULL, capture_output=True,
                                env=self.wine.environment, timeout=WINDOW_SECONDS)
        same("its window shown", search.returncode, 0)
        return calculator

    def _close_calculator(self, calculator):
        """As a user closes it; then until Wine no longer counts it among the processes."""
        self.wine.run("taskkill", "/im", "kalmur.exe")
        calculator.wait(timeout=WINDOW_SECONDS)
        wait_until(lambda: "kalmur.exe" not in self._processes(), "kalmur.exe to end",
                   timeout=WINDOW_SECONDS)

    def _processes(self):
        return self.wine.run("tasklist", output=True).stdout.decode(errors="replace").lower()

    def _watched_keys(self):
        return {key: self.wine.subkeys(key) for key in WATCHED_KEYS}

    def _registry_lines_naming(self, word):
        """Lines of the whole registry, exported, that name `word` (in any case)."""
        lines = []
        for root in ("HKCU", "HKLM"):
            exported = rf"C:\exported-{root}.reg"
            self.wine.run("reg", "export", root, exported, "/y")
            with open(self.wine.unix(exported), "rb") as file:
                text = file.read().decode("utf-16")
            lines += [line for line in text.splitlines() if word in line.lower()]
            os.remove(self.wine.unix(exported))
        return lines


def main():
    if len(sys.argv) != 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    old_setup, new_setup = map(os.path.abspath, sys.argv[1:])
    become_subreaper()
    scratch = tempfile.mkdtemp(prefix="kalmur-windows-upgrade-")
    # Wine looks at the home directory; the caller's stays untouched.
    os.environ.update(HOME=scratch, TMPDIR=scratch)
    try:
        with WineDesktop(os.path.join(scratch, "prefix")) as desktop:
            Upgrade(Wine(desktop.environment), old_setup, new_setup).run()
        return 0
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        stop_descendants(report=False)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
