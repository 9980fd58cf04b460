"""An installation of kalmur under Wine as a user sees it: its folder, its
Start-menu shortcut and its entry among the installed apps; and the Wine
tools that run installers and read those back."""

import hashlib
import os
import pwd
import re
import struct
import subprocess

TOOL_SECONDS = 120.0
UNINSTALL_KEYS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
UNINSTALL_KEY = UNINSTALL_KEYS + r"\Kalmur"
# Wherever an installer might have left something of its own, whatever its name.
SYSTEM_UNINSTALL_KEYS = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SOFTWARE_KEYS = (r"HKCU\Software", r"HKLM\Software")
USER = pwd.getpwuid(os.getuid()).pw_name  # Wine names the Windows user after the Unix one
# The exit code of an installer or uninstaller that found the calculator running.
EXIT_PROGRAM_RUNNING = 2


def windows_path(*parts):
    return "\\".join(("C:", "users", USER) + parts)


DEFAULT_DIRECTORY = windows_path("AppData", "Local", "Programs", "Kalmur")
SHORTCUT = windows_path("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                        "Kalmur.lnk")
TEMPORARY = windows_path("Temp")
PROGRAM_FILE, UNINSTALLER_FILE = "kalmur.exe", "uninstall.exe"
INSTALLED_FILES = (PROGRAM_FILE, UNINSTALLER_FILE)


def program_in(directory):
    return directory + "\\" + PROGRAM_FILE


def uninstaller_in(directory):
    return directory + "\\" + UNINSTALLER_FILE


class Wine:
    """Runs Windows programs in one Wine session and reads what they leave."""

    def __init__(self, environment):
        self.environment = environment

    def run(self, *command, output=False, **extra_environment):
        """Runs a Windows program to its end. Without `output`, its output goes to
        /dev/null: a program it starts and leaves running must not hold our pipe."""
        sink = subprocess.PIPE if output else subprocess.DEVNULL
        return subprocess.run(["wine", *command], stdin=subprocess.DEVNULL, stdout=sink,
                              stderr=sink, env=dict(self.environment, **extra_environment),
                              timeout=TOOL_SECONDS)

    def start(self, *command, **extra_environment):
        """Starts a Windows program and leaves it running."""
        return subprocess.Popen(["wine", *command], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                env=dict(self.environment, **extra_environment))

    def unix(self, path):
        drive_c = os.path.join(self.environment["WINEPREFIX"], "drive_c")
        return os.path.join(drive_c, *path.split("\\")[1:])

    def registry(self, key):
        """What `reg query` prints for the key, or None when it does not exist."""
        result = self.run("reg", "query", key, output=True)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None

    def registry_value(self, key, name):
        match = re.search(rf"^\s+{re.escape(name)}\s+REG_\w+\s+(.*?)\r?$",
                          self.registry(key) or "", re.MULTILINE)
        return match.group(1) if match else None

    def subkeys(self, key):
        """The names of a key's subkeys ([] when the key does not exist)."""
        prefix = key.split("\\", 1)[1].lower() + "\\"
        names = []
        for line in (self.registry(key) or "").splitlines():
            _, _, path = line.strip().partition("\\")
            if path.lower().startswith(prefix) and "\\" not in path[len(prefix):]:
                names.append(path[len(prefix):])
        return sorted(names)


def installation(wine, directory):
    """All an installer leaves in `directory`, the shortcut and the uninstall
    entry, down to the files' bytes and times: equal snapshots mean nothing changed."""
    folder = wine.unix(directory)
    files = {}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else ():
        path = os.path.join(folder, name)
        with open(path, "rb") as file:
            files[name] = (hashlib.sha256(file.read()).hexdigest(), os.stat(path).st_mtime_ns)
    shortcut = wine.unix(SHORTCUT)
    return {
        "files": files,
        "shortcut": os.stat(shortcut).st_mtime_ns if os.path.exists(shortcut) else None,
        "entry": wine.registry(UNINSTALL_KEY),
    }


def installer_version(path):
    """The x.y.z of an installer's file name, kalmur-x.y.z-setup.exe."""
    return re.fullmatch(r"kalmur-(.+)-setup\.exe", os.path.basename(path)).group(1)


VERSION_INFO_KEY = "VS_VERSION_INFO\0".encode("utf-16-le")
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


def file_version(path):
    """The file version of a program's version resource (VS_FIXEDFILEINFO), as "a.b.c.d"."""
    with open(path, "rb") as file:
        data = file.read()
    start = data.find(VERSION_INFO_KEY)
    if start < 0:
        raise AssertionError(f"{path} has no version resource")
    # The fixed part follows the key, aligned to 32 bits within the resource.
    fixed = start + len(VERSION_INFO_KEY)
    fixed += -(fixed - (start - 6)) % 4
    signature, _, most, least = struct.unpack_from("<4I", data, fixed)
    if signature != FIXED_FILE_INFO_SIGNATURE:
        raise AssertionError(f"{path}: no fixed file information after VS_VERSION_INFO")
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


SHELL_LINK_HEADER_SIZE = 0x4C
HAS_TARGET_ID_LIST, HAS_LINK_INFO = 0x1, 0x2


def shortcut_target(path):
    """The local path a shell link (.lnk) points at, from its LinkInfo ([MS-SHLLINK])."""
    with open(path, "rb") as file:
        data = file.read()
    (flags,) = struct.unpack_from("<I", data, 0x14)
    info = SHELL_LINK_HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        info += 2 + struct.unpack_from("<H", data, info)[0]
    if not flags & HAS_LINK_INFO:
        raise AssertionError(f"{path} names no local path")
    header_size, _, _, base_path = struct.unpack_from("<4I", data, info + 4)
    if header_size >= 0x24:  # with the path in UTF-16 too
        (unicode_path,) = struct.unpack_from("<I", data, info + 0x1C)
        start = info + unicode_path
        end = start + data[start:].decode("utf-16-le", "replace").index("\0") * 2
        return data[start:end].decode("utf-16-le")
    start = info + base_path
    return data[start:data.index(b"\0", start)].decode("latin-1")
