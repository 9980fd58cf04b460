#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as a package would, and checks
# what a desktop finds there: the program, its menu entry and the icon it
# names at every size, and metadata that the desktop's validators accept.
# Usage: installed_tree_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/desktop_checks.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
entry=$usr/share/applications/$app_id.desktop

step "menu entry"
check_menu_entry "$usr" "$entry"

step "icon the entry names"
check_entry_icon "$usr" "$entry"

step "software-centre metadata"
check_metainfo "$usr/share/metainfo/$app_id.metainfo.xml" "$version"
# The tree check also finds the desktop entry that the metadata launches.
appstream_cleanly validate-tree "$root"

pass
