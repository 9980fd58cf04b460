#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as a package would, and checks
# what a desktop finds there: the program, its menu entry and the icon it
# names at every size, and metadata that the desktop's validators accept.
# Usage: installed_tree_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
here=$(dirname "$0")
source "$here/checks.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
entry=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml

step "menu entry"
expect_file "$entry"
validate_desktop_entry "$entry"
command=$(desktop_key "$entry" Exec)
[[ -x $usr/bin/${command%% *} ]] || fail "Exec names '$command', not an installed program"

step "icon the entry names"
icon=$(desktop_key "$entry" Icon)
expect_file "$usr/share/icons/hicolor/scalable/apps/$icon.svg"
for size in 48 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  expect_file "$png"
  [[ $(png_size "$png") == "$size $size" ]] ||
    fail "$png is $(png_size "$png") pixels, not $size x $size"
done

step "software-centre metadata"
expect_file "$metainfo"
# Pedantic: any remark at all fails, down to hints. The tree check also
# finds the desktop entry that the metadata launches.
# appstream_cleanly validate|validate-tree PATH
appstream_cleanly() {
  local report
  report=$(appstreamcli "$1" --pedantic --no-net "$2" 2>&1) ||
    { echo "$report"; fail "appstreamcli $1 rejects $2"; }
  echo "$report"
  ! grep -qE '^[IWEP]: ' <<<"$report" || fail "appstreamcli $1 has something to say about $2"
}
appstream_cleanly validate "$metainfo"
appstream_cleanly validate-tree "$root"
newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "newest release in the metadata is $newest, the build is $version"

pass
