# mesh: point clouds in, mesh files out. A cloud with a header becomes a PLY
# whose header counts every point and the triangles of the triangulation; a
# ".node" file goes round through ".node"/".ele" unchanged; heights become z.
printf 'x,y,z\n0,0,1.5\n4,0,2\n0,3,2.5\n4,3,3 # corner\n2,1.5,0.1\n' > cloud.csv
expect_status 0 "mesh csv to ply" "$DELMESH" mesh cloud.csv --output cloud.ply
grep -q '^wrote 5 points and 4 triangles (sweep) to cloud.ply$' err.txt || fail "mesh summary: $(cat err.txt)"
head -c 300 cloud.ply | grep -aq '^format binary_little_endian 1.0$' || fail "PLY is not binary little-endian"
head -c 300 cloud.ply | grep -aq '^element vertex 5$' || fail "PLY vertex count"
head -c 300 cloud.ply | grep -aq '^element face 4$' || fail "PLY face count"
expect_status 0 "mesh csv to obj with vexa" "$DELMESH" mesh cloud.csv --output cloud.obj --algorithm vexa --seed 3
[ "$(grep -c '^f ' cloud.obj)" -eq 4 ] || fail "OBJ faces: $(cat cloud.obj)"
[ "$(sed -n 2p cloud.obj)" = "v 0 0 1.5" ] || fail "OBJ keeps input order and heights: $(sed -n 2p cloud.obj)"
expect_status 0 "mesh ascii ply" "$DELMESH" mesh cloud.csv --output cloud_a.ply --ascii
grep -q '^4 3 3$' cloud_a.ply || fail "ASCII PLY vertex with height: $(cat cloud_a.ply)"

# .node round trip: the written pair read again gives the same pair
printf '# a square and its middle\n5 2 1 1\n0 0 0 10 1\n1 1 0 11 1\n2 1 1 12 1\n3 0 1 13 1\n4 0.5 0.25 14 0\n' > square.node
expect_status 0 "mesh node" "$DELMESH" mesh square.node --output round1.ele
grep -q 'to round1.node and round1.ele' err.txt || fail "node pair not named: $(cat err.txt)"
[ "$(head -n 1 round1.node)" = "5 2 1 0" ] || fail "node header: $(head -n 1 round1.node)"
[ "$(head -n 1 round1.ele)" = "4 3 0" ] || fail "ele header: $(head -n 1 round1.ele)"
expect_status 0 "mesh node again" "$DELMESH" mesh round1.node --output round2.node
cmp -s round1.node round2.node || fail ".node changed on the round trip"
cmp -s round1.ele round2.ele || fail ".ele changed on the round trip"

# the other commands read the new formats by extension, or by --format
expect_status 0 "store reads csv" "$DELMESH" store cloud.csv --output cloud.trn
expect_status 0 "check reads csv" "$DELMESH" check cloud.csv cloud.trn
cp cloud.csv cloud.data
expect_status 0 "format override" "$DELMESH" sweep cloud.data --format csv

# refusals: usage errors exit 2, bad input exits 1 with one line naming file and line
expect_status 2 "mesh without output" "$DELMESH" mesh cloud.csv
expect_status 2 "mesh unknown extension" "$DELMESH" mesh cloud.csv --output cloud.stl
expect_status 2 "mesh unknown algorithm" "$DELMESH" mesh cloud.csv --output c.ply --algorithm cgal
printf 'x y\n1 2\n3 oops\n' > bad.xyz
expect_status 1 "mesh malformed cloud" "$DELMESH" mesh bad.xyz --output bad.ply
[ "$(wc -l < err.txt)" -eq 1 ] || fail "malformed cloud: not one line: $(cat err.txt)"
grep -q 'bad.xyz: line 3: expected a number' err.txt || fail "malformed cloud message: $(cat err.txt)"
[ -e bad.ply ] && fail "a refused input wrote a mesh"
expect_status 1 "mesh unwritable output" "$DELMESH" mesh cloud.csv --output nowhere/m.ply
grep -q 'nowhere/m.ply' err.txt || fail "unwritable output not named: $(cat err.txt)"
printf '# no points\n' > none.xyz
expect_status 1 "mesh no points" "$DELMESH" mesh none.xyz --output none.ply

