#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) against a built .deb on
# this machine (the null testbed): apt installs the package and the tests'
# Depends, and the end-to-end cases drive /usr/bin/kalmur. A kalmur that
# was not installed before is purged afterwards.
# Usage: autopkgtest_test.sh BUILD_OUT_DIR
# BUILD_OUT_DIR is a packaging/build-package folder: the .deb and, in
# kalmur-VERSION/, the source tree it was built from.
set -euo pipefail
out=$(realpath "$1")
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/package_checks.sh"

debs=("$out"/kalmur_*_"$(dpkg --print-architecture)".deb)
expect_file "${debs[0]}"
version=$(dpkg-deb --field "${debs[0]}" Version)
tree=$out/kalmur-$version
expect_file "$tree/debian/tests/control"
if ! installed kalmur; then
  trap 'apt_get purge kalmur >/dev/null 2>&1 || true' EXIT
fi

rm -rf "$out/autopkgtest"
step "autopkgtest ${debs[0]##*/} -- null"
status=0
autopkgtest --output-dir "$out/autopkgtest" "${debs[0]}" "$tree" -- null || status=$?
[[ $status -eq 0 ]] || fail "autopkgtest ended with status $status (see $out/autopkgtest)"

pass
