#!/usr/bin/env bash
# The checks of a made release (make release's DIST_DIR): what each file
# says its version is, the package's autopkgtest against the amd64 package
# in DEBIAN_DIR (a packaging/build-package folder), and the upgrade from
# the previous release on Debian and Windows. The previous release is
# built (packaging/release/build-previous, into PREVIOUS_DIR) while the
# autopkgtest runs, which mostly waits on X servers and a screen reader.
# Usage: release_checks.sh DIST_DIR DEBIAN_DIR PREVIOUS_DIR
set -euo pipefail
dist=$1 debian_dir=$2 previous=$3
here=$(dirname "$0")
top=$(cd "$here/../.." && pwd)
source "$here/checks.sh"

previous_log=${previous%/}.log
mkdir -p "$(dirname "$previous_log")"
beside "$previous_log" "$top/packaging/release/build-previous" "$previous"

"$here/release_version_test.sh" "$dist"
"$here/autopkgtest_test.sh" "$debian_dir"
beside_wait "the previous release's build"

"$here/release_upgrade_test.sh" "$dist" "$previous"