# The ".node"/".ele" pair is one mesh: both files are replaced or neither.
# An ".ele" that is a link to a full device fails only when it is flushed;
# before, the new ".node" had replaced the old one by then.
pair_full=$PWD/pair_full
mknod "$pair_full" c 1 7 2>/dev/null || pair_full=/dev/full
printf 'old node\n' >pair.node
ln -s "$pair_full" pair.ele
expect_status 1 "mesh with its .ele on a full device" "$DELMESH" mesh cloud.csv --output pair.node
grep -qF 'pair.ele: cannot write file: No space left on device' err.txt || fail "full .ele: $(cat err.txt)"
[ "$(cat pair.node)" = "old node" ] || fail "the .node was replaced though its .ele failed: $(head -c 100 pair.node)"
[ -L pair.ele ] || fail "the link to the full device was replaced"
ls -A | grep -q 'partial-' && fail "a failed pair left a temporary file: $(ls -A)"
rm -f pair.node pair.ele
[ "$pair_full" != /dev/full ] && rm -f "$pair_full"

# A full disk: the ".node" fits, the ".ele" does not (a tmpfs in a private
# namespace, where we may mount one). Both old files stay, nothing is left.
if unshare -rm true 2>/dev/null; then
    "$DELMESH" generate --count 4000 --seed 1 --output pair4000.pnt >/dev/null 2>&1 || fail "generate pair4000.pnt"
    pair_report=$(DELMESH=$DELMESH unshare -rm bash -s <<'INNER'
set -u
mkdir -p disk
mount -t tmpfs -o size=128k tmpfs disk || { echo SKIP; exit 0; }
printf 'old node\n' >disk/m.node
printf 'old ele\n' >disk/m.ele
"$DELMESH" mesh pair4000.pnt --output disk/m.node >out.txt 2>err.txt
echo "status $?"
echo "node $(head -n 1 disk/m.node)"
echo "ele $(head -n 1 disk/m.ele)"
echo "files $(ls -A disk | tr '\n' ' ')"
echo "error $(cat err.txt)"
INNER
)
    case $pair_report in
        SKIP) ;;
        *)
            grep -qx 'status 1' <<<"$pair_report" && grep -qx 'node old node' <<<"$pair_report" &&
                grep -qx 'ele old ele' <<<"$pair_report" && grep -qx 'files m.ele m.node ' <<<"$pair_report" &&
                grep -q 'disk/m.ele: .*No space left on device' <<<"$pair_report" ||
                fail "mesh pair on a full disk: $pair_report"
            ;;
    esac
fi

# The pair's names keep the case they were given in. Before, "x.NODE"
# wrote and replaced "x.node" and "x.ele".
while read -r typed node ele; do
    expect_status 0 "mesh --output $typed" "$DELMESH" mesh cloud.csv --output "$typed"
    grep -qF "to $node and $ele" err.txt || fail "mesh --output $typed: $(cat err.txt)"
    [ "$(ls case_*)" = "$(printf '%s\n' "$node" "$ele" | sort)" ] || fail "mesh --output $typed wrote $(ls case_*)"
    [ "$(head -n 1 "$node")" = "5 2 1 0" ] && [ "$(head -n 1 "$ele")" = "4 3 0" ] || fail "mesh --output $typed: the pair's headers"
    rm -f case_*
done <<'ROWS'
case_a.NODE case_a.NODE case_a.ELE
case_b.ELE case_b.NODE case_b.ELE
case_c.Node case_c.Node case_c.Ele
case_d.node case_d.node case_d.ele
ROWS
