#!/usr/bin/env bash
# Installs the previous release's Windows installer, then this one over it,
# then uninstalls, under Wine in a prefix of its own (removed at the end):
# one folder (one the user chose), one shortcut, one installed-apps entry
# showing the new version, a running calculator refused, nothing left over.
# Usage: windows_upgrade_test.sh OLD_SETUP NEW_SETUP
#   e.g. windows_upgrade_test.sh build-release/previous/kalmur-1.0.0-setup.exe \
#          dist/kalmur-1.0.1-setup.exe
set -euo pipefail
[[ $# -eq 2 && -f $1 && -f $2 ]] || { echo "usage: $0 OLD_SETUP NEW_SETUP" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
exec /usr/bin/python3 "$here/../windows-e2e/upgrade_check.py" "$1" "$2"
