"""Orca, a real screen reader, on the test desktop: what it says, read from its debug log.

Orca is Debian's (package orca). It speaks through speech-dispatcher, which
is given libao's null driver: with no sound device it would otherwise hang
Orca at the first key. Every utterance appears in the debug log as a line
"SPEECH OUTPUT: '...'"; the log is opened line-buffered, so what Orca said
can be read while it runs. Only one Orca per user can run: it refuses to
start beside another.
"""

import os
import re
import shutil
import signal
import subprocess
import sys

from keyboard_mouse import press_keys
from waiting import wait_until

# Orca starts in 2 to 4 s on a quiet machine, in 30 on two cores under a
# load of 30.
START_SECONDS = 60.0
STOP_SECONDS = 5.0
READY_LINE = "ORCA: Starting ATSPI registry."
SPEECH_SERVER = "/usr/bin/speech-dispatcher"
# "SPEECH OUTPUT: 'text'" and the voice it was said in, a dictionary or a list.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{]")

# The sign that Orca has handled all it was sent: a key that neither the
# program nor Orca acts on, pressed after the step. The program's events
# and the keys reach Orca over the one accessibility bus, in the order they
# were sent, and Orca queues the events in that order; so once it has
# processed the key and as many events as it had queued before the key, it
# has handled, and said, all that the step caused.
# XF86Tools: mapped in the X server's keymap (a key that is not would be
# mapped for the press, which every client hears of) and bound to nothing.
# Orca hears keys only while an application has the focus.
MARKER_KEY = "XF86Tools"
MARKER_PRESS = "PROCESS ATSPI_KEY_PRESSED_EVENT: 'Tools'"
MARKER_RELEASE_END = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT: 'Tools'"
# The lines of Orca's handling of the marker key, its echo among them.
MARKER_BLOCK = re.compile(r"^vvvvv PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT: 'Tools'.*?"
                          r"^\^{5} PROCESS ATSPI_KEY_\1_EVENT: 'Tools'[^\n]*\n",
                          re.DOTALL | re.MULTILINE)
# Orca's lines for an object event queued, dropped from the queue unhandled,
# and handled to the end.
QUEUED = "EVENT MANAGER: Queueing "
PRUNED = "EVENT MANAGER: Pruning "
HANDLED = "^^^^^ PROCESS OBJECT EVENT "

