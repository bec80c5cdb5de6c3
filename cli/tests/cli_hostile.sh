# Hostile input and unwritable output, for every command that reads a point
# file: each bad file is refused with exit 1 and one line on stderr naming the
# file and what is wrong, and no file in the current folder changes. The table
# in docs/HOSTILE_INPUT.md lists the same rows.

hostile_dir=$work/hostile
mkdir -p "$hostile_dir"
cd "$hostile_dir"

# Commands present in this build that take a point file first.
hostile_commands=()
"$DELMESH" --help >help.txt 2>&1
for c in store sweep vexa cpu-sweep cpu-vexa cluster check; do
    grep -qE "^  $c( |$)" help.txt && hostile_commands+=("$c")
done

# One good triangulation for check to pair with a bad point file.
printf '3 \n0, 0.000000, 0.000000 \n1, 0.000000, 1.000000 \n2, 1.000000, 0.000000 \n1 \n0, 1, 2 \n' >good.trn

# The malformed files and what each refusal must say, shared with the view's
# tests: file <tab> phrase.
hostile_inputs=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../fuzz/hostile_inputs" && pwd)

hostile_expect_refused() {  # path phrase command...
    local path=$1 phrase=$2
    shift 2
    for f in Output.trn triangSweep.cpu triangulationF.cpu; do printf 'kept\n' >"$f"; done
    "$@" </dev/null >out.txt 2>err.txt
    local got=$?
    [ "$got" -eq 1 ] || fail "$* on $(basename "$path"): exit $got, wanted 1; stderr: $(head -c 300 err.txt)"
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "$* on $(basename "$path"): not one line on stderr: $(head -c 300 err.txt)"
    grep -qF -- "$path: " err.txt || fail "$* on $(basename "$path"): message does not name the file: $(head -c 300 err.txt)"
    grep -qF -- "$phrase" err.txt || fail "$* on $(basename "$path"): message lacks '$phrase': $(head -c 300 err.txt)"
    for f in Output.trn triangSweep.cpu triangulationF.cpu; do
        [ "$(cat "$f")" = kept ] || fail "$* on $(basename "$path"): $f changed"
    done
    ls -A | grep -qE '\.([A-Za-z0-9]{6}|partial-[A-Za-z0-9]{6})$' && fail "$* on $(basename "$path"): left a temporary file: $(ls -A)"
}

hostile_run_all() {  # path phrase: every command on one bad input
    local path=$1 phrase=$2 c
    for c in "${hostile_commands[@]}"; do
        if [ "$c" = check ]; then
            hostile_expect_refused "$path" "$phrase" "$DELMESH" check "$path" good.trn
        else
            hostile_expect_refused "$path" "$phrase" "$DELMESH" "$c" "$path"
        fi
    done
}

hostile_rows=0
while IFS=$'\t' read -r name phrase; do
    case $name in '#'* | '') continue ;; esac
    hostile_run_all "$hostile_inputs/$name" "$phrase"
    hostile_rows=$((hostile_rows + 1))
done <"$hostile_inputs/refusals.txt"
[ "$hostile_rows" -gt 0 ] || fail "no rows read from $hostile_inputs/refusals.txt"

hostile_run_all "$PWD/missing.pnt" "cannot open file: No such file or directory"
mkdir -p folder.pnt
hostile_run_all "$PWD/folder.pnt" "is a directory"
hostile_long=$PWD/long
for i in $(seq 1 24); do hostile_long+=/$(printf 'd%.0s' $(seq 1 200)); done
hostile_run_all "$hostile_long.pnt" "File name too long"
hostile_run_all /dev/zero "is not a regular file"

# Without read permission. Root reads anyway, so the row runs as nobody when
# we are root and can drop to it.
printf '1\n1, 2\n' >unreadable.pnt
chmod 000 unreadable.pnt
if [ "$(id -u)" -ne 0 ]; then
    hostile_run_all "$PWD/unreadable.pnt" "cannot open file: Permission denied"
