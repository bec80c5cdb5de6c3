#!/usr/bin/env bash
# Runs the delmesh program as a user would and checks exit status, messages
# and files. DELMESH is the program, DATA the sample folder.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {  # expected-status description command...
    local want=$1 what=$2
    shift 2
    "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" -eq "$want" ] || fail "$what: exit $got, wanted $want; stderr: $(cat err.txt)"
}

# generate: same seed, same bytes; the file reads back as its count of points
expect_status 0 "generate" "$DELMESH" generate --count 1000 --seed 7 --output a.pnt
expect_status 0 "generate again" "$DELMESH" generate --count 1000 --seed 7 --output b.pnt
cmp -s a.pnt b.pnt || fail "same seed wrote different files"
[ "$(head -n 1 a.pnt)" = "1000 " ] || fail "count line is not '1000 '"
[ "$(wc -l < a.pnt)" -eq 1001 ] || fail "a.pnt does not have 1001 lines"
grep -q -- '-0.000000' a.pnt && fail "negative zero written"
expect_status 0 "generate default name" "$DELMESH" generate --count 5 --seed 1
[ -f input.pnt ] || fail "default output input.pnt not written"

# errors: one line on stderr, exit 1; usage errors exit 2
expect_status 1 "generate into missing folder" "$DELMESH" generate --count 5 --output nowhere/x.pnt
[ "$(wc -l < err.txt)" -eq 1 ] || fail "error is not one line: $(cat err.txt)"
grep -q 'nowhere/x.pnt' err.txt || fail "error does not name the file"
expect_status 2 "no subcommand" "$DELMESH"
expect_status 2 "unknown option" "$DELMESH" generate --bogus
expect_status 2 "negative count" "$DELMESH" generate --count -5
expect_status 0 "help" "$DELMESH" --help

for t in "$(dirname "$0")"/cli_*.sh; do
    [ -f "$t" ] && . "$t"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "cli tests passed"
