#!/usr/bin/python3
"""Start-up cost of the calculator against a bare Qt window with the same ten controls.

Usage: startup_bench.py [--runs N] [--settle MS] [--samples FILE] BUILD_DIR

BUILD_DIR holds app/kalmur, bench/bare_window and bench/startup_watch (a
Release build with KALMUR_BUILD_BENCH=ON). The script starts a desktop of
its own, as the end-to-end tests do (Xvfb, openbox and the accessibility
bus, in a D-Bus session of its own), then starts the two programs in turn,
ABBA-interleaved, each under startup_watch: the time from exec to the
MapNotify of the main window, the processor time the program used until
then, and VmRSS once the window has had time to paint. It prints the
medians and the ratios kalmur/bare; the goal is at most 1.15 for the time
to the map and for the memory. On a busy machine the time to the map
wanders with the load: the median of the ratios within each pair of runs,
and the processor time, show how much of a ratio is the program's own.
Run by Debian's python3 (the desktop is the end-to-end tests', which
imports nothing else).
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from desktop import Desktop  # noqa: E402  (needs the path above)

GOAL = 1.15
WARM_UP_RUNS = 2  # each; fills the page cache and the font caches, not counted
WATCH_SECONDS = 60.0
SESSION_MARK = "KALMUR_BENCH_SESSION"

# Variables that would let the programs reach the caller's desktop, or
# change how Qt starts.
INHERITED_DESKTOP = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER",
                     "QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "QT_DEBUG_PLUGINS", "QT_PLUGIN_PATH", "XDG_CURRENT_DESKTOP",
                     "DESKTOP_SESSION")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", help="a Release build with KALMUR_BUILD_BENCH=ON")
    parser.add_argument("--runs", type=int, default=15, help="counted runs of each program")
    parser.add_argument("--settle", type=int, default=1000,
                        help="milliseconds after the map before VmRSS is read")
    parser.add_argument("--samples", help="write every sample to this file as JSON")
    return parser.parse_args()


def in_session_of_its_own():
    """Runs this script again inside dbus-run-session, with a home of its own; returns its status."""
    with tempfile.TemporaryDirectory(prefix="kalmur-bench-") as home:
        os.chmod(home, 0o700)  # XDG_RUNTIME_DIR must be private
        environment = {name: value for name, value in os.environ.items()
                       if name not in INHERITED_DESKTOP}
        environment.update(HOME=home, XDG_RUNTIME_DIR=home, LC_ALL="C.UTF-8",
                           XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"),
                           PYTHONDONTWRITEBYTECODE="1")
        environment[SESSION_MARK] = "1"
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
        return subprocess.run(command + sys.argv[1:], env=environment).returncode


class Contestant:
    def __init__(self, name, executable):
        if not os.access(executable, os.X_OK):
            raise SystemExit(f"startup_bench: not built: {executable}")
        self.name = name
        self.executable = executable
        self.samples = []


def watch(watcher, contestant, settle):
    """One start of the program under the watcher: its sample as a dict."""
    result = subprocess.run([watcher, str(settle), contestant.executable],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=WATCH_SECONDS)
    if result.returncode != 0:
        raise SystemExit(f"startup_bench: {contestant.name}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def interleaved(first, second, runs):
    """first, second, second, first, ...: neither always goes first."""
    for run in range(runs):
        yield (first, second) if run % 2 == 0 else (second, first)


def median(contestant, key):
    return statistics.median(sample[key] for sample in contestant.samples)


def paired_ratio(kalmur, bare, key):
    """The median of kalmur/bare over the runs made one after the other."""
    return statistics.median(k[key] / b[key] for k, b in zip(kalmur.samples, bare.samples))


def report(kalmur, bare, runs):
    columns = (("map_ms", "exec to map (ms)", ".1f"), ("cpu_ms", "CPU to map (ms)", ".1f"),
               ("rss_kib", "VmRSS (KiB)", ".0f"))
    print(f"\nStart-up on Xvfb with openbox, {runs} runs each, interleaved (medians):")
    print(f"{'':16}" + "".join(f"{title:>18}" for _, title, _ in columns))
    for contestant in (kalmur, bare):
        print(f"{contestant.name:16}" +
              "".join(f"{median(contestant, key):18{form}}" for key, _, form in columns))
    ratios = {key: median(kalmur, key) / median(bare, key) for key, _, _ in columns}
    print(f"{'kalmur/bare':16}" + "".join(f"{ratios[key]:18.3f}" for key, _, _ in columns))
    print(f"{'  run by run':16}" +
          "".join(f"{paired_ratio(kalmur, bare, key):18.3f}" for key, _, _ in columns))
    verdict = "met" if max(ratios["map_ms"], ratios["rss_kib"]) <= GOAL else "missed"
    print(f"goal: at most {GOAL} for the time to the map and for the memory; {verdict}")


def main():
    arguments = parse_arguments()
    if os.environ.get(SESSION_MARK) != "1":
        return in_session_of_its_own()
    build = os.path.abspath(arguments.build_dir)
    watcher = os.path.join(build, "bench", "startup_watch")
    kalmur = Contestant("kalmur", os.path.join(build, "app", "kalmur"))
    bare = Contestant("bare Qt", os.path.join(build, "bench", "bare_window"))
    with Desktop():
        for first, second in interleaved(kalmur, bare, WARM_UP_RUNS):
            watch(watcher, first, arguments.settle)
            watch(watcher, second, arguments.settle)
        for first, second in interleaved(kalmur, bare, arguments.runs):
            for contestant in (first, second):
                contestant.samples.append(watch(watcher, contestant, arguments.settle))
    report(kalmur, bare, arguments.runs)
    if arguments.samples:
        with open(arguments.samples, "w") as samples:
            json.dump({c.name: c.samples for c in (kalmur, bare)}, samples, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
