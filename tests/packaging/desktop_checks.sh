# shellcheck shell=bash
# What a desktop finds under a /usr, a scratch DESTDIR's or the system's
# own: the menu entry, the icon it names at every size and the software
# centre's metadata, each held to the desktop's own validators (sourced,
# not run; needs checks.sh).

# Errors, warnings and hints fail alike: a hint, such as two main
# categories, is a menu showing the entry twice.
validate_desktop_entry() {
  local report
  report=$(desktop-file-validate "$1" 2>&1) || { echo "$report"; fail "desktop-file-validate rejects $1"; }
  [[ -z $report ]] || { echo "$report"; fail "desktop-file-validate has something to say about $1"; }
}

# The value of KEY in the [Desktop Entry] group, untranslated.
desktop_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n1
}

# "WIDTH HEIGHT" of a PNG, from its IHDR chunk (big-endian, bytes 16..23).
png_size() {
  local b
  read -ra b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))" \
       "$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

# check_menu_entry USR ENTRY: valid, and starting a program of USR/bin.
check_menu_entry() {
  local usr=$1 entry=$2 command
  expect_file "$entry"
  validate_desktop_entry "$entry"
  command=$(desktop_key "$entry" Exec)
  [[ -x $usr/bin/${command%% *} ]] || fail "Exec names '$command', not an installed program"
}

# check_entry_icon USR ENTRY: the icon ENTRY names, in the hicolor theme as
# a drawing and at the sizes menus and docks ask for.
check_entry_icon() {
  local usr=$1 entry=$2 icon size png
  icon=$(desktop_key "$entry" Icon)
  expect_file "$usr/share/icons/hicolor/scalable/apps/$icon.svg"
  for size in 48 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    expect_file "$png"
    [[ $(png_size "$png") == "$size $size" ]] ||
      fail "$png is $(png_size "$png") pixels, not $size x $size"
  done
}

# appstream_cleanly validate|validate-tree PATH: pedantic, so any remark at
# all fails, down to hints.
appstream_cleanly() {
  local report
  report=$(appstreamcli "$1" --pedantic --no-net "$2" 2>&1) ||
    { echo "$report"; fail "appstreamcli $1 rejects $2"; }
  echo "$report"
  ! grep -qE '^[IWEP]: ' <<<"$report" || fail "appstreamcli $1 has something to say about $2"
}

# check_metainfo METAINFO VERSION: valid, its newest release VERSION.
check_metainfo() {
  local metainfo=$1 version=$2 newest
  expect_file "$metainfo"
  appstream_cleanly validate "$metainfo"
  newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
  [[ $newest == "$version" ]] || fail "newest release in $metainfo is '$newest', not $version"
}
