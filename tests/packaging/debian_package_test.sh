#!/usr/bin/env bash
# Builds the source and binary package from debian/, as a distribution's
# build farm would, and checks them the way the archive would: the control
# fields, the files and their owner, a stripped and hardened binary without
# a run path, Debian's copyright and changelog, lintian; then installs the
# package, starts the installed program and removes the package again.
# Usage: debian_package_test.sh SOURCE_DIR APP_ID VERSION
set -euo pipefail
top=$1 app_id=$2 version=$3
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/package_checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "dpkg-buildpackage"
build_package "$top" "$work" -F
deb=$work/kalmur_${version}_amd64.deb
expect_file "$deb"
field() { dpkg-deb --field "$deb" "$1"; }

step "control fields"
dpkg-deb --field "$deb"
while IFS='|' read -r name expected; do
  [[ $(field "$name") == "$expected" ]] || fail "$name is '$(field "$name")', not '$expected'"
done <<EOF2
Package|kalmur
Version|$version
Architecture|amd64
Section|math
Priority|optional
Recommends|qt6-translations-l10n, qt6-wayland
EOF2
# Found by dpkg-shlibdeps from the linked libraries, then what Qt loads
# by name at run time.
depends=$(field Depends)
for need in 'libc6 ' 'libstdc++6 ' 'libqt6core6 ' 'libqt6widgets6 ' 'libqt6svg6 ' \
            'fonts-ipafont-gothic | fonts-takao-gothic' qt6-qpa-plugins; do
  [[ ", $depends," == *", $need"* ]] || fail "Depends lacks '$need': $depends"
done
[[ $(field Description | wc -l) -ge 4 ]] || fail "the description has no extended part"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"

step "files"
dpkg-deb --contents "$deb" >"$work/contents"
! grep -v ' root/root ' "$work/contents" || fail "files not owned by root/root"
! grep -E ' \./(usr/local|opt|home|tmp)/' "$work/contents" || fail "files outside /usr"
dpkg-deb --extract "$deb" "$work/root"
usr=$work/root/usr
for file in bin/kalmur \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/icons/hicolor/48x48/apps/$app_id.png" \
            "share/icons/hicolor/256x256/apps/$app_id.png" \
            share/man/man1/kalmur.1.gz \
            share/doc/kalmur/copyright share/doc/kalmur/changelog.gz; do
  expect_file "$usr/$file"
done

step "binary"
sections=$(readelf --section-headers --wide "$usr/bin/kalmur")
! grep -qE '\.(symtab|debug_[a-z]+) ' <<<"$sections" || fail "kalmur is not stripped"
! readelf --dynamic "$usr/bin/kalmur" | grep -E 'RPATH|RUNPATH' || fail "kalmur has a run path"
# What hardening=+all gives on Debian 12: PIE, the strong stack protector,
# fortified functions, RELRO and immediate binding. Its dpkg-buildflags has
# no control-flow protection (-fcf-protection) yet.
hardening-check --nocfprotection "$usr/bin/kalmur" || fail "kalmur lacks a hardening feature"

step "copyright and changelog"
head -n1 "$usr/share/doc/kalmur/copyright" |
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
newest=$(gzip -dc "$usr/share/doc/kalmur/changelog.gz" | head -n1)
[[ $newest == "kalmur ($version) "* ]] || fail "newest changelog entry '$newest' is not version $version"

step "lintian"
lint_cleanly "$work"/kalmur_"${version}"_amd64.changes

step "install, start, remove"
install_and_remove "$deb"

pass
