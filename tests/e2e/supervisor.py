#!/usr/bin/python3
"""Runs one module of end-to-end cases in a D-Bus session of its own and leaves no process behind.

Usage: supervisor.py --program PATH [--runner COMMAND] [--deadline SECONDS] MODULE

The cases run as `dbus-run-session -- python3 -m unittest -v MODULE`, so the
session bus exists only for them. This process becomes the child subreaper
of everything it starts: services that D-Bus activates and that daemonise
(the accessibility registry, for one) are re-parented here instead of to
init, so at the end every descendant still alive is found and stopped,
whether the cases passed, failed or ran past the deadline.

--runner names a command that runs the program, such as "qemu-aarch64" for
a build for another processor; it is split like a shell's words and put
before the program's path.
"""

import argparse
import ctypes
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 3.0
HERE = os.path.dirname(os.path.abspath(__file__))

# Variables that would let the cases reach the caller's desktop instead of their own.
INHERITED_DESKTOP = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER",
                     "QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the calculator's executable")
    parser.add_argument("--runner", default="",
                        help="a command that runs the program, e.g. qemu-aarch64")
    parser.add_argument("--deadline", type=float, default=300.0,
                        help="seconds after which everything is stopped and the run fails")
    parser.add_argument("module", help="the case module to run, e.g. test_window")
    return parser.parse_args()


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def private_environment(program, runner, home):
    """A clean environment: no display, no bus, a home and runtime directory of its own."""
    environment = {name: value for name, value in os.environ.items()
                   if name not in INHERITED_DESKTOP}
    environment.update(
        HOME=home,
        XDG_RUNTIME_DIR=home,
        XDG_CONFIG_HOME=os.path.join(home, ".config"),
        XDG_CACHE_HOME=os.path.join(home, ".cache"),
        PYTHONDONTWRITEBYTECODE="1",
        KALMUR_PROGRAM=os.path.abspath(program),
        KALMUR_RUNNER=runner,
    )
    return environment


def descendants():
    """Pids of every live process below this one (orphans come here, being the subreaper)."""
    children_of = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue  # ended while we looked
        children_of.setdefault(int(fields[1]), []).append(int(entry))
    found, pending = [], [os.getpid()]
    while pending:
        for child in children_of.get(pending.pop(), []):
            found.append(child)
            pending.append(child)
    return found


def describe(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        with open(f"/proc/{pid}/stat") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
        return f"{command or '(no command line)'} [state {state}]"
    except OSError:
        return "(gone)"


def reap_zombies():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def stop_descendants(report):
    """SIGTERM to all that are left, SIGKILL to any still there after a grace period."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        reap_zombies()
        remaining = descendants()
        if not remaining:
            return
        if report and sig == signal.SIGTERM:
            for pid in remaining:
                print(f"supervisor: stopping leftover {pid}: {describe(pid)}", file=sys.stderr)
        for pid in remaining:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + GRACE_SECONDS
        while time.monotonic() < deadline and descendants():
            reap_zombies()
            time.sleep(0.05)
    reap_zombies()


def run_cases(arguments, environment):
    # pyatspi calls deprecated libatspi functions; their warnings say nothing about the program.
    command = ["dbus-run-session", "--", sys.executable, "-W", "ignore::DeprecationWarning",
               "-m", "unittest", "-v", arguments.module]
    cases = subprocess.Popen(command, cwd=HERE, env=environment)
    try:
        return cases.wait(timeout=arguments.deadline)
    except subprocess.TimeoutExpired:
        print(f"supervisor: {arguments.module} ran past its deadline of "
              f"{arguments.deadline:g} s; stopping everything", file=sys.stderr)
        return 1


def main():
    arguments = parse_arguments()
    runner = shlex.split(arguments.runner)[:1]
    for tool in ("dbus-run-session", "Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "wmctrl",
                 *runner):
        if shutil.which(tool) is None:
            print(f"supervisor: {tool} is missing (scripts/install-deps test)", file=sys.stderr)
            return 1
    become_subreaper()
    # A terminating ctest must still lead to the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    home = tempfile.mkdtemp(prefix="kalmur-e2e-")
    status = 1
    try:
        status = run_cases(arguments, private_environment(arguments.program, arguments.runner, home))
    finally:
        stop_descendants(report=True)
        shutil.rmtree(home, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
