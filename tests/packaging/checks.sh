# shellcheck shell=bash
# Helpers shared by the packaging tests (sourced, not run).

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "PASS"; }

expect_file() { [[ -f $1 ]] || fail "missing $1"; }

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
