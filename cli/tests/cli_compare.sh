# delmesh compare: the JSON parses and keeps its keys, CSV has one row per
# input and algorithm, a grid's cocircular groups are counted, bad input and
# bad usage are refused, the plot is written, and Ctrl-C prints what was
# measured so far.

expect_status 0 "compare sample as json" "$DELMESH" compare "$DATA/sample.pnt" --format json --runs 1
python3 - out.txt <<'PY' || fail "compare json: $(head -c 600 out.txt)"
import json, sys
doc = json.load(open(sys.argv[1]))
(only,) = doc["inputs"]
assert only["name"].endswith("sample.pnt") and only["points"] == 12 and only["agree"] is True, only
names = [r["algorithm"] for r in only["results"]]
assert names == ["sweep", "vexa", "cgal", "cgal-random"], names
for r in only["results"]:
    for key in ("valid", "triangles", "seconds", "runs", "first_seconds", "second_seconds", "total_seconds",
                "peak_bytes_per_point", "merged", "cocircular_groups", "agrees", "counters", "cpu_seconds",
                "first_cpu_seconds", "second_cpu_seconds", "total_cpu_seconds"):
        assert key in r, (key, r)
    for key in ("first_cpu_seconds", "second_cpu_seconds", "total_cpu_seconds"):
        f = r[key]
        assert set(f) == {"median", "min", "max"} and 0 <= f["min"] <= f["median"] <= f["max"], (key, r)
    assert r["cpu_seconds"] == r["total_cpu_seconds"]["median"], r
    assert r["valid"] is True and r["agrees"] is True and r["triangles"] > 0, r
    assert (r["counters"] is None) == r["algorithm"].startswith("cgal"), r
assert set(only["results"][1]["counters"]) >= {"swaps", "point_in_triangle_tests", "next_closest_searches",
                                                "tested_points", "given_up", "walked"}
PY
[ -s err.txt ] && fail "compare printed on stderr without a terminal: $(cat err.txt)"

expect_status 0 "compare a grid as csv" "$DELMESH" compare --sizes 400,900 --kind grid --runs 1 --format csv
[ "$(wc -l < out.txt)" -eq 9 ] || fail "csv is not a header and 8 rows: $(cat out.txt)"
python3 - out.txt <<'PY' || fail "compare csv: $(cat out.txt)"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1])))
assert [r["input"] for r in rows[:4]] == ["grid 400"] * 4, rows
for r in rows:
    side = int(r["points"]) ** 0.5
    assert int(r["cocircular_groups"]) == (side - 1) ** 2, r
    assert r["valid"] == "true" and r["agrees"] == "true", r
    for phase in ("first", "second", "total"):
        low, mid, high = (float(r["%s_cpu_%s_s" % (phase, f)]) for f in ("min", "median", "max"))
        assert 0 <= low <= mid <= high, (phase, r)
PY

expect_status 0 "compare table with a plot" "$DELMESH" compare --sizes 300,1000 --runs 1 --plot growth.svg
head -n 1 out.txt | grep -q '^input  *points  *algorithm.* total s  *spread s  *cpu s  *ns/point' ||
    fail "table heading: $(head -n 1 out.txt)"
grep -q 'uniform 1000: all results valid' out.txt || fail "table verdict: $(cat out.txt)"
grep -q '<svg' growth.svg || fail "growth.svg is no SVG"
expect_status 0 "compare plot as png" "$DELMESH" compare --sizes 300,1000 --runs 1 --plot growth.png
[ "$(head -c 4 growth.png | tail -c 3)" = "PNG" ] || fail "growth.png is no PNG"

printf '3\n0, 0\n1, x\n2, 2\n' > broken.pnt
expect_status 1 "compare a malformed file" "$DELMESH" compare broken.pnt
grep -q 'broken.pnt' err.txt || fail "compare does not name the bad file: $(cat err.txt)"
expect_status 1 "compare a missing file" "$DELMESH" compare nowhere.pnt
grep -q 'nowhere.pnt' err.txt || fail "compare does not name the missing file: $(cat err.txt)"
expect_status 2 "compare without inputs" "$DELMESH" compare
expect_status 2 "compare with a plot of no image format" "$DELMESH" compare --sizes 100 --plot growth.txt
expect_status 2 "compare with a size too small" "$DELMESH" compare --sizes 2
expect_status 1 "compare with a plot into a missing folder" "$DELMESH" compare --sizes 100 --runs 1 --plot nowhere/g.svg
grep -q 'nowhere/g.svg' err.txt || fail "compare does not name the plot file: $(cat err.txt)"