elif command -v setpriv >/dev/null && chmod 755 "$work" "$hostile_dir" &&
    setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    for c in "${hostile_commands[@]}"; do
        args=("$PWD/unreadable.pnt")
        [ "$c" = check ] && args+=(good.trn)
        setpriv --reuid=65534 --regid=65534 --clear-groups "$DELMESH" "$c" "${args[@]}" >out.txt 2>err.txt
        got=$?
        [ "$got" -eq 1 ] || fail "$c on an unreadable file: exit $got; $(cat err.txt)"
        grep -qF "unreadable.pnt: cannot open file: Permission denied" err.txt || fail "$c unreadable: $(cat err.txt)"
    done
fi
rm -f unreadable.pnt

# A count of points the machine cannot hold (two arrays of 16 GiB each) is
# refused before anything is allocated. Only where it truly cannot be held:
# elsewhere the run would be a real one.
if [ "$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)" -lt 34 ]; then
    hostile_expect_refused "$PWD/huge.pnt" "not enough memory for 2147483646 points" \
        timeout 120 "$DELMESH" generate --count 2147483646 --output "$PWD/huge.pnt"
    [ -e huge.pnt ] && fail "generate left a file for a count it refused"
fi

# A path far longer than the load dialog's old 80-character buffer is read
# whole.
hostile_top=$PWD/$(printf 'p%.0s' $(seq 1 120))
hostile_deep=$hostile_top/$(printf 'q%.0s' $(seq 1 120))
mkdir -p "$hostile_deep"
printf '3\n0, 0\n0, 1\n1, 0\n' >"$hostile_deep/tri.pnt"
for c in "${hostile_commands[@]}"; do
    [ "$c" = check ] && continue
    expect_status 0 "$c on a path of ${#hostile_deep} characters" "$DELMESH" "$c" "$hostile_deep/tri.pnt"
done
printf '3\n0, 0\n0, 1\n1, 0\n7, 7\nno more points\n' >extra_pairs.pnt
if printf '%s\n' "${hostile_commands[@]}" | grep -qx check; then
    expect_status 0 "pairs beyond the count are ignored" "$DELMESH" check extra_pairs.pnt good.trn
fi

# The format follows --format over the extension.
printf '3\n0 0\n0 1\n1 0\n' >really_dat.pnt
if printf '%s\n' "${hostile_commands[@]}" | grep -qx check; then
    expect_status 0 "--format dat reads a .pnt name as white-space pairs" "$DELMESH" check --format dat really_dat.pnt good.trn
fi
rm -rf "$hostile_top" folder.pnt

# Output that cannot be written: reported with exit 1 naming the file, and no
# half-written file left under the name or beside it.
hostile_has() { printf '%s\n' "${hostile_commands[@]}" generate | grep -qx "$1"; }
"$DELMESH" generate --count 5000 --seed 3 --output many.pnt >/dev/null 2>&1 || fail "generate many.pnt"
printf 'kept\n' >plain
hostile_outputs=("generate --count 5 --seed 1 --output")
hostile_has vexa && hostile_outputs+=("vexa many.pnt --seed 1 --output")
hostile_has store && hostile_outputs+=("store many.pnt --output")
hostile_has sweep && hostile_outputs+=("sweep many.pnt --size 2000x2000 --image")
# A full device: a private node where we may make one, so a writer that
# replaced it would not take the system's /dev/full with it.
hostile_full=$PWD/full_device
mknod "$hostile_full" c 1 7 2>/dev/null || hostile_full=/dev/full
for o in "${hostile_outputs[@]}"; do
    read -r -a cmd <<<"$o"
    hostile_expect_refused "$hostile_full" "No space left on device" "$DELMESH" "${cmd[@]}" "$hostile_full"
    [ -c "$hostile_full" ] || fail "${cmd[0]} replaced the device $hostile_full with a file"
    hostile_expect_refused "$PWD/plain/x.out" "Not a directory" "$DELMESH" "${cmd[@]}" "$PWD/plain/x.out"
    hostile_expect_refused "$PWD/missing/x.out" "No such file or directory" "$DELMESH" "${cmd[@]}" "$PWD/missing/x.out"
done
[ "$(cat plain)" = kept ] || fail "a refused output changed the file in its way"

