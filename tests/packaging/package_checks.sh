# shellcheck shell=bash
# Helpers of the Debian package tests (sourced, not run; needs checks.sh):
# building the package, linting it, installing it, upgrading and purging it.

# build_package SOURCE_DIR OUT_DIR [dpkg-buildpackage option...]: the
# package of the checkout, built in OUT_DIR, the log shown only on failure.
build_package() {
  local top=$1 out=$2; shift 2
  local started=$SECONDS
  mkdir -p "$out"
  "$top/packaging/build-package" "$out" "$@" >"$out/build.log" 2>&1 ||
    { cat "$out/build.log"; fail "dpkg-buildpackage failed in $out"; }
  echo "built in $((SECONDS - started)) s"
}

# lintian, down to pedantic tags and hints: what it may leave unsaid is in
# debian/*lintian-overrides, each with its reason; any other tag fails.
lint_cleanly() {
  local status=0
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$@" || status=$?
  [[ $status -eq 0 ]] || fail "lintian: tags outside the overrides, or no run (status $status)"
}

# Installing needs root. A package installed before a test began is the
# machine's own: the test leaves it as it is and skips.
apt_get() {
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo -n)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}

# apt_or_fail MESSAGE APT_ARGUMENT...: apt's own words shown only when it fails.
apt_or_fail() {
  local message=$1 output; shift
  output=$(apt_get "$@" 2>&1) || { tail -n 25 <<<"$output"; fail "$message"; }
}

installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == *" installed" ]]
}

# may_install PACKAGE: whether this run may install and purge PACKAGE here;
# says why not.
may_install() {
  if [[ $(id -u) -ne 0 ]] && ! sudo -n true 2>/dev/null; then
    echo "skipped: installing needs root or sudo without a password"; return 1
  fi
  if installed "$1"; then
    echo "skipped: $1 is installed on this machine already and is left as it is"; return 1
  fi
}

# expect_version PACKAGE VERSION: installed, at VERSION.
expect_version() {
  local status
  status=$(dpkg-query -W -f='${Version} ${db:Status-Status}' "$1" 2>/dev/null || true)
  [[ $status == "$2 installed" ]] || fail "dpkg has $1 as '$status', not '$2 installed'"
}

# The program must load all its libraries, say why it cannot open its
# window and end with status 1.
start_without_display() {
  local output status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1) || status=$?
  echo "$1 without a display: status $status: $output"
  [[ $status -eq 1 && -n $output && $output != *"error while loading"* ]] ||
    fail "$1 did not end cleanly without a display"
}

# The paths dpkg has of an installed PACKAGE, conffiles among them, sorted.
package_paths() {
  dpkg-query -L "$1" | grep -vx '/\.' | LC_ALL=C sort -u
}

# The paths a .deb ships, as dpkg lists them once it is installed, sorted.
deb_paths() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | sed -e 's,^\./,/,' -e 's,/$,,' | grep -v '^$' |
    LC_ALL=C sort -u
}

# What the file system holds named for PACKAGE where packages and their
# maintainer scripts put files, dpkg's own records among them: what was not
# there before the package came must be gone once it is purged.
named_after() {
  find /etc /opt /srv /usr /var -path /var/tmp -prune -o -name "*$1*" -print 2>/dev/null |
    LC_ALL=C sort
}

# unowned PATHS_FILE: the paths of PATHS_FILE still on the file system that
# no installed package has (a folder that another package shares stays).
unowned() {
  local path present=()
  while IFS= read -r path; do
    if [[ -e $path || -L $path ]]; then present+=("$path"); fi
  done <"$1"
  (( ${#present[@]} )) || return 0
  LC_ALL=C comm -23 <(printf '%s\n' "${present[@]}" | LC_ALL=C sort -u) \
    <(dpkg-query -S "${present[@]}" 2>/dev/null | sed 's/^.*: //' | LC_ALL=C sort -u)
}

# no_files_before PACKAGE DEB...: none of the files the DEBs ship is on
# the machine unless another package has it: a purge that failed before
# leaves them, and they would read as this run's.
no_files_before() {
  local package=$1 left; shift
  left=$(for deb in "$@"; do deb_paths "$deb"; done | LC_ALL=C sort -u | unowned /dev/stdin)
  [[ -z $left ]] || { echo "$left"
    fail "files of $package are on this machine with no $package installed, left by an earlier purge? (above)"; }
}

# purge_leaves_nothing PACKAGE BEFORE PATHS...: apt-get purge PACKAGE, then
# dpkg knows nothing of it, no path of the files PATHS (package_paths's) is
# left and nothing named for it that BEFORE (named_after's) lacks.
purge_leaves_nothing() {
  local package=$1 before=$2 left status; shift 2
  apt_or_fail "apt-get cannot purge $package" purge "$package"
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ -z $status || $status == not-installed ]] ||
    fail "dpkg still has $package after purge, as $status"
  left=$(cat "$@" | LC_ALL=C sort -u | unowned /dev/stdin)
  [[ -z $left ]] || { echo "$left"; fail "files of $package are left after purge (above)"; }
  left=$(LC_ALL=C comm -13 "$before" <(named_after "$package"))
  [[ -z $left ]] || { echo "$left"; fail "files named for $package are left after purge (above)"; }
}

# Installs the package with apt, as a user would, starts the installed
# program without a display, purges the package and checks that nothing of
# it is left. Runs in a subshell: the purge it leaves for its end, should a
# step fail, is its own and leaves the caller's EXIT trap as it is.
install_and_remove() (
  deb=$1
  package=$(dpkg-deb --field "$deb" Package)
  may_install "$package" || exit 0
  state=$(mktemp -d)
  trap 'apt_get purge "$package" >/dev/null 2>&1 || true; rm -rf "$state"' EXIT
  no_files_before "$package" "$deb"
  named_after "$package" >"$state/before"
  apt_or_fail "apt-get cannot install $deb" install "$deb"
  package_paths "$package" >"$state/paths"
  grep -qx /usr/bin/kalmur "$state/paths" || fail "dpkg does not list /usr/bin/kalmur"
  start_without_display /usr/bin/kalmur
  purge_leaves_nothing "$package" "$state/before" "$state/paths"
)
