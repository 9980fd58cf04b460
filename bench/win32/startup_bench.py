#!/usr/bin/python3
"""Start-up of kalmur.exe under Wine against a bare Win32 window with the same ten controls.

Usage: startup_bench.py [--runs N] [--settle MS] BENCH_BUILD_DIR WINDOWS_BUILD_DIR

BENCH_BUILD_DIR holds bench/startup_watch (the Linux start-up benchmark's
watcher); WINDOWS_BUILD_DIR holds kalmur.exe, bench/win32/bare_window.exe,
the window driver (which starts the session's desktop process) and the
prepared Wine prefix (make windows). The script starts an X server
and a warm Wine session of its own (as the Windows end-to-end tests do),
then starts the two programs in turn with `wine`, ABBA-interleaved, each
under startup_watch: the time from exec to the MapNotify of the main
window (Wine sets _NET_WM_PID on its windows), the processor time used
until then, and VmRSS once the window has had time to paint. Both pay for
Wine's own start; the ratio kalmur/bare is what the program adds to it.
"""

import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "windows-e2e"))

from startup_bench import rounds, table  # noqa: E402
from wine_desktop import WineDesktop  # noqa: E402

WARM_UP_RUNS = 2  # each; fills the page cache and Wine's font cache, not counted
WATCH_SECONDS = 120.0


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bench_build", help="the Linux benchmark build (startup_watch)")
    parser.add_argument("windows_build", help="the Windows build (make windows)")
    parser.add_argument("--runs", type=int, default=11, help="counted runs of each program")
    parser.add_argument("--settle", type=int, default=1000,
                        help="milliseconds after the map before VmRSS is read")
    return parser.parse_args()


class Contestant:
    def __init__(self, name, executable):
        if not os.path.isfile(executable):
            raise SystemExit(f"startup_bench: not built: {executable}")
        self.name = name
        self.executable = executable
        self.samples = []


def watch(watcher, contestant, settle, environment):
    """One start of the program under the watcher: its sample as a dict."""
    result = subprocess.run([watcher, str(settle), "wine", contestant.executable],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            env=environment, timeout=WATCH_SECONDS)
    if result.returncode != 0:
        raise SystemExit(f"startup_bench: {contestant.name}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def report(kalmur, bare, runs):
    table(f"Start-up under Wine on Xvfb, {runs} runs each, interleaved (medians):",
          (kalmur, bare), "kalmur/bare", kalmur, bare, "map")


def main():
    arguments = parse_arguments()
    watcher = os.path.join(os.path.abspath(arguments.bench_build), "bench", "startup_watch")
    windows = os.path.abspath(arguments.windows_build)
    kalmur = Contestant("kalmur.exe", os.path.join(windows, "kalmur.exe"))
    bare = Contestant("bare Win32", os.path.join(windows, "bench", "win32", "bare_window.exe"))
    driver = os.path.join(windows, "tools", "window-driver", "window_driver.exe")
    with WineDesktop(os.path.join(windows, "wine-prefix"), driver) as desktop:
        for round_ in rounds((kalmur, bare), WARM_UP_RUNS):
            for contestant in round_:
                watch(watcher, contestant, arguments.settle, desktop.environment)
        for round_ in rounds((kalmur, bare), arguments.runs):
            for contestant in round_:
                contestant.samples.append(
                    watch(watcher, contestant, arguments.settle, desktop.environment))
    report(kalmur, bare, arguments.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