# A full disk (a 64 KiB tmpfs) and a read-only folder, mounted in a private
# namespace where we may; the rows are skipped where we may not.
if unshare -rm true 2>/dev/null; then
    mkdir -p full ro
    hostile_report=$(HOSTILE_OUTPUTS=$(printf '%s;' "${hostile_outputs[@]}") HOSTILE_FIXED=$(printf '%s ' "${hostile_commands[@]}") \
        DELMESH=$DELMESH unshare -rm bash -s <<'INNER'
set -u
say() { echo "FAIL: $*"; }
mount -t tmpfs -o size=64k tmpfs full && mount -t tmpfs -o ro,size=64k tmpfs ro || { echo "SKIP"; exit 0; }
"$DELMESH" generate --count 3 --seed 1 --output full/old.out >/dev/null 2>&1 || say "a small file does not fit the tmpfs"
cp full/old.out before.out
IFS=';' read -r -a outputs <<<"$HOSTILE_OUTPUTS"
for o in "${outputs[@]}"; do
    [ -n "$o" ] || continue
    read -r -a cmd <<<"$o"
    [ "${cmd[0]}" = generate ] && cmd=(generate --count 100000 --seed 1 --output)
    for case in "full/old.out:No space left on device" "ro/new.out:Read-only file system"; do
        target=${case%%:*}
        "$DELMESH" "${cmd[@]}" "$target" >out.txt 2>err.txt
        got=$?
        [ "$got" -eq 1 ] || say "${cmd[0]} into $target: exit $got, wanted 1: $(cat err.txt)"
        grep -qF "$target: " err.txt && grep -qF "${case#*:}" err.txt ||
            say "${cmd[0]} into $target: message does not name it and say '${case#*:}': $(cat err.txt)"
    done
    cmp -s full/old.out before.out || say "${cmd[0]}: the file on the full disk was damaged"
    [ "$(ls -A full)" = old.out ] || say "${cmd[0]}: left files on the full disk: $(ls -A full)"
    [ -z "$(ls -A ro)" ] || say "${cmd[0]}: wrote into the read-only folder"
done
# The commands with fixed file names write into the current folder.
cd ro
for c in $HOSTILE_FIXED; do
    case $c in
        cpu-sweep) file=triangSweep.cpu ;;
        cpu-vexa) file=triangulationF.cpu ;;
        store) file=Output.trn ;;
        *) continue ;;
    esac
    "$DELMESH" "$c" ../many.pnt >../out.txt 2>../err.txt
    got=$?
    [ "$got" -eq 1 ] || say "$c in a read-only folder: exit $got, wanted 1: $(cat ../err.txt)"
    grep -qF "$file: " ../err.txt || say "$c in a read-only folder: message does not name $file: $(cat ../err.txt)"
    grep -qF "Read-only file system" ../err.txt || say "$c in a read-only folder: $(cat ../err.txt)"
done
INNER
)
    while IFS= read -r line; do
        case $line in FAIL:*) fail "${line#FAIL: }" ;; esac
    done <<<"$hostile_report"
    [ -n "${HOSTILE_VERBOSE:-}" ] && echo "output rows in a private namespace: ${hostile_report:-all passed}"
fi

cd "$work"

# Options whose value cannot be read as given: usage, exit 2, nothing run.
# Before, "%u" wrapped the sizes round to small ones, "nan" passed as a
# tolerance and a count of passes beyond 64 bits saturated and ran for ever.
mkdir -p "$work/options" && cd "$work/options"
printf '3\n0, 0\n1, 0\n0, 1\n' >three.pnt
"$DELMESH" store three.pnt --output three.trn >/dev/null 2>&1 || fail "store three.pnt failed"
while IFS='|' read -r words; do
    read -ra args <<<"$words"
    timeout 20 "$DELMESH" "${args[@]}" >out.txt 2>err.txt
    got=$?
    [ "$got" -eq 2 ] || fail "delmesh $words: exit $got, wanted 2; stderr: $(head -c 300 err.txt)"
done <<'ROWS'
sweep three.pnt --size 4294968320x768
sweep three.pnt --size -4294967295x7
sweep three.pnt --size +5x7
sweep three.pnt --size 5x7x
check three.pnt three.trn --tolerance nan
check three.pnt three.trn --tolerance inf
stress --passes 99999999999999999999999
stress --passes -1
ROWS

