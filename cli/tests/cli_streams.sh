# Pipes: "-" is standard input or output wherever a file is read or
# written, what the work reports goes to stderr (stdout carries data alone),
# and --json gives a script one object per run.
summary=$(dirname "$0")/../../scripts/ply_summary
"$DELMESH" generate -o - --count 3000 --seed 4 2>gen_err.txt |
    "$DELMESH" mesh - --input-format pnt -o - --output-format ply 2>mesh_err.txt |
    python3 "$summary" - >summary.txt 2>&1 || fail "generate | mesh | ply_summary: $(cat summary.txt mesh_err.txt)"
grep -q '^-: binary_little_endian, 3000 vertices, [1-9][0-9]* triangles' summary.txt || fail "pipe summary: $(cat summary.txt)"
grep -q '^wrote 3000 points to -$' gen_err.txt || fail "generate's status line: $(cat gen_err.txt)"
grep -q '^wrote 3000 points and [0-9]* triangles (sweep) to -; ' mesh_err.txt || fail "mesh's status line: $(cat mesh_err.txt)"

# The data alone on stdout, and the same bytes as a file gets.
expect_status 0 "generate to stdout" "$DELMESH" generate -o - --count 5 --seed 9
"$DELMESH" generate -o five.pnt --count 5 --seed 9 2>/dev/null
cmp -s out.txt five.pnt || fail "generate -o - differs from the file: $(cat out.txt)"
expect_status 0 "store to stdout" "$DELMESH" store five.pnt -o -
"$DELMESH" store five.pnt -o five.trn >/dev/null 2>&1
cmp -s out.txt five.trn || fail "store -o - differs from the file: $(head -3 out.txt)"
grep -q '^wrote 5 points and .* to -' err.txt || fail "store's status line: $(cat err.txt)"
expect_status 0 "vexa to stdout" "$DELMESH" vexa five.pnt -o - -s 3
"$DELMESH" vexa five.pnt --output five_v.trn --seed 3 >/dev/null 2>&1
cmp -s out.txt five_v.trn || fail "vexa -o - differs from the file"
grep -q '^vexa: 5 points, ' err.txt || fail "vexa's summary: $(cat err.txt)"
expect_status 0 "picture to stdout" "$DELMESH" sweep five.pnt --image - --size 64x48
[ "$(head -c 4 out.txt | od -An -c | tr -d ' ')" = "211PNG" ] || fail "sweep --image - is no PNG"
expect_status 0 "mesh obj to stdout" "$DELMESH" mesh five.pnt -o - --output-format obj -a vexa -s 2
"$DELMESH" mesh five.pnt -o five.obj --algorithm vexa --seed 2 >/dev/null 2>&1
cmp -s out.txt five.obj || fail "mesh -o - differs from the file"
expect_status 0 "mesh in a format the name does not tell" "$DELMESH" mesh five.pnt -o five.mesh --output-format off
[ "$(head -n 1 five.mesh)" = "OFF" ] || fail "--output-format off: $(head -n 1 five.mesh)"

# Reading from a pipe, for points and for the triangulation checked.
"$DELMESH" store five.pnt -o five.trn >/dev/null 2>&1
"$DELMESH" check - five.trn <five.pnt >out.txt 2>err.txt || fail "check - TRN: $(cat err.txt)"
grep -q '^valid Delaunay triangulation: 5 points' out.txt || fail "check from stdin: $(cat out.txt)"
"$DELMESH" check five.pnt - <five.trn >out.txt 2>err.txt || fail "check INPUT -: $(cat err.txt)"
tr ',' ' ' <five.pnt | tail -n +2 >five.txt
"$DELMESH" store - --input-format xyz -o - <five.txt >from_pipe.trn 2>/dev/null || fail "store - --input-format xyz"
"$DELMESH" store five.txt --format xyz -o five_txt.trn >/dev/null 2>&1
cmp -s from_pipe.trn five_txt.trn || fail "--input-format and its alias --format read differently"

# Refused before any work: each a usage error.
expect_status 2 "mesh to stdout without a format" "$DELMESH" mesh five.pnt -o -
grep -q 'give --output-format' err.txt || fail "mesh -o - without format: $(cat err.txt)"
expect_status 2 "node pair to stdout" "$DELMESH" mesh five.pnt -o - --output-format node
expect_status 2 "check with both from stdin" "$DELMESH" check - -
expect_status 2 "json mixed into the data" "$DELMESH" store five.pnt -o - --json
expect_status 2 "compare seed beyond 32 bits" "$DELMESH" compare --sizes 10 --seed 4294967296

# --json: one object per run, on stdout alone.
for args in "check five.pnt five.trn" "mesh five.pnt -o j.ply" "store five.pnt -o j.trn" "stats five.pnt" \
    "cpu-sweep five.pnt" "cpu-vexa five.pnt"; do
    # shellcheck disable=SC2086
    expect_status 0 "$args --json" "$DELMESH" $args --json
    python3 -c 'import json, sys; lines = open("out.txt").read().splitlines(); assert len(lines) == 1 or "stats" in sys.argv[1]; obj = json.loads(open("out.txt").read()); assert isinstance(obj, dict) and obj.get("points", 5) == 5, obj' "$args" ||
        fail "$args --json: $(cat out.txt)"
done
grep -q '"valid": true' <("$DELMESH" check five.pnt five.trn --json) || fail "check --json verdict"

# generate --kind: the lattice by default, the comparison's kinds besides.
"$DELMESH" generate -o lattice.pnt --count 100 -s 5 --kind lattice 2>/dev/null
"$DELMESH" generate -o default.pnt --count 100 -s 5 2>/dev/null
cmp -s lattice.pnt default.pnt || fail "generate --kind lattice is not the default"
expect_status 0 "generate uniform" "$DELMESH" generate -o uniform.pnt --count 100 -s 5 --kind uniform
cmp -s uniform.pnt default.pnt && fail "generate --kind uniform gave the lattice"
[ "$(head -n 1 uniform.pnt)" = "100 " ] || fail "uniform count line: $(head -n 1 uniform.pnt)"
cp five.pnt 'say "five".pnt'
"$DELMESH" store 'say "five".pnt' -o five.trn --json >out.txt 2>err.txt
python3 -c 'import json; assert json.load(open("out.txt"))["input"] == "say \"five\".pnt"' ||
    fail "a quote in a name breaks the JSON: $(cat out.txt)"
