"""kalmur.exe as a process in the Wine session, and its window as seen from outside."""

import subprocess
import tempfile

EXIT_SECONDS = 20.0
MAIN_TITLE = "KALMUR"


class Controls:
    """The ten controls, told apart as a person does: by their texts and places."""

    def __init__(self, children):
        by_class = lambda name: [child for child in children if child["class"] == name]
        by_text = {child["text"]: child["hwnd"] for child in children}
        self.excute = by_text["EXCUTE"]
        self.exit = by_text["EXIT"]
        self.lambda_box, self.x_box = (child["hwnd"] for child in
                                       sorted(by_class("Edit"), key=lambda c: c["place"][0]))
        empty_labels = sorted((c for c in by_class("Static") if c["text"] == ""),
                              key=lambda c: c["place"][1])
        self.result = empty_labels[0]["hwnd"]  # the upper of the two empty labels


class Calculator:
    """One run of the program. Leaving the `with` block ends it if it still runs."""

    def __init__(self, desktop, driver, executable):
        self.desktop = desktop
        self.driver = driver
        self._output = tempfile.TemporaryFile()
        self.process = subprocess.Popen(["wine", executable], stdin=subprocess.DEVNULL,
                                        stdout=self._output, stderr=subprocess.STDOUT,
                                        env=desktop.environment)
        try:
            self.window = driver.wait_window(MAIN_TITLE)
            self.hwnd = self.window["hwnd"]
            self.controls = Controls(driver.children(self.hwnd))
        except BaseException:
            self.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def output(self):
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def wait_for_exit(self):
        """The exit status, or a failure that says the program did not end in time."""
        try:
            return self.process.wait(timeout=EXIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"kalmur.exe was still running {EXIT_SECONDS:g} s after it "
                                 f"was asked to close; its output:\n{self.output()}") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=EXIT_SECONDS)
        self._output.close()

