# shellcheck shell=bash
# Helpers of the Debian package tests (sourced, not run): building the
# package, linting it, installing it.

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

# Installs the package with apt, as a user would, starts the installed
# program without a display (it must load all its libraries, say why it
# cannot open its window and end with status 1), purges the package and
# checks that nothing of it is left. Needs root; a kalmur installed before
# is left alone.
apt_get() {
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo -n)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}

# Runs in a subshell: the purge it leaves for its end, should a step fail,
# is its own and leaves the caller's EXIT trap as it is.
install_and_remove() (
  local deb=$1
  if [[ $(id -u) -ne 0 ]] && ! sudo -n true 2>/dev/null; then
    echo "skipped: installing needs root or sudo without a password"; return
  fi
  if [[ $(dpkg-query -W -f='${Status}' kalmur 2>/dev/null || true) == *" installed" ]]; then
    echo "skipped: kalmur is installed on this machine already and is left as it is"; return
  fi
  trap 'apt_get purge kalmur >/dev/null 2>&1 || true' EXIT
  apt_get install "$deb" >/dev/null || fail "apt-get cannot install $deb"
  dpkg-query -L kalmur | grep -qx /usr/bin/kalmur || fail "dpkg does not list /usr/bin/kalmur"
  local output status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/kalmur 2>&1) || status=$?
  echo "installed kalmur without a display: status $status: $output"
  [[ $status -eq 1 && -n $output && $output != *"error while loading"* ]] ||
    fail "the installed kalmur did not end cleanly without a display"
  apt_get purge kalmur >/dev/null || fail "apt-get cannot remove kalmur"
  [[ ! -e /usr/bin/kalmur && ! -e /usr/share/doc/kalmur ]] || fail "files of kalmur are left after purge"
)
