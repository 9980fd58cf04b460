# shellcheck shell=bash
# Helpers shared by the packaging tests (sourced, not run).

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "PASS"; }

expect_file() { [[ -f $1 ]] || fail "missing $1"; }

# beside LOG COMMAND...: starts COMMAND (a function too) niced, its output
# in LOG, while the caller goes on with its checks, which mostly wait. It
# is a job of its own (set -m), so that a caller that fails first stops it
# whole. One at a time; beside_wait ends it.
beside() {
  beside_log=$1; shift
  set -m
  ( renice -n 10 -p "$BASHPID" >/dev/null; "$@" ) >"$beside_log" 2>&1 &
  beside_job=$!
  set +m
  trap 'kill -- "-$beside_job" 2>/dev/null || true' EXIT
}

# beside_wait WHAT: waits for beside's COMMAND, shows its log, and fails
# if it failed.
beside_wait() {
  local status=0
  step "$1"
  wait "$beside_job" || status=$?
  trap - EXIT
  cat "$beside_log"
  [[ $status -eq 0 ]] || fail "$1 ended with status $status"
}
