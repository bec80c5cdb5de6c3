# delmesh check: a hand-made triangulation of a square around its centre.
cat > square.pnt <<'PNT'
6
0, 0
0, 2
2, 2
2, 0
1, 1
1, 1
PNT
cat > good.trn <<'TRN'
5 
4, 1.000000, 1.000000 
0, 0.000000, 0.000000 
1, 0.000000, 2.000000 
2, 2.000000, 2.000000 
3, 2.000000, 0.000000 
4 
0, 1, 2 
0, 2, 3 
0, 3, 4 
0, 4, 1 
TRN
expect_status 0 "check accepts a valid triangulation" "$DELMESH" check square.pnt good.trn
grep -q '^valid Delaunay triangulation: 6 points, 5 vertices, 1 coincident, 4 triangles' out.txt || fail "check summary: $(cat out.txt)"

sed '11d; 7s/.*/3 /' good.trn > notch.trn
expect_status 1 "check refuses a triangulation that misses part of the hull" "$DELMESH" check square.pnt notch.trn
grep -q 'notch.trn: the boundary' err.txt || fail "check names the failing check: $(cat err.txt)"

sed 's/^0, 1, 2 $/0, 2, 1 /' good.trn > ccw.trn
expect_status 1 "check refuses a counter-clockwise triangle" "$DELMESH" check square.pnt ccw.trn
grep -q 'not strictly clockwise' err.txt || fail "ccw: $(cat err.txt)"

sed 's/^4, 1.000000/7, 1.000000/' good.trn > badindex.trn
expect_status 1 "check refuses an unknown input index" "$DELMESH" check square.pnt badindex.trn
sed 's/^0, 3, 4 $/0, 3, 9 /' good.trn > badvertex.trn
expect_status 1 "check refuses a vertex beyond the points" "$DELMESH" check square.pnt badvertex.trn
grep -q 'badvertex.trn: line 10' err.txt || fail "bad vertex names the line: $(cat err.txt)"
expect_status 1 "check on a missing file" "$DELMESH" check square.pnt missing.trn
expect_status 2 "check without files" "$DELMESH" check

# A point 1e-7 from the centre is a distinct point unless the tolerance says otherwise.
cp square.pnt near.pnt
sed -i '7s/.*/1.0000001, 1/' near.pnt
expect_status 1 "check refuses a near point that is no vertex" "$DELMESH" check near.pnt good.trn
expect_status 0 "check with a tolerance accepts it as coincident" "$DELMESH" check near.pnt good.trn --tolerance 1e-6

# The default tolerance does not follow the box: in a square 2e6 wide, a
# point 1e-6 from the centre is a point of its own (1e-12 of the box, the
# old default, took it for a copy).
printf '6\n0, 0\n0, 2000000\n2000000, 2000000\n2000000, 0\n1000000, 1000000\n1000000.000001, 1000000\n' > wide.pnt
sed 's/2\.000000/2000000.000000/g; s/1\.000000/1000000.000000/g' good.trn > wide.trn
expect_status 1 "check refuses a near point in a wide box" "$DELMESH" check wide.pnt wide.trn
grep -q 'point 5 .* is neither a vertex nor coincident with one' err.txt || fail "wide box: $(cat err.txt)"

# A verdict about a triangle names the line it stands on, counted in the
# file, not from the layout: ccw.trn has a blank line before its triangles.
sed -e 's/^0, 2, 3 $/0, 3, 2 /' -e '7G' good.trn > ccw_spaced.trn
sed -e '7s/.*/5 /' -e '$a 0, 2, 3 ' good.trn > twice.trn
printf '4\n0, 0\n2, -1\n4, 0\n2, 1\n' > kite.pnt
printf '4\n0, 0, 0\n1, 2, -1\n2, 4, 0\n3, 2, 1\n2\n0, 3, 2\n0, 2, 1\n' > kite.trn
while IFS='|' read -r points trn says; do
    expect_status 1 "check refuses $trn" "$DELMESH" check "$points" "$trn"
    [ "$(cat err.txt)" = "delmesh: $trn: $says" ] || fail "check names the triangle's line: $(cat err.txt)"
    grep -qF "INVALID: $says (" out.txt || fail "check's summary names the triangle's line: $(cat out.txt)"
