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
import time

from waiting import wait_until

START_SECONDS = 30.0
STOP_SECONDS = 5.0
# Orca has gone quiet when its log has not grown for this long: every event
# it handles and every word it says is written there first.
QUIET_SECONDS = 0.6
READY_LINE = "ORCA: Starting ATSPI registry."
# "SPEECH OUTPUT: 'text'" and the voice it was said in, a dictionary or a list.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{]")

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
        output = open(os.path.join(self._directory, "orca-output.log"), "wb")
        with output:
            self._process = subprocess.Popen(
                [sys.executable, "-c", LAUNCHER, "--debug-file", self.log_path],
                stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                cwd=self._directory, env=self._environment)
        wait_until(self._ready, "Orca to start", START_SECONDS)
        self.wait_until_quiet()

    def stop(self):
        """Ends Orca and the speech server it started, which would outlive it."""
        if self._process is not None and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait(timeout=STOP_SECONDS)
        self._stop_speech_server()

    def _stop_speech_server(self):
        """The speech server Orca spawned listens on a socket in this run's runtime directory."""
        socket = os.path.join(self._environment["XDG_RUNTIME_DIR"], "speech-dispatcher")
        servers = [pid for pid, command in processes()
                   if command[:1] == ["/usr/bin/speech-dispatcher"]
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
        return os.path.getsize(self.log_path)

    def spoken_since(self, mark):
        """The utterances since the mark, in order."""
        with open(self.log_path, "rb") as log:
            log.seek(mark)
            text = log.read().decode("utf-8", errors="replace")
        return [match.group(1) for match in map(SPEECH_LINE.search, text.splitlines()) if match]

    def spoken_and_keys_since(self, mark):
        """The utterances since the mark, with the echo of each key as "[key]"."""
        return [f"[{line.strip()}]" if is_key_echo(line) else line
                for line in self.spoken_since(mark)]

    def wait_for_speech(self, mark, *fragments, timeout=15.0):
        """Waits until each fragment has been said since the mark (in any utterance)."""
        def heard():
            spoken = self.spoken_since(mark)
            return spoken if all(any(f in line for line in spoken) for f in fragments) else None
        return wait_until(heard, f"Orca to say {fragments!r}", timeout)

    def wait_until_quiet(self, timeout=15.0):
        """Waits until Orca's log stops growing: it has handled all it was told."""
        last_size, last_change = -1, time.monotonic()

        def quiet():
            nonlocal last_size, last_change
            size = os.path.getsize(self.log_path)
            if size != last_size:
                last_size, last_change = size, time.monotonic()
            return time.monotonic() - last_change >= QUIET_SECONDS
        wait_until(quiet, "Orca to go quiet", timeout)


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