# Every input and the plot's file are tried before the first run: a missing
# or malformed input anywhere, or a plot that cannot be written, is refused
# at once, each named, with nothing run or printed. Before, a missing first
# input gave a table of headings only, a later one failed after the earlier
# ones ran, and the plot's path was tried after every run.
printf '3\n0, 0\n1, 0\n0, 1\n' >good3.pnt
while IFS='|' read -r what words names; do
    read -ra args <<<"$words"
    expect_status 1 "compare with $what" "$DELMESH" compare "${args[@]}" --runs 1
    [ -s out.txt ] && fail "compare with $what ran before refusing: $(head -c 300 out.txt)"
    for name in $names; do
        grep -qF "$name: " err.txt || fail "compare with $what does not name $name: $(cat err.txt)"
    done
    [ "$(wc -l <err.txt)" -eq "$(wc -w <<<"$names")" ] || fail "compare with $what: not a line per fault: $(cat err.txt)"
done <<'ROWS'
a missing first input|nowhere.pnt good3.pnt|nowhere.pnt
a missing later input|good3.pnt nowhere.pnt|nowhere.pnt
a malformed later input|good3.pnt broken.pnt --sizes 300|broken.pnt
two missing inputs|gone1.pnt good3.pnt gone2.pnt|gone1.pnt gone2.pnt
a plot into a missing folder|good3.pnt --plot nowhere/g.svg|nowhere/g.svg
ROWS

# A file name that is not UTF-8 keeps the JSON valid: U+FFFD in "name", the
# bytes in "name_bytes". Before, the raw byte made the document unreadable.
latin1=$(printf 'caf\351.pnt')
cp good3.pnt "$latin1"
expect_status 0 "compare a file named in Latin-1 as json" "$DELMESH" compare "$latin1" --format json --runs 1
python3 - out.txt <<'PY' || fail "compare json with a Latin-1 name: $(head -c 300 out.txt | cat -v)"
import json, sys
doc = json.loads(open(sys.argv[1], "rb").read().decode("utf-8"))
(only,) = doc["inputs"]
assert only["name"] == "caf\ufffd.pnt", only["name"]
assert bytes(only["name_bytes"]) == b"caf\xe9.pnt", only
PY
rm -f "$latin1"

# Out of memory half-way: what was measured before is printed, as on
# Ctrl-C, then one line saying which input ran out. Before, only "not
# enough memory to finish". The sanitizers' allocator aborts on a failed
# allocation by design, so their builds skip this.
if ! grep -qa __asan_init "$DELMESH"; then
    "$DELMESH" generate --count 2000000 --seed 1 --output big.pnt >/dev/null 2>&1 || fail "generate big.pnt"
    (ulimit -v 250000 && "$DELMESH" compare good3.pnt big.pnt --runs 1 --format csv) >out.txt 2>err.txt
    got=$?
    if [ "$got" -ne 127 ]; then  # 127: the program's libraries alone do not fit here
        [ "$got" -eq 1 ] || fail "compare without memory: exit $got, wanted 1; $(head -c 300 err.txt)"
        [ "$(grep -c '^good3.pnt,' out.txt)" -eq 4 ] || fail "compare without memory lost what it measured: $(cat out.txt)"
        [ "$(wc -l <err.txt)" -eq 1 ] && grep -qF "big.pnt: not enough memory for the " err.txt &&
            grep -qF "the figures printed are those measured before it" err.txt ||
            fail "compare without memory: $(head -c 300 err.txt)"
    fi
    rm -f big.pnt
fi

# Ctrl-C once the handler is in place (SigCgt names the caught signals;
# SIGINT is bit 2): the runs so far are printed, then a one-line notice. Job
# control on, or the background job would start with Ctrl-C ignored.
set -m
echo old > growth_kept.svg
"$DELMESH" compare --sizes 20000 --runs 1000 --format csv --plot growth_kept.svg >out.txt 2>err.txt &
pid=$!
set +m
for _ in $(seq 200); do
    caught=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status 2>/dev/null)
    [ -n "$caught" ] && [ $((0x$caught & 2)) -ne 0 ] && break
    sleep 0.05
done
sleep 0.5
kill -INT $pid
wait $pid
status=$?
[ "$status" -eq 1 ] || fail "compare stopped by Ctrl-C: exit $status, wanted 1"
[ "$(head -n 1 out.txt | cut -d, -f1)" = "input" ] || fail "nothing printed after Ctrl-C: $(cat out.txt)"
[ "$(wc -l < out.txt)" -ge 2 ] || fail "no rows printed after Ctrl-C"
grep -q 'stopped by Ctrl-C' err.txt || fail "no notice of the stop: $(cat err.txt)"
# The plot of the partial figures does not replace the one there.
[ "$(cat growth_kept.svg)" = old ] || fail "a stopped compare replaced the plot"
grep -q 'growth_kept.svg is left as it was' err.txt || fail "the kept plot is not said: $(cat err.txt)"
ls -a | grep -q 'growth_kept.svg.partial' && fail "a stopped compare left the plot's temporary file"
