#!/usr/bin/env bash
# Reads each file of a release (make release's DIST_DIR) and requires the
# version and the date of the top entry of the changelog in its source
# archive, wherever a file states them: the packages' control fields,
# software-centre metadata and manual page, the Windows program's version
# resource and manifest, the installer's version resource, the site's
# service worker, the release notes; then the files SHA256SUMS lists.
# Usage: release_version_test.sh DIST_DIR
set -euo pipefail
dist=$(realpath "$1")
here=$(dirname "$0")
source "$here/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "the version of the source archive's changelog"
sources=("$dist"/kalmur-*[0-9].tar.gz)
expect_file "${sources[0]}"
tar -C "$work" -xzf "${sources[0]}" --wildcards '*/debian/changelog'
changelog=("$work"/kalmur-*/debian/changelog)
version=$(dpkg-parsechangelog --file "${changelog[0]}" --show-field Version)
day=$(date -u -d "@$(dpkg-parsechangelog --file "${changelog[0]}" --show-field Timestamp)" +%F)
echo "$version, $day"
[[ ${changelog[0]} == "$work/kalmur-$version/debian/changelog" ]] ||
  fail "the source archive's folder is not kalmur-$version"

step "files"
expected=$(printf '%s\n' SHA256SUMS "kalmur-$version-release-notes.txt" "kalmur-$version-setup.exe" \
  "kalmur-$version-site.tar.gz" "kalmur-$version.exe" "kalmur-$version.tar.gz" \
  "kalmur_${version}.dsc" "kalmur_${version}.tar.xz" \
  "kalmur_${version}_amd64.deb" "kalmur_${version}_arm64.deb" | LC_ALL=C sort)
diff <(echo "$expected") <(cd "$dist" && LC_ALL=C ls) || fail "$dist holds other files"
(cd "$dist" && sha256sum --check --strict SHA256SUMS) || fail "a file does not match SHA256SUMS"
[[ $(wc -l <"$dist/SHA256SUMS") -eq $(($(wc -l <<<"$expected") - 1)) ]] ||
  fail "SHA256SUMS does not list every other file"

# same WHAT ACTUAL: ACTUAL must be the expected text.
same() { [[ $2 == "$3" ]] || fail "$1 says '$2', not '$3'"; }

step "Debian packages"
same "the .dsc's Version" "$(sed -n 's/^Version: //p' "$dist/kalmur_$version.dsc")" "$version"
for arch in amd64 arm64; do
  deb=$dist/kalmur_${version}_$arch.deb
  root=$work/$arch
  same "the $arch package's Version" "$(dpkg-deb --field "$deb" Version)" "$version"
  dpkg-deb --extract "$deb" "$root"
  release=$(grep -o -m1 '<release version="[^"]*" date="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml)
  same "the $arch package's metadata" "$release" "<release version=\"$version\" date=\"$day\""
  header=$(gzip -dc "$root/usr/share/man/man1/kalmur.1.gz" | grep -m1 '^\.TH ')
  same "the $arch package's manual page" "$header" ".TH KALMUR 1 $day \"kalmur $version\" \"User Commands\""
done

# The value after KEY among the UTF-16 strings of a version resource.
resource_value() { strings -a -el "$1" | grep -A1 -xF "$2" | sed -n 2p; }

step "Windows program and installer"
exe=$dist/kalmur-$version.exe
for key in FileVersion ProductVersion; do
  same "kalmur.exe's $key" "$(resource_value "$exe" "$key")" "$version"
  same "the installer's $key" "$(resource_value "$dist/kalmur-$version-setup.exe" "$key")" "$version"
done
identity=$(strings -a "$exe" | grep -o -m1 'name="Kalmur.Kalmur" version="[^"]*"')
same "kalmur.exe's manifest" "$identity" "name=\"Kalmur.Kalmur\" version=\"$version.0\""

step "site"
worker=$(tar -xzOf "$dist/kalmur-$version-site.tar.gz" "kalmur-$version-site/sw.js")
cache=$(grep -o -m1 "const CACHE = 'kalmur-[^-]*-" <<<"$worker")
same "the service worker's cache" "$cache" "const CACHE = 'kalmur-$version-"

step "release notes"
same "the release notes" "$(head -n1 "$dist/kalmur-$version-release-notes.txt")" "kalmur $version, released $day"

pass
