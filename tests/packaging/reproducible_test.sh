#!/usr/bin/env bash
# Builds the package of one checkout twice, from two folders of different
# names and depths, one after the other, with a different time zone, locale
# and umask, and requires byte-identical .deb files (the program and its
# debug symbols): no build path, date, host or user may reach them.
# The builds skip the tests (nocheck): the tests add nothing to the package.
# Usage: reproducible_test.sh SOURCE_DIR OUT_DIR
# The first build stays in OUT_DIR/first for further checks.
set -euo pipefail
top=$(realpath "$1") out=$(realpath -m "$2")
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/package_checks.sh"

rm -rf "$out/first" "$out/second"
export DEB_BUILD_OPTIONS="nocheck"

step "first build, in $out/first"
(umask 022; TZ=UTC LC_ALL=C.UTF-8 build_package "$top" "$out/first")

step "second build, in $out/second/another/folder"
(umask 002; TZ=Asia/Tokyo LC_ALL=C build_package "$top" "$out/second/another/folder")

step "comparison"
compared=0
for first in "$out"/first/*.deb; do
  name=$(basename "$first")
  second=$out/second/another/folder/$name
  expect_file "$second"
  sha256sum "$first" "$second"
  if ! cmp -s "$first" "$second"; then
    if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" || true; fi
    diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
    fail "$name differs between the two builds"
  fi
  compared=$((compared + 1))
done
[[ $compared -ge 1 ]] || fail "the first build made no .deb"

pass
