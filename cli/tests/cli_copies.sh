# Points merged as copies are said in every summary, and a point is never
# lost: one point stays vertex 0 of the files; a set that one tolerance folds
# onto a single point says so instead of reporting 0 triangles as done.

# one point: no triangle, but its vertex
printf '3.5 -2\n' > lone.xyz
expect_status 0 "store one point" "$DELMESH" store lone.xyz --output lone.trn
grep -q '^wrote 1 points and 0 triangles to lone.trn$' err.txt || fail "store one point: $(cat err.txt)"
expect_status 0 "mesh one point" "$DELMESH" mesh lone.xyz --output lone.obj
[ "$(grep -c '^v ' lone.obj)" -eq 1 ] || fail "one point lost from the OBJ: $(cat lone.obj)"
grep -q '^v 3.5 -2 0$' lone.obj || fail "the one vertex is not the point: $(cat lone.obj)"

# copies: a square, its middle and two copies of a corner, one exact and one
# a hair away, which only the sweep's absolute 1e-15 merges
printf '0 0\n4 0\n4 3\n0 3\n2 1.5\n4 0\n4.000000000000001 3\n' > copies.xyz
expect_status 0 "store copies" "$DELMESH" store copies.xyz --output copies.trn
grep -q '^wrote 7 points and 4 triangles to copies.trn; 2 points merged as copies within 1e-15$' err.txt ||
    fail "store does not say what it merged: $(cat err.txt)"
expect_status 0 "mesh copies" "$DELMESH" mesh copies.xyz --output copies.ply --algorithm vexa --seed 2
grep -q '(vexa) to copies.ply; 1 point merged as an exact copy$' err.txt ||
    fail "mesh does not say what it merged: $(cat err.txt)"
expect_status 0 "vexa copies" "$DELMESH" vexa copies.xyz --seed 2
grep -q ' walked; 1 point merged as an exact copy$' err.txt || fail "vexa summary: $(cat err.txt)"
printf '0 0\n4 0\n4 3\n0 3\n2 1.5\n' > distinct.xyz
expect_status 0 "store distinct" "$DELMESH" store distinct.xyz --output distinct.trn
grep -q 'merged' err.txt && fail "a set without copies reports merges: $(cat err.txt)"

# a whole set within the sweep's absolute tolerance: merged into one
python3 -c '
import random
random.seed(5)
for _ in range(50): print(repr(random.random() * 1e-200), repr(random.random() * 1e-200))' > speck.xyz
expect_status 0 "mesh speck" "$DELMESH" mesh speck.xyz --output speck.ply
grep -q '^wrote 50 points and 0 triangles (sweep) to speck.ply; all 50 points merged as copies of one within 1e-15: no triangle$' err.txt ||
    fail "a set folded onto one point is not said: $(cat err.txt)"
expect_status 0 "mesh speck vexa" "$DELMESH" mesh speck.xyz --output speck_v.ply --algorithm vexa --seed 1
grep -q '^wrote 50 points and [1-9][0-9]* triangles (vexa) to speck_v.ply$' err.txt ||
    fail "Vexa at 1e-200: $(cat err.txt)"

# Two rows 1e-15 apart of points 0.99e-15 apart: each point is within the
# sweep's 1e-15 of the one before, but no point of all the others. Its
# result, a line of 500 sites and their copies, is no set "merged as copies
# of one" (said before, the copies chained across the whole set).
python3 -c '
for y in (0, 1e-15):
    for k in range(1000): print(repr(k * 0.99e-15), repr(y))' > rows.xyz
expect_status 0 "mesh chained rows" "$DELMESH" mesh rows.xyz --output rows.ply
grep -q '^wrote 2000 points and 0 triangles (sweep) to rows.ply; 1500 points merged as copies within 1e-15$' err.txt ||
    fail "chained copies counted as one: $(cat err.txt)"
