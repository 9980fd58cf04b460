# shellcheck shell=bash
# Helpers shared by the packaging tests (sourced, not run).

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "PASS"; }

expect_file() { [[ -f $1 ]] || fail "missing $1"; }