# Runs Orca's own command line with its debug file opened line-buffered:
# Python would block-buffer it, and the log would only be readable at the end.
LAUNCHER = """
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered(name, mode="r", *rest, **options):
    if name == debug_file:
        return plain_open(name, mode, buffering=1, encoding="utf-8", errors="replace")
    return plain_open(name, mode, *rest, **options)
builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = 'AudioOutputMethod "libao"\n'
LIBAO_CONF = "default_driver=null\n"


class Orca:
    """One run of Orca; use it as a context manager."""

    def __init__(self, directory):
        self._directory = directory
        self._environment = dict(os.environ)
        self.log_path = os.path.join(directory, "orca-debug.log")
        self._process = None
        # Where in the log the count of queued events stands, and that count.
        self._tally = (0, 0)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        if shutil.which("orca") is None:
            raise RuntimeError("orca is missing (scripts/install-deps test)")
        self._write_speech_settings()
        self._start_speech_server()
        output = open(os.path.join(self._directory, "orca-output.log"), "wb")
        with output:
            self._process = subprocess.Popen(
                [sys.executable, "-c", LAUNCHER, "--debug-file", self.log_path],
                stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                cwd=self._directory, env=self._environment)
        wait_until(self._ready, "Orca to start", START_SECONDS)

    def stop(self):
        """Ends Orca and the speech server, which would outlive it."""
        if self._process is not None and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait(timeout=STOP_SECONDS)
        self._stop_speech_server()

    def _start_speech_server(self):
        """Starts the speech server Orca would start, and waits until it listens.

        Orca aborts itself when starting the server takes it more than 10 s,
        as it does on a busy machine; it finds this one listening instead.
        It stays until stop(), however long Orca takes to connect.
        """
        subprocess.run([SPEECH_SERVER, "--spawn", "--timeout", "0",
                        "--communication-method", "unix_socket",
                        "--socket-path", os.path.join(self._speech_directory(), "speechd.sock")],
                       env=self._environment, stdin=subprocess.DEVNULL, capture_output=True,
                       check=True, timeout=START_SECONDS)

    def _speech_directory(self):
        return os.path.join(self._environment["XDG_RUNTIME_DIR"], "speech-dispatcher")

    def _stop_speech_server(self):
        """The speech server listens on a socket in this run's runtime directory."""
        socket = self._speech_directory()
        servers = [pid for pid, command in processes()
                   if command[:1] == [SPEECH_SERVER]
                   and any(argument.startswith(socket) for argument in command)]
        for pid in servers:
            os.kill(pid, signal.SIGTERM)
        wait_until(lambda: not any(running(pid) for pid in servers),
                   "the speech server to end", STOP_SECONDS)

    def _ready(self):
        if self._process.poll() is not None:
            raise AssertionError(f"Orca ended with status {self._process.returncode}:\n"
                                 + self.output())
        return READY_LINE in self._log()

    def _write_speech_settings(self):
        home = self._environment["HOME"]
        config = self._environment.get("XDG_CONFIG_HOME", os.path.join(home, ".config"))
        os.makedirs(os.path.join(config, "speech-dispatcher"), exist_ok=True)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(home, ".libao"), "w") as conf:
            conf.write(LIBAO_CONF)

    def output(self):
        with open(os.path.join(self._directory, "orca-output.log"), errors="replace") as output:
            return output.read()

    def _log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """A place in the log: what is said from now on comes after it."""
        return self._log_since(self._tally[0])[1]

    def _log_since(self, mark):
        """The whole lines written since the mark, and the mark after them."""
        with open(self.log_path, "rb") as log:
            log.seek(mark)
            written = log.read()
        whole = written[:written.rfind(b"\n") + 1]
        return whole.decode("utf-8", errors="replace"), mark + len(whole)

    def _pending_at(self, mark):
        """How many object events Orca had queued and not yet handled at the mark."""
        counted_to, pending = self._tally
        with open(self.log_path, "rb") as log:
            log.seek(counted_to)
            text = log.read(mark - counted_to).decode("utf-8", errors="replace")
        pending += text.count(QUEUED) - text.count(HANDLED) - text.count(PRUNED)
        self._tally = (mark, pending)
        return pending

    def spoken_since(self, mark):
        """The utterances since the mark, in order."""
        return utterances(self._log_since(mark)[0])

    def wait_for_speech(self, mark, *fragments, timeout=15.0):
        """Waits until each fragment has been said since the mark (in any utterance)."""
        def heard():
            spoken = self.spoken_since(mark)
            return spoken if all(any(f in line for line in spoken) for f in fragments) else None
        return wait_until(heard, f"Orca to say {fragments!r}", timeout)

    def catch_up(self, mark, timeout=15.0):
        """Presses the marker key and waits until Orca has handled all it was sent before.

        Returns what Orca said since the mark, with the echo of each key
        as "[key]" and without the marker's, and the mark for what comes next.
        """
        pending = self._pending_at(mark)
        press_keys(MARKER_KEY)

        def caught_up():
            log, end = self._log_since(mark)
            press = log.find(MARKER_PRESS)
            if press < 0 or MARKER_RELEASE_END not in log[press:]:
                return None
            queued = pending + log.count(QUEUED, 0, press)
            finished = log.count(HANDLED) + log.count(PRUNED)
            return (log, end) if finished >= queued else None
        log, end = wait_until(caught_up, "Orca to handle the marker key and the events before it",
                              timeout)
        self._pending_at(end)
        spoken = utterances(MARKER_BLOCK.sub("", log))
        return [f"[{line.strip()}]" if is_key_echo(line) else line for line in spoken], end


def utterances(log):
    return [match.group(1) for match in map(SPEECH_LINE.search, log.splitlines()) if match]


def is_key_echo(utterance):
    """Orca echoes a key as its name and its locking state, which is mostly empty: "tab "."""
    return utterance.endswith(" ")


def processes():
    """(pid, command line as a list) of every process that can be read."""
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    yield int(entry), cmdline.read().decode(errors="replace").split("\0")[:-1]
            except OSError:
                continue  # ended while we looked


def running(pid):
    """Alive and not a zombie waiting to be reaped."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
