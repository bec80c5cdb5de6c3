# mesh: point clouds in, mesh files out. A cloud with a header becomes a PLY
# whose header counts every point and the triangles of the triangulation; a
# ".node" file goes round through ".node"/".ele" unchanged; heights become z.
printf 'x,y,z\n0,0,1.5\n4,0,2\n0,3,2.5\n4,3,3 # corner\n2,1.5,0.1\n' > cloud.csv
expect_status 0 "mesh csv to ply" "$DELMESH" mesh cloud.csv --output cloud.ply
grep -q '^wrote 5 points and 4 triangles (sweep) to cloud.ply$' out.txt || fail "mesh summary: $(cat out.txt)"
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
grep -q 'to round1.node and round1.ele' out.txt || fail "node pair not named: $(cat out.txt)"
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
