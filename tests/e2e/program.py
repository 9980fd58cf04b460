"""The calculator as a process on the test desktop: start it, watch its memory, see how it ends."""

import contextlib
import os
import shlex
import shutil
import subprocess
import tempfile

EXIT_SECONDS = 10.0


def program_path():
    """The executable under test, handed over by the supervisor."""
    path = os.environ.get("KALMUR_PROGRAM", "")
    if not os.access(path, os.X_OK):
        raise RuntimeError(f"KALMUR_PROGRAM is not an executable: {path!r}")
    return path


def runner():
    """The words put before the program's path, such as an emulator's name; often none."""
    return shlex.split(os.environ.get("KALMUR_RUNNER", ""))


def program_copy(name):
    """A copy of the executable under another file name (the program names itself after it)."""
    directory = tempfile.mkdtemp(prefix="kalmur-copy-", dir=os.environ.get("XDG_RUNTIME_DIR"))
    copy = os.path.join(directory, name)
    shutil.copy2(program_path(), copy)
    return copy


class Program:
    """One run of the program. Use it as a context manager: leaving the block ends the process."""

    def __init__(self, executable=None, environment_changes=None):
        """environment_changes: variables set for this run over the usual ones; None unsets one."""
        self.executable = executable or program_path()
        self._output = tempfile.TemporaryFile()
        environment = dict(os.environ)
        environment.update(
            QT_QPA_PLATFORM="xcb",
            # Qt's AT-SPI bridge otherwise waits for a screen reader to be announced.
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            LC_ALL="C.UTF-8",
        )
        for name, value in (environment_changes or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        # A runner such as qemu-user runs the program in its own process, so
        # this pid is the program's on the accessibility bus and the X server.
        self.process = subprocess.Popen([*runner(), self.executable], stdin=subprocess.DEVNULL,
                                        stdout=self._output, stderr=subprocess.STDOUT,
                                        env=environment)
        self.pid = self.process.pid

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def running(self):
        return self.process.poll() is None

    @contextlib.contextmanager
    def stopped_on_failure(self):
        """Stops the program if the block fails, a failed check then with its output."""
        try:
            yield
        except AssertionError as error:
            output = self.output()
            self.stop()
            raise AssertionError(f"{error}\nthe program's output:\n{output}") from None
        except BaseException:
            self.stop()
            raise

    def wait_for_exit(self, timeout=EXIT_SECONDS):
        """The exit status, or a failure that says the program did not end in time."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program was still running {timeout:g} s after it "
                                 f"was asked to close; its output:\n{self.output()}") from None

    def resident_kib(self):
        """Resident memory (VmRSS) in KiB."""
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError(f"no VmRSS for process {self.pid}")

    def output(self):
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def stop(self, expected_status=0):
        """Ends the process if it still runs; fails if it had ended with another status.

        A crash (a signal, or a sanitizer's report and status) would otherwise
        show only as a wait that timed out.
        """
        if self._output.closed:
            return
        try:
            status = self.process.poll()
            if status is None:
                self.process.kill()
                self.process.wait(timeout=EXIT_SECONDS)
            elif status != expected_status:
                raise AssertionError(f"the program ended by itself with status {status}; "
                                     f"its output:\n{self.output()}")
        finally:
            self._output.close()
