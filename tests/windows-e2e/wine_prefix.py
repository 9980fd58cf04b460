"""The Wine prefix the Windows tests run in: made once, then reused by every run.

Made without a display: Wine's own fonts copied in (Debian's Wine does not
load them by itself), the Japanese faces the window asks for mapped to
installed IPA faces, and Wine told to draw its own frames and place its own
windows, so that no window manager is needed and a closed window costs no
wait for one.
"""

import fcntl
import glob
import os
import shutil
import subprocess
import tempfile

READY_MARK = ".kalmur-prefix-ready"
MAKE_SECONDS = 300.0

REGISTRY = r"""Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"ＭＳ Ｐゴシック"="IPAPGothic"
"MS PGothic"="IPAPGothic"
"MS UI Gothic"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"
"MS Gothic"="IPAGothic"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]
"Tahoma Bold"=hex(7):69,00,70,00,61,00,67,00,70,00,2e,00,74,00,74,00,66,00,2c,00,49,00,50,00,41,00,50,00,47,00,6f,00,74,00,68,00,69,00,63,00,00,00,00,00

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
"Managed"="N"
"""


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


def prepare_prefix(prefix):
    """Makes the prefix unless a finished one is there; safe when runs race for it."""
    prefix = os.path.abspath(prefix)
    os.makedirs(os.path.dirname(prefix), exist_ok=True)
    with open(prefix + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(os.path.join(prefix, READY_MARK)):
            return
        shutil.rmtree(prefix, ignore_errors=True)
        _make(prefix)
        open(os.path.join(prefix, READY_MARK), "w").close()


def _make(prefix):
    environment = wine_environment(prefix)
    run = lambda *command: subprocess.run(command, env=environment, stdin=subprocess.DEVNULL,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                          check=True, timeout=MAKE_SECONDS)
    run("wineboot", "--init")
    run("wineserver", "-w")
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    for font in glob.glob("/usr/share/wine/fonts/*.ttf"):
        shutil.copy(font, fonts)
    with tempfile.TemporaryDirectory() as scratch:
        registry = os.path.join(scratch, "settings.reg")
        with open(registry, "wb") as settings:
            settings.write(REGISTRY.replace("\n", "\r\n").encode("utf-16"))  # with a BOM
        run("wine", "regedit", "/S", registry)
    run("wineserver", "-k")  # writes the registry to disk
    run("wineserver", "-w")
