#!/usr/bin/python3
"""Start-up cost of the calculator against a bare Qt window with the same ten controls, and on Wayland against X11.

Usage: startup_bench.py [--runs N] [--settle MS] [--samples FILE] BUILD_DIR

BUILD_DIR holds app/kalmur, bench/bare_window, bench/startup_watch and
bench/wayland_startup_watch (a Release build with KALMUR_BUILD_BENCH=ON).
The script starts a desktop of its own, as the end-to-end tests do (Xvfb,
openbox and the accessibility bus, in a D-Bus session of its own), and a
headless weston beside it. In each round it starts, in turn (the order
reversed every other round), the calculator and the bare window on Xvfb,
each under startup_watch: the time from exec to the MapNotify of the main
window, the processor time the program used until then, and VmRSS once
the window has had time to paint; and the calculator on weston, with no
X display to fall back on, under wayland_startup_watch: the same, to its
first frame (a Wayland window is shown by its first frame, so that time
holds the first paint too), once as it starts and once with Qt's OpenGL
set-up left out (and with it the title bar Qt draws): the difference is
what that set-up costs.

It prints the medians and the ratios kalmur/bare; the goal is at most 1.15
for the time to the map and for the memory. Then the calculator on weston
against Xvfb. On a busy machine the times wander with the load: the median
of the ratios within each round, and the processor time, show how much of
a ratio is the program's own. Run by Debian's python3 (the desktops are the
end-to-end tests', which import nothing else).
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
from wayland_desktop import WestonDesktop  # noqa: E402

GOAL = 1.15
WARM_UP_RUNS = 2  # each; fills the page cache and the font caches, not counted
WATCH_SECONDS = 60.0
SESSION_MARK = "KALMUR_BENCH_SESSION"
# As the calculator starts where the compositor draws window frames: Qt
# draws none of its own and so sets up no OpenGL (on weston, which draws
# none, the window then has no title bar): what that set-up costs.
WITHOUT_OPENGL = {"QT_WAYLAND_DISABLE_WINDOWDECORATION": "1"}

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
    def __init__(self, name, executable, watcher, environment=None):
        for path in (executable, watcher):
            if not os.access(path, os.X_OK):
                raise SystemExit(f"startup_bench: not built: {path}")
        self.name = name
        self.executable = executable
        self.watcher = watcher
        self.environment = environment or {}
        self.samples = []


def watch(contestant, settle):
    """One start of the program under its watcher: its sample as a dict."""
    result = subprocess.run([contestant.watcher, str(settle), contestant.executable],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            env={**os.environ, **contestant.environment}, timeout=WATCH_SECONDS)
    if result.returncode != 0:
        raise SystemExit(f"startup_bench: {contestant.name}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def rounds(contestants, count):
    """Each round runs every contestant once; every other round in reverse, so none always goes first."""
    for run in range(count):
        yield contestants if run % 2 == 0 else contestants[::-1]


def median(contestant, key):
    return statistics.median(sample[key] for sample in contestant.samples)


def paired_ratio(numerator, denominator, key):
    """The median of the ratio over the runs made in the same round."""
    return statistics.median(n[key] / d[key]
                             for n, d in zip(numerator.samples, denominator.samples))


def table(title, contestants, ratio_name, numerator, denominator, time_title):
    """The medians of each contestant, then numerator/denominator; returns the ratios."""
    columns = (("map_ms", f"exec to {time_title} (ms)", ".1f"),
               ("cpu_ms", f"CPU to {time_title} (ms)", ".1f"), ("rss_kib", "VmRSS (KiB)", ".0f"))
    print(f"\n{title}")
    print(f"{'':18}" + "".join(f"{heading:>22}" for _, heading, _ in columns))
    for contestant in contestants:
        print(f"{contestant.name:18}" +
              "".join(f"{median(contestant, key):22{form}}" for key, _, form in columns))
    ratios = {key: median(numerator, key) / median(denominator, key) for key, _, _ in columns}
    print(f"{ratio_name:18}" + "".join(f"{ratios[key]:22.3f}" for key, _, _ in columns))
    print(f"{'  run by run':18}" + "".join(
        f"{paired_ratio(numerator, denominator, key):22.3f}" for key, _, _ in columns))
    return ratios


def report(kalmur, bare, on_weston, without_opengl, runs):
    ratios = table(f"Start-up on Xvfb with openbox, {runs} runs each, interleaved (medians):",
                   (kalmur, bare), "kalmur/bare", kalmur, bare, "map")
    verdict = "met" if max(ratios["map_ms"], ratios["rss_kib"]) <= GOAL else "missed"
    print(f"goal: at most {GOAL} for the time to the map and for the memory; {verdict}")
    table("The calculator on weston (headless, pixman) against Xvfb, the same rounds (medians;\n"
          "the window shown: on X11 its map, on Wayland its first frame):",
          (kalmur, on_weston, without_opengl), "weston/Xvfb", on_weston, kalmur, "window")
    print("Qt's OpenGL set-up on weston (medians, with it less without it): " + ", ".join(
        f"{median(on_weston, key) - median(without_opengl, key):+.{digits}f} {unit}"
        for key, unit, digits in (("map_ms", "ms to the window", 1),
                                  ("cpu_ms", "ms of processor time", 1),
                                  ("rss_kib", "KiB resident", 0))))


def main():
    arguments = parse_arguments()
    if os.environ.get(SESSION_MARK) != "1":
        return in_session_of_its_own()
    build = os.path.abspath(arguments.build_dir)
    program = os.path.join(build, "app", "kalmur")
    on_x11 = os.path.join(build, "bench", "startup_watch")
    on_wayland = os.path.join(build, "bench", "wayland_startup_watch")
    with Desktop(), WestonDesktop(accessibility=False):
        # Only the Wayland runs are to see the compositor: a bare Qt window
        # would otherwise open there.
        compositor = {"WAYLAND_DISPLAY": os.environ.pop("WAYLAND_DISPLAY")}
        kalmur = Contestant("kalmur", program, on_x11)
        bare = Contestant("bare Qt", os.path.join(build, "bench", "bare_window"), on_x11)
        on_weston = Contestant("kalmur on weston", program, on_wayland, compositor)
        without_opengl = Contestant("  without OpenGL", program, on_wayland,
                                    {**compositor, **WITHOUT_OPENGL})
        contestants = [kalmur, bare, on_weston, without_opengl]
        for contestants_in_order in rounds(contestants, WARM_UP_RUNS):
            for contestant in contestants_in_order:
                watch(contestant, arguments.settle)
        for contestants_in_order in rounds(contestants, arguments.runs):
            for contestant in contestants_in_order:
                contestant.samples.append(watch(contestant, arguments.settle))
    report(kalmur, bare, on_weston, without_opengl, arguments.runs)
    if arguments.samples:
        with open(arguments.samples, "w") as samples:
            json.dump({c.name.strip(): c.samples for c in contestants}, samples, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
