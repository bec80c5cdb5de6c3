# mesh on a graph: a ".poly" or GeoJSON in, the constrained mesh out in every
# mesh format, the domain by default what the segments enclose less holes,
# --convex-hull the whole hull less holes; the summary says what the
# segments needed.
cat > ring.poly <<'POLY'
# a 4 by 4 square with a 2 by 2 hole, two segments crossing the ring, and a
# point outside that only the hull keeps
11 2 0 0
1 0 0
2 4 0
3 4 4
4 0 4
5 1 1
6 3 1
7 3 3
8 1 3
9 0 2
10 4 2.5
11 2 -1
9 0
1 1 2
2 2 3
3 3 4
4 4 1
5 5 6
6 6 7
7 7 8
8 8 5
9 9 10
1
1 2 2
POLY
cp ring.poly ring_before.poly
expect_status 0 "mesh poly to ply" "$DELMESH" mesh ring.poly --output ring.ply --ascii
grep -q '^wrote 13 points and 14 triangles (sweep, constrained) to ring.ply$' err.txt || fail "poly mesh: $(cat err.txt)"
grep -q '^2 crossings split, 0 overlaps merged, 0 repeated segments ignored$' err.txt || fail "poly summary: $(cat err.txt)"
expect_status 0 "mesh poly convex hull" "$DELMESH" mesh ring.poly --output hull.obj --convex-hull --algorithm vexa --seed 2
grep -q '^wrote 13 points and 15 triangles (vexa, constrained) to hull.obj$' err.txt || fail "hull mesh: $(cat err.txt)"
[ "$(grep -c '^f ' hull.obj)" -eq 15 ] || fail "hull OBJ faces"
expect_status 0 "mesh poly to node" "$DELMESH" mesh ring.poly --output split.node
grep -q 'to split.node, split.ele and split.poly$' err.txt || fail "node pair and poly not named: $(cat err.txt)"
[ "$(head -n 1 split.node)" = "13 2 0 0" ] || fail "split.node header: $(head -n 1 split.node)"
expect_status 0 "the split graph meshes again" "$DELMESH" mesh split.poly --output again.off
grep -q '^wrote 13 points and 14 triangles' err.txt || fail "split graph: $(cat err.txt)"
expect_status 1 "the pair's poly would replace the input" "$DELMESH" mesh ring.poly --output ring.ele
grep -q 'ring.poly: is the input' err.txt || fail "input not protected: $(cat err.txt)"
cmp -s ring.poly ring_before.poly || fail "the input was changed"
[ -e ring.node ] && fail "a refused mesh wrote its node file"

printf '{"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[[0,0],[4,0],[4,4],[0,4],[0,0]],[[1,1],[1,3],[3,3],[3,1],[1,1]]]}}]}\n' > ring.geojson
expect_status 0 "mesh geojson" "$DELMESH" mesh ring.geojson --output ring_g.obj
grep -q '^wrote 8 points and 8 triangles (sweep, constrained) to ring_g.obj$' err.txt || fail "geojson mesh: $(cat err.txt)"

# refusals name the file and the fault, and write nothing
printf '3 2 0 0\n1 0 0\n2 1 0\n3 0 1\n1 0\n1 1 4\n0\n' > badseg.poly
expect_status 1 "segment to no vertex" "$DELMESH" mesh badseg.poly --output badseg.ply
grep -q 'badseg.poly' err.txt || fail "bad segment not named: $(cat err.txt)"
[ -e badseg.ply ] && fail "a refused graph wrote a mesh"
printf '4 2 0 0\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n4 0\n1 1 2\n2 2 3\n3 3 4\n4 4 1\n1\n1 5 5\n' > farhole.poly
expect_status 1 "hole outside the domain" "$DELMESH" mesh farhole.poly --output farhole.ply
grep -q 'farhole.poly: hole 0 lies outside the domain' err.txt || fail "far hole: $(cat err.txt)"
expect_status 0 "mesh poly json" "$DELMESH" mesh ring.poly --output ring_j.ply --json
grep -q '"made_at_crossings": *2' out.txt || fail "graph JSON: $(cat out.txt)"
