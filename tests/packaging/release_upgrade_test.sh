#!/usr/bin/env bash
# The release in DIST_DIR installed over the previous one, as its users
# have it: the previous release's Windows installer and amd64 package are
# built from its commit (packaging/release/build-previous, into
# PREVIOUS_DIR), then each system's upgrade test installs the old, the
# new over it, and removes it again.
# Usage: release_upgrade_test.sh DIST_DIR PREVIOUS_DIR
set -euo pipefail
dist=$(realpath "$1") previous=$(realpath -m "$2")
here=$(dirname "$0")
top=$(cd "$here/../.." && pwd)
source "$here/checks.sh"

version=$(dpkg-parsechangelog --file "$top/debian/changelog" --show-field Version)
read -r previous_version _ < <(grep -v '^#' "$top/packaging/release/previous-release")
[[ $previous_version != "$version" ]] ||
  fail "packaging/release/previous-release names $version, the release itself"

step "the previous release, $previous_version, built from its commit"
"$top/packaging/release/build-previous" "$previous"

step "Debian: $previous_version, then $version"
"$here/debian_upgrade_test.sh" "$previous/kalmur_${previous_version}_amd64.deb" \
  "$dist/kalmur_${version}_amd64.deb"

step "Windows: $previous_version, then $version"
"$here/windows_upgrade_test.sh" "$previous/kalmur-$previous_version-setup.exe" \
  "$dist/kalmur-$version-setup.exe"
pass
