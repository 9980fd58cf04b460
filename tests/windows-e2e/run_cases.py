#!/usr/bin/python3
"""Runs one module of the Windows end-to-end cases and leaves no process behind.

Usage: run_cases.py --program KALMUR_EXE --driver WINDOW_DRIVER_EXE --prefix WINEPREFIX
                    [--installer SETUP_EXE] [--deadline SECONDS] MODULE

As the Linux supervisor does, this process becomes the child subreaper of
everything it starts: the wineserver and Wine's services daemonise, and are
found and stopped here at the end, whether the cases passed, failed or ran
past the deadline.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from supervisor import become_subreaper, stop_descendants  # noqa: E402  (needs the path above)

TOOLS = ("wine", "wineserver", "Xvfb", "xdotool")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="kalmur.exe")
    parser.add_argument("--driver", required=True, help="window_driver.exe")
    parser.add_argument("--prefix", required=True, help="the Wine prefix, made if missing")
    parser.add_argument("--installer", default="", help="the installer, for test_installer")
    parser.add_argument("--deadline", type=float, default=240.0,
                        help="seconds after which everything is stopped and the run fails")
    parser.add_argument("module", help="the case module to run, e.g. test_window")
    return parser.parse_args()


def case_environment(arguments, scratch):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WINEPREFIX")}
    environment.update(
        HOME=scratch,  # Wine looks at the home directory; the caller's stays untouched
        TMPDIR=scratch,
        PYTHONDONTWRITEBYTECODE="1",
        PYTHONPATH=os.path.join(HERE, "..", "e2e"),  # for its waiting.py
        KALMUR_EXE=os.path.abspath(arguments.program),
        KALMUR_WINDOW_DRIVER=os.path.abspath(arguments.driver),
        KALMUR_WINEPREFIX=os.path.abspath(arguments.prefix),
        KALMUR_INSTALLER=os.path.abspath(arguments.installer) if arguments.installer else "",
    )
    return environment


def main():
    arguments = parse_arguments()
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"run_cases: missing {' '.join(missing)} (scripts/install-deps test windows)",
              file=sys.stderr)
        return 1
    become_subreaper()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    scratch = tempfile.mkdtemp(prefix="kalmur-windows-e2e-")
    status = 1
    try:
        cases = subprocess.Popen([sys.executable, "-m", "unittest", "-v", arguments.module],
                                 cwd=HERE, env=case_environment(arguments, scratch))
        try:
            status = cases.wait(timeout=arguments.deadline)
        except subprocess.TimeoutExpired:
            print(f"run_cases: {arguments.module} ran past its deadline of "
                  f"{arguments.deadline:g} s; stopping everything", file=sys.stderr)
    finally:
        stop_descendants(report=False)
        shutil.rmtree(scratch, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