# Messages stay one line and whole: a line break in a file name, an empty
# output name, a NUL byte in a bad token.
"$DELMESH" store "$(printf 'two\nlines.pnt')" >out.txt 2>err.txt
[ "$?" -eq 1 ] && [ "$(wc -l <err.txt)" -eq 1 ] || fail "a name with a line break: $(cat err.txt)"
grep -qF 'two\nlines.pnt' err.txt || fail "a name with a line break is not shown escaped: $(cat err.txt)"
# vexa's --output is optional, but given empty it is a name as empty as
# store's.
for c in store vexa; do
    "$DELMESH" $c three.pnt --output "" >out.txt 2>err.txt
    [ "$?" -eq 1 ] && [ "$(cat err.txt)" = "delmesh: the output file name is empty" ] ||
        fail "$c --output \"\": $(cat err.txt)"
done
printf '1\nx\0y, 2\n' >nul.pnt
"$DELMESH" store nul.pnt >out.txt 2>err.txt
grep -qF 'x\x00y' err.txt || fail "a NUL byte cut the message: $(cat -v err.txt)"

# The timing commands name the report they wrote as it is named on disk.
"$DELMESH" cpu-sweep three.pnt >out.txt 2>err.txt || fail "cpu-sweep: $(cat err.txt)"
grep -qF "See results in triangSweep.cpu" err.txt && [ -f triangSweep.cpu ] || fail "cpu-sweep names $(tail -1 err.txt)"
"$DELMESH" cpu-vexa three.pnt >out.txt 2>err.txt || fail "cpu-vexa: $(cat err.txt)"
grep -qF "See results in triangulationF.cpu" err.txt && [ -f triangulationF.cpu ] || fail "cpu-vexa names $(tail -1 err.txt)"
cd "$work"

# An image that cannot be had: one line naming it, exit 1, no picture and no
# triangulation written, none of the painter's warnings. The sanitizers'
# allocator refuses it by a size limit (and warns once itself), a plain build
# by an address-space limit.
mkdir -p "$work/image" && cd "$work/image"
printf '3\n0, 0\n1, 0\n0, 1\n' >three.pnt
for c in sweep cluster vexa; do
    args=("$c" three.pnt --image big.png --size 16384x16384)
    [ "$c" = vexa ] && args+=(--output big.trn)
    if grep -qa __asan_init "$DELMESH"; then
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:max_allocation_size_mb=512" \
            "$DELMESH" "${args[@]}" >out.txt 2>all.txt
        got=$?
        grep -v 'AddressSanitizer failed to allocate' all.txt >err.txt
    else
        (ulimit -v 900000 && "$DELMESH" "${args[@]}") >out.txt 2>err.txt
        got=$?
        [ "$got" -eq 127 ] && continue  # the program's libraries alone do not fit here
    fi
    [ "$got" -eq 1 ] || fail "$c with an image beyond memory: exit $got, wanted 1; $(head -c 300 err.txt)"
    [ "$(cat err.txt)" = "delmesh: $c: not enough memory for a 16384x16384 image" ] ||
        fail "$c with an image beyond memory: $(head -c 600 err.txt)"
    [ ! -s out.txt ] && [ ! -e big.png ] && [ ! -e big.trn ] || fail "$c with an image beyond memory wrote $(ls)"
done
cd "$work"

# Out of memory in the middle of the work: one line, exit 1, no file left
# half-written. The sanitizers' allocator aborts on a failed allocation by
# design, so their builds skip this.
if ! grep -qa __asan_init "$DELMESH"; then
    mkdir -p "$work/memory" && cd "$work/memory"
    "$DELMESH" generate --count 300000 --seed 1 --output many.pnt >/dev/null 2>&1 || fail "generate many.pnt"
    for c in vexa store; do
        (ulimit -v 100000 && "$DELMESH" "$c" many.pnt --output many.trn) >out.txt 2>err.txt
        got=$?
        [ "$got" -eq 127 ] && continue  # the program's libraries alone do not fit here
        [ "$got" -eq 1 ] || fail "$c without memory: exit $got, wanted 1; $(head -c 300 err.txt)"
        [ "$(wc -l <err.txt)" -eq 1 ] && grep -qF "not enough memory" err.txt ||
            fail "$c without memory: $(head -c 300 err.txt)"
        [ -z "$(ls -A | grep -v -e '^many.pnt$' -e '^out.txt$' -e '^err.txt$')" ] || fail "$c without memory left $(ls -A)"
    done
    cd "$work"
fi
