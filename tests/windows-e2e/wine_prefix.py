"""The Wine prefix a run of cases works in: a copy of the build's prepared prefix.

scripts/wine-prefix prepares the build's prefix once per build (fonts, font
substitutes, Wine drawing its own frames). The cases need a session of their
own on their own X server: the first Wine process of a session fixes the
display driver for all that follow, and the build's session runs without a
display. So each run gets a hard-linked copy of the prefix, which costs
almost nothing: Wine replaces its registry files on saving instead of
writing into them, and writes nothing else that the copy shares.
"""

import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
PREPARE = os.path.join(HERE, "..", "..", "scripts", "wine-prefix")
PREPARED_MARK = ".kalmur-prepared"
PREPARE_SECONDS = 600.0


def wine_environment(prefix, **extra):
    """The environment for Wine tools and programs in `prefix`."""
    environment = dict(os.environ)
    environment.pop("DISPLAY", None)
    environment.update(
        WINEPREFIX=os.path.abspath(prefix),
        WINEARCH="win64",
        WINEDEBUG="-all",
        # No .NET or HTML runtime asked for, no menu entries written into the host's home.
        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=",
        LC_ALL="C.UTF-8",
    )
    environment.update(extra)
    return environment


def copy_of_prepared_prefix(prepared, copy):
    """A fresh hard-linked copy of `prepared` at `copy`, preparing `prepared` if need be."""
    if not os.path.exists(os.path.join(prepared, PREPARED_MARK)):
        # Prepared here, outside a test run: the session it starts is not needed.
        for command in ([PREPARE, prepared], [PREPARE, "--stop", prepared]):
            subprocess.run(command, stdin=subprocess.DEVNULL, check=True,
                           env=wine_environment(prepared), timeout=PREPARE_SECONDS)
    shutil.rmtree(copy, ignore_errors=True)
    subprocess.run(["cp", "-al", prepared, copy], check=True)
    return copy
