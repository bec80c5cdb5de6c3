#!/usr/bin/env bash
# The window image option: written whole under its name, or refused with a
# message and a failing exit status, never a file left half written.
#   window_image.sh WORKBENCH
set -u
workbench=$1
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$dir"
fail() { echo "FAIL: $*"; exit 1; }

"$workbench" --save-window-image "$dir/w.png" >/dev/null 2>"$dir/err" || fail "saving into a writable folder failed: $(cat "$dir/err")"
[ "$(head -c 4 "$dir/w.png" | tail -c 3)" = PNG ] || fail "w.png is no PNG image"

mkdir "$dir/locked" && chmod a-w "$dir/locked"
if [ "$(id -u)" != 0 ]; then
    "$workbench" --save-window-image "$dir/locked/w.png" >/dev/null 2>"$dir/err" && fail "a read-only folder was reported as saved"
    grep -q "locked/w.png: cannot save the window image" "$dir/err" || fail "no message: $(cat "$dir/err")"
    [ -z "$(ls -A "$dir/locked")" ] || fail "files left in the read-only folder: $(ls -A "$dir/locked")"
fi
"$workbench" --save-window-image "$dir/missing/w.png" >/dev/null 2>"$dir/err" && fail "a missing folder was reported as saved"
grep -q "missing/w.png: cannot save the window image" "$dir/err" || fail "no message: $(cat "$dir/err")"

# A pipe is written in place, not replaced by a file renamed over it (as
# root, the same rename replaced /dev/full with a PNG).
mkfifo "$dir/fifo.png"
cat "$dir/fifo.png" >"$dir/from_fifo" &
reader=$!
"$workbench" --save-window-image "$dir/fifo.png" >/dev/null 2>"$dir/err" || { kill $reader; fail "a FIFO: $(cat "$dir/err")"; }
[ -p "$dir/fifo.png" ] || { kill $reader; fail "the FIFO was replaced by a file"; }
wait $reader
[ "$(head -c 4 "$dir/from_fifo" | tail -c 3)" = PNG ] || fail "no PNG image through the FIFO"
echo "window image: ok"
