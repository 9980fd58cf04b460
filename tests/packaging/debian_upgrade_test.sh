#!/usr/bin/env bash
# A user's upgrade, from the previous release's Debian package to this
# one's, then purge: apt installs OLD_DEB (its dependencies from apt), then
# NEW_DEB over it. After the upgrade dpkg has NEW_DEB's version, the menu
# entry, its icon and the metadata (listing the new release) pass the
# desktop's validators, nothing of the old version that the new one does
# not ship is left, and the calculator starts, computes and closes on an X
# server of its own. apt-get purge then leaves no file of either version,
# no record in dpkg and nothing named for the package. Needs root; a
# package installed before is left as it is.
# Usage: debian_upgrade_test.sh OLD_DEB NEW_DEB
set -euo pipefail
old_deb=$(realpath "$1") new_deb=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
source "$here/package_checks.sh"
source "$here/desktop_checks.sh"

# A user's calculator takes its time: the whole pass through the window,
# from the X server's start to the program's exit, is bounded by this.
smoke_deadline=300

expect_file "$old_deb"
expect_file "$new_deb"
package=$(dpkg-deb --field "$new_deb" Package)
old_version=$(dpkg-deb --field "$old_deb" Version)
new_version=$(dpkg-deb --field "$new_deb" Version)
[[ $(dpkg-deb --field "$old_deb" Package) == "$package" ]] ||
  fail "${old_deb##*/} is not of $package, the package ${new_deb##*/} holds"
# apt refuses a lower version without --allow-downgrades, and takes the
# same version for a reinstall: neither is an upgrade.
dpkg --compare-versions "$new_version" gt "$old_version" ||
  fail "$package $new_version is not above $old_version: apt would refuse it or downgrade"
may_install "$package" || exit 0

work=$(mktemp -d)
trap 'apt_get purge "$package" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
no_files_before "$package" "$old_deb" "$new_deb"
named_after "$package" >"$work/before"

step "install $package $old_version"
apt_or_fail "apt-get cannot install $old_deb" install "$old_deb"
expect_version "$package" "$old_version"
package_paths "$package" >"$work/old-paths"
start_without_display "/usr/bin/$package"

step "upgrade to $new_version"
apt_or_fail "apt-get cannot upgrade $package to $new_deb" install "$new_deb"
expect_version "$package" "$new_version"
package_paths "$package" >"$work/new-paths"

step "files: $new_version's, and none of $old_version's besides"
deb_paths "$new_deb" >"$work/shipped"
# dpkg keeps a conffile the new version dropped, unless the package says to
# remove it: it would stay on every machine upgraded.
kept=$(LC_ALL=C comm -23 "$work/new-paths" "$work/shipped")
[[ -z $kept ]] || { echo "$kept"; fail "dpkg keeps paths for $package that $new_version does not ship (above)"; }
missing=$(while IFS= read -r path; do [[ -e $path || -L $path ]] || echo "$path"; done <"$work/new-paths")
[[ -z $missing ]] || { echo "$missing"; fail "paths of $package $new_version are missing (above)"; }
left=$(LC_ALL=C comm -23 "$work/old-paths" "$work/new-paths" | unowned /dev/stdin)
[[ -z $left ]] || { echo "$left"; fail "files of $old_version that $new_version does not ship are left (above)"; }

step "menu entry, icon and metadata"
mapfile -t entries < <(grep -E '^/usr/share/applications/[^/]+\.desktop$' "$work/new-paths")
(( ${#entries[@]} == 1 )) || fail "$package $new_version ships ${#entries[@]} menu entries, not one"
check_menu_entry /usr "${entries[0]}"
check_entry_icon /usr "${entries[0]}"
app_id=$(basename "${entries[0]}" .desktop)
# The metadata names upstream releases: no epoch, no Debian revision.
upstream=${new_version#*:}
check_metainfo "/usr/share/metainfo/$app_id.metainfo.xml" "${upstream%-*}"

step "the upgraded calculator: a result, the error box, EXIT"
command=$(desktop_key "${entries[0]}" Exec)
/usr/bin/python3 "$here/../e2e/supervisor.py" --program "/usr/bin/${command%% *}" \
  --deadline "$smoke_deadline" smoke || fail "the upgraded calculator failed its run through the window"

step "purge"
purge_leaves_nothing "$package" "$work/before" "$work/old-paths" "$work/new-paths"

pass
