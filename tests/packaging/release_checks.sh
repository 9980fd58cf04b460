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
# A job of its own (set -m): a failed check, which ends the run here,
# stops the whole build.
set -m
nice -n 10 "$top/packaging/release/build-previous" "$previous" >"$previous_log" 2>&1 &
previous_build=$!
set +m
trap 'kill -- "-$previous_build" 2>/dev/null || true' EXIT

"$here/release_version_test.sh" "$dist"
"$here/autopkgtest_test.sh" "$debian_dir"

step "the previous release's build"
status=0
wait "$previous_build" || status=$?
trap - EXIT
cat "$previous_log"
[[ $status -eq 0 ]] || fail "build-previous ended with status $status"

"$here/release_upgrade_test.sh" "$dist" "$previous"
