#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it the way the archive
# would: its control fields, its files and their owner, a stripped binary
# without a run path, Debian's copyright and changelog, and lintian.
# Usage: debian_package_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
here=$(dirname "$0")
source "$here/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/kalmur_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single kalmur_*.deb"
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }

step "control fields"
dpkg-deb --field "$deb"
package_version=$(field Version)
[[ $package_version == "$version"-* ]] || fail "Version $package_version is not of upstream $version"
[[ $(basename "$deb") == "kalmur_${package_version}_amd64.deb" ]] || fail "file name $(basename "$deb")"
while IFS='|' read -r name expected; do
  [[ $(field "$name") == "$expected" ]] || fail "$name is '$(field "$name")', not '$expected'"
done <<'EOF'
Package|kalmur
Architecture|amd64
Section|math
Priority|optional
Recommends|qt6-translations-l10n
EOF
# Found by dpkg-shlibdeps from the linked libraries, then what Qt loads
# by name at run time.
depends=$(field Depends)
for need in 'libc6 ' 'libstdc++6 ' 'libqt6core6 ' 'libqt6widgets6 ' \
            'fonts-ipafont-gothic | fonts-takao-gothic' libqt6svg6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $need"* ]] || fail "Depends lacks '$need': $depends"
done
[[ $(field Description | wc -l) -ge 4 ]] || fail "the description has no extended part"
[[ -n $(field Maintainer) && -n $(field Homepage) ]] || fail "no Maintainer or Homepage"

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
            share/doc/kalmur/copyright share/doc/kalmur/changelog.Debian.gz; do
  expect_file "$usr/$file"
done

step "binary"
sections=$(readelf --section-headers --wide "$usr/bin/kalmur")
! grep -qE '\.(symtab|debug_[a-z]+) ' <<<"$sections" || fail "kalmur is not stripped"
! readelf --dynamic "$usr/bin/kalmur" | grep -E 'RPATH|RUNPATH' || fail "kalmur has a run path"

step "copyright and changelog"
head -n1 "$usr/share/doc/kalmur/copyright" |
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
newest=$(gzip -dc "$usr/share/doc/kalmur/changelog.Debian.gz" | head -n1)
[[ $newest == "kalmur ($package_version) "* ]] ||
  fail "newest changelog entry '$newest' is not version $package_version"

step "lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

pass
