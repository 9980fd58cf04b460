"""Bounded waiting: every wait in the end-to-end tests ends, and says what it waited for."""

import time

POLL_SECONDS = 0.02


class WaitTimeout(AssertionError):
    """A condition did not come true in time (a test failure, not an error)."""


def wait_until(probe, what, timeout=10.0):
    """Calls probe() until it returns something truthy and returns that.

    On timeout fails with `what` and the last value probe() gave, so a
    failure reads like "waited 10 s for the error box; last seen: []".
    An exception raised by probe() counts as a falsy value while time is
    left (the window or bus may still be coming up) and is reported at the end.
    """
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # noqa: BLE001 - reported below if it persists
            last = error
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"waited {timeout:g} s for {what}; last seen: {last!r}")
        time.sleep(POLL_SECONDS)


def wait_for_value(read, expected, what, timeout=10.0):
    """Calls read() until it gives expected; a failure names the value last read."""
    seen = []

    def probe():
        seen[:] = [read()]
        return seen[0] == expected
    try:
        wait_until(probe, what, timeout)
    except WaitTimeout:
        last = repr(seen[0]) if seen else "nothing (it could not be read)"
        raise WaitTimeout(f"waited {timeout:g} s for {what} to be {expected!r}; "
                          f"it was {last}") from None
