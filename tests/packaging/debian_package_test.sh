#!/usr/bin/env bash
# Builds the source and binary package from debian/, as a distribution's
# build farm would, for this machine's architecture; checks that the
# binary package says what debian/control says of it and holds the files a
# desktop needs, a program hardened as asked and found in the libraries it
# links; lints both with lintian (debian/*lintian-overrides say what it
# may leave unsaid); then installs the package, starts the installed
# program and removes the package again.
# The packages are built in OUT_DIR as make release builds them (with
# packaging/release/debian-packages's options), and stay there: the
# release of the same sources takes them as they are, tests and lint
# passed, rather than building them again.
# Usage: debian_package_test.sh SOURCE_DIR APP_ID VERSION OUT_DIR
set -euo pipefail
top=$1 app_id=$2 version=$3 out=$(realpath -m "$4")
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/package_checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "dpkg-buildpackage"
# The release's options (packaging/release/debian-packages), the tests
# left on unless DEB_BUILD_OPTIONS says nocheck.
DEB_BUILD_OPTIONS="noddebs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" build_package "$top" "$out" -F
arch=$(dpkg --print-architecture)
deb=$out/kalmur_${version}_${arch}.deb
expect_file "$deb"
field() { dpkg-deb --field "$deb" "$1"; }

# control_field FIELD [PACKAGE]: FIELD of debian/control's stanza of the
# binary PACKAGE, or of the source stanza without one; continuation lines
# as they stand.
control_field() {
  awk -v field="$1" -v package="${2-}" '
    BEGIN { RS = ""; FS = "\n" }
    package == "" ? NR == 1 : $0 ~ "(^|\n)Package: *" package "(\n|$)" {
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        if ($i ~ /^[^ \t]/) taking = (index($i, field ":") == 1)
        if (!taking) continue
        line = $i
        if (index(line, field ":") == 1) sub(/^[^:]*: */, "", line)
        print line
      }
    }' "$top/debian/control"
}
# A field's relations, one a line, without substitution variables.
relations() { tr ',' '\n' | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' | grep -v -e '^$' -e '^[$]{' || true; }

step "control fields, as debian/control says"
dpkg-deb --field "$deb"
package=$(sed -n 's/^Package: *//p' "$top/debian/control" | head -n1)
[[ $(field Package) == "$package" ]] || fail "Package is '$(field Package)', not '$package'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not '$version'"
expected_arch=$(control_field Architecture "$package")
[[ $expected_arch == any ]] && expected_arch=$arch
[[ $(field Architecture) == "$expected_arch" ]] || fail "Architecture is '$(field Architecture)', not '$expected_arch'"
# The binary stanza's own, or else the source stanza's.
for name in Section Priority Maintainer Description; do
  expected=$(control_field "$name" "$package")
  [[ -n $expected ]] || expected=$(control_field "$name")
  [[ -n $expected ]] || fail "debian/control has no $name"
  [[ $(field "$name") == "$expected" ]] || fail "$name is '$(field "$name")', not '$expected'"
done
[[ $(field Recommends | relations) == "$(control_field Recommends "$package" | relations)" ]] ||
  fail "Recommends is '$(field Recommends)', not debian/control's"
# debian/control's own Depends, then what dpkg-shlibdeps finds in the
# libraries the program links.
depends=$(field Depends)
mapfile -t needs < <(control_field Depends "$package" | relations)
for need in "${needs[@]}" libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $need"[\ ,]* ]] || fail "Depends lacks '$need': $depends"
done

step "files a desktop looks for"
dpkg-deb --extract "$deb" "$work/root"
usr=$work/root/usr
for file in bin/kalmur \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/icons/hicolor/48x48/apps/$app_id.png" \
            "share/icons/hicolor/256x256/apps/$app_id.png" \
            share/man/man1/kalmur.1.gz; do
  expect_file "$usr/$file"
done

step "binary"
# What hardening=+all gives on Debian 12, which lintian checks only in
# part: PIE, the strong stack protector, fortified functions, RELRO and
# immediate binding. Its dpkg-buildflags has no control-flow protection
# (-fcf-protection) yet.
hardening-check --nocfprotection "$usr/bin/kalmur" || fail "kalmur lacks a hardening feature"

step "lintian"
lint_cleanly "$out/kalmur_${version}_${arch}.changes"

step "install, start, remove"
install_and_remove "$deb"

pass
