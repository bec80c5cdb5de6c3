# stats: the quality of the mesh. A square of side 2 and its middle make four
# right isosceles triangles: every figure is known by hand.
printf 'x,y\n0,0\n2,0\n2,2\n0,2\n1,1\n' > square.csv
expect_status 0 "stats table" "$DELMESH" stats square.csv
cat > want.txt <<'TABLE'
mesh by sweep
points                             5
triangles                          4
edges                              8
hull edges                         4
hull length                        8
hull area                          4

per triangle                 minimum         maximum            mean
minimum angle (deg)               45              45              45
radius-edge ratio           0.707107        0.707107        0.707107
area                               1               1               1
longest edge                       2               2               2

angles of all triangles (degrees)
  0 - 10                           0
  10 - 20                          0
  20 - 30                          0
  30 - 40                          0
  40 - 50                          8
  50 - 60                          0
  60 - 70                          0
  70 - 80                          0
  80 - 90                          0
  90 - 100                         4
  100 - 110                        0
  110 - 120                        0
  120 - 130                        0
  130 - 140                        0
  140 - 150                        0
  150 - 160                        0
  160 - 170                        0
  170 - 180                        0

radius-edge ratio
  0.57735 - 0.6                    0
  0.6 - 0.7                        0
  0.7 - 0.8                        4
  0.8 - 1                          0
  1 - 1.5                          0
  1.5 - 2                          0
  2 - 3                            0
  3 - 5                            0
  5 - 10                           0
  10 - 100                         0
  100 - 1000                       0
  1000 -                           0
TABLE
cmp -s out.txt want.txt || fail "stats table: $(diff want.txt out.txt)"
expect_status 0 "stats json with vexa" "$DELMESH" stats square.csv --format json --algorithm vexa --seed 5
grep -q '"algorithm": "vexa", "points": 5, "triangles": 4, "edges": 8, "hull_edges": 4, "hull_length": 8, "hull_area": 4,' out.txt ||
    fail "stats json counts: $(cat out.txt)"
grep -q '"minimum_angle": {"min": 45, "max": 45, "mean": 45}' out.txt || fail "stats json angle: $(cat out.txt)"
grep -q '{"from": 40, "to": 50, "count": 8}, {"from": 50' out.txt || fail "stats json angle bins: $(cat out.txt)"
grep -q '{"from": 0.69999999999999996, "to": 0.80000000000000004, "count": 4}' out.txt ||
    fail "stats json ratio bins: $(cat out.txt)"

# the histogram: a whole picture or none
expect_status 0 "stats histogram svg" "$DELMESH" stats square.csv --histogram quality.svg
grep -q '<svg' quality.svg || fail "histogram is not SVG"
expect_status 0 "stats histogram png" "$DELMESH" stats square.csv --histogram quality.png
[ "$(head -c 4 quality.png | tail -c 3)" = "PNG" ] || fail "histogram is not PNG"
expect_status 2 "stats histogram other extension" "$DELMESH" stats square.csv --histogram quality.gif
expect_status 1 "stats histogram unwritable" "$DELMESH" stats square.csv --histogram nowhere/q.svg
grep -q 'nowhere/q.svg' err.txt || fail "unwritable histogram not named: $(cat err.txt)"
printf 'x y\n1 2\n3 oops\n' > bad_stats.xyz
expect_status 1 "stats malformed input" "$DELMESH" stats bad_stats.xyz --histogram bad.svg
grep -q 'bad_stats.xyz: line 3' err.txt || fail "malformed input not named: $(cat err.txt)"
ls -a | grep -q 'bad.svg' && fail "a refused input left a histogram file"
expect_status 2 "stats unknown format" "$DELMESH" stats square.csv --format csv

# Tiny coordinates: the same square at 1e-150 has the same angles and ratios
# and areas of 1e-300 (once its ratio came out 0); at 1e-300 the areas lie
# below the smallest double and the figures are refused, saying why (once
# area 0, ratio inf and five of the six angles in the histogram, exit 0).
for scale in 1e-150 1e-300; do
    python3 -c "
print('x,y')
for x, y in [(0, 0), (2, 0), (2, 2), (0, 2), (1, 1)]: print(repr(x * $scale) + ',' + repr(y * $scale))" > tiny.csv
    if [ "$scale" = 1e-150 ]; then
        expect_status 0 "stats at $scale" "$DELMESH" stats tiny.csv --algorithm vexa --seed 1
        grep -q '^radius-edge ratio           0.707107        0.707107        0.707107$' out.txt &&
            grep -q '^area                          1e-300          1e-300          1e-300$' out.txt &&
            grep -q '^hull area                     4e-300$' out.txt && grep -q '^  40 - 50                          8$' out.txt ||
            fail "stats at $scale: $(cat out.txt)"
    else
        expect_status 1 "stats at $scale" "$DELMESH" stats tiny.csv --algorithm vexa --seed 1
        grep -q 'tiny.csv: 4 of the 4 triangles have an area below the smallest double (2.2e-308): scale the points up' err.txt ||
            fail "stats at $scale: $(cat err.txt)"
    fi
done