done <<'ROWS'
square.pnt|ccw_spaced.trn|triangle 1 on line 10 (4, 2, 1) is not strictly clockwise
square.pnt|twice.trn|edge 1-2 is used in the same direction by triangles 1 on line 9 and 4 on line 12
kite.pnt|kite.trn|edge 0-2 is not Delaunay: vertex 3 (2, 1) lies inside the circumcircle of triangle 1 on line 8
ROWS

# Exact copies of one point are coincident, as copies of a vertex are.
{ echo 5000; for i in $(seq 5000); do echo "0.25, -7"; done; } > copies.pnt
"$DELMESH" store copies.pnt --output copies.trn >/dev/null 2>&1 || fail "store copies.pnt"
expect_status 0 "check accepts copies of one point" "$DELMESH" check copies.pnt copies.trn
grep -qx 'valid Delaunay triangulation: 5000 points, 0 vertices, 4999 coincident, 0 triangles, 0 boundary edges, 0 interior edges' out.txt ||
    fail "copies of one point: $(cat out.txt)"

# Every mesh format delmesh writes is read back and judged (an SVG is a
# drawing, refused as such); a fault names the face's line or place.
"$DELMESH" generate --output lattice.pnt --count 2000 >/dev/null 2>&1 || fail "generate lattice.pnt"
for mesh in m.obj m.off m.ply m.node m.ele; do
    "$DELMESH" mesh lattice.pnt --output "$mesh" >/dev/null 2>&1 || fail "mesh $mesh"
    expect_status 0 "check accepts the $mesh delmesh wrote" "$DELMESH" check lattice.pnt "$mesh"
    grep -q '^valid Delaunay triangulation: 2000 points' out.txt || fail "check $mesh: $(cat out.txt)"
done
"$DELMESH" mesh lattice.pnt --output text.ply --ascii >/dev/null 2>&1 || fail "mesh text.ply"
expect_status 0 "check accepts a text PLY" "$DELMESH" check lattice.pnt text.ply
printf 'v 0 0 0\nv 0 2 0\nv 2 2 0\nv 2 0 0\nv 1 1 0\nv 1 1 0\nf 5 2 1\nf 5 3 2\nf 5 4 3\nf 5 1 4\n' > square.obj
expect_status 0 "check accepts a hand-made OBJ" "$DELMESH" check square.pnt square.obj
sed 's/^f 5 3 2$/f 5 2 3/' square.obj > flipped.obj
expect_status 1 "check refuses a face turned the wrong way" "$DELMESH" check square.pnt flipped.obj
grep -q 'flipped.obj: triangle 1 (line 8) (4, 2, 1) is not strictly clockwise' err.txt || fail "flipped: $(cat err.txt)"
sed 's/^f 5 4 3$/f 5 4 9/' square.obj > beyond.obj
expect_status 1 "check refuses a face naming a vertex that does not exist" "$DELMESH" check square.pnt beyond.obj
grep -q 'beyond.obj: line 9: vertex 9 does not exist' err.txt || fail "beyond: $(cat err.txt)"
sed 's/^f 5 1 4$/f 5 1 4 3/' square.obj > quad.obj
expect_status 1 "check refuses a face that is no triangle" "$DELMESH" check square.pnt quad.obj
grep -q 'quad.obj: line 10: a face of more than three vertices' err.txt || fail "quad: $(cat err.txt)"
sed 's/^v 2 2 0$/v 2 two 0/' square.obj > text.obj
expect_status 1 "check refuses a coordinate that is not a number" "$DELMESH" check square.pnt text.obj
grep -q 'text.obj: line 3: expected the vertex' err.txt || fail "text coordinate: $(cat err.txt)"
sed '4d' square.obj > fewer.obj
expect_status 1 "check refuses a mesh of other vertices than the points" "$DELMESH" check square.pnt fewer.obj
head -c 700 m.ply > cut.ply
expect_status 1 "check refuses a binary PLY cut short" "$DELMESH" check lattice.pnt cut.ply
grep -q 'cut.ply: the file ends inside its data' err.txt || fail "cut PLY: $(cat err.txt)"
"$DELMESH" mesh lattice.pnt --output m.svg >/dev/null 2>&1 || fail "mesh m.svg"
expect_status 1 "check refuses an SVG" "$DELMESH" check lattice.pnt m.svg
grep -q 'm.svg: an SVG is a drawing' err.txt || fail "svg: $(cat err.txt)"
