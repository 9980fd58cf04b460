#!/usr/bin/env bash
# Makes the release of the checkout's commit twice and requires the same
# files, byte for byte: first in the checkout itself (taking what make test
# built there), then in a clone in another folder, of another depth, later,
# under another time zone, locale and umask. No build path, time, host or
# user may reach a file. When a file differs, diffoscope shows where.
# The second build runs no package tests (the first ran them, or make test
# did): that is an option of the build that changes no byte, which the
# comparison shows. With a COMMAND, the first release is checked with it
# while the second is made, niced, beside it; its log is shown afterwards.
# Usage: release_reproducible_test.sh SOURCE_DIR DIST_DIR OUT_DIR [-- COMMAND...]
# The first release is left in DIST_DIR, the second in OUT_DIR's clone.
set -euo pipefail
top=$(realpath "$1") dist=$(realpath -m "$2") out=$(realpath -m "$3")
shift 3
[[ ${1-} != -- ]] || shift
here=$(dirname "$0")
source "$here/checks.sh"

started=$SECONDS
[[ -z $(git -C "$top" status --porcelain) ]] ||
  fail "$top has uncommitted changes: a release, and its check, is of a commit"
commit=$(git -C "$top" rev-parse HEAD)

step "first release, in $top"
(umask 022; TZ=UTC LC_ALL=C.UTF-8 make -C "$top" release DIST_DIR="$dist")
echo "made in $((SECONDS - started)) s"

clone=$out/another/folder/kalmur
second_release() (
  umask 002
  git clone --quiet --shared --no-checkout "$top" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  TZ=Asia/Tokyo LC_ALL=C DEB_BUILD_OPTIONS=nocheck make -C "$clone" release DIST_DIR="$clone/dist"
)
rm -rf "$out"
mkdir -p "$out"
second_started=$SECONDS
if (( $# )); then
  step "second release, in $clone, while the first is checked: $*"
  beside "$out/second-release.log" second_release
  "$@"
  beside_wait "the second release"
else
  step "second release, in $clone"
  second_release
fi
echo "made in $((SECONDS - second_started)) s"

step "comparison"
diff <(cd "$dist" && ls) <(cd "$clone/dist" && ls) || fail "the two releases hold other files"
different=()
for first in "$dist"/*; do
  name=${first##*/}
  cmp -s "$first" "$clone/dist/$name" && echo "identical: $name" || different+=("$name")
done
if (( ${#different[@]} )); then
  "$top/scripts/install-deps" release
  for name in "${different[@]}"; do
    diffoscope --max-report-size 200000 "$dist/$name" "$clone/dist/$name" || true
  done
  fail "differ between the two releases: ${different[*]}"
fi
echo "both releases in $((SECONDS - started)) s"

pass
