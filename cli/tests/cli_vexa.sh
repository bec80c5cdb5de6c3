# vexa: the written triangulation passes the exact check, the same seed gives
# the same file, and failures are one line on stderr with exit 1.
expect_status 0 "generate for vexa" "$DELMESH" generate --count 2000 --seed 11 --output vexa_in.pnt
expect_status 0 "vexa" "$DELMESH" vexa vexa_in.pnt --seed 4 --output vexa_a.trn
grep -q '^vexa: 2000 points, ' err.txt || fail "vexa summary missing: $(cat err.txt)"
grep -q ' 0 given up' err.txt || fail "vexa gave points up: $(cat err.txt)"
expect_status 0 "check vexa result" "$DELMESH" check vexa_in.pnt vexa_a.trn
expect_status 0 "vexa again" "$DELMESH" vexa vexa_in.pnt --seed 4 --output vexa_b.trn
cmp -s vexa_a.trn vexa_b.trn || fail "vexa: same seed wrote different files"
printf '3 \n0 0\n1 0\n0 1\n' > vexa_three.txt
expect_status 0 "vexa with --format dat" "$DELMESH" vexa vexa_three.txt --format dat --output vexa_three.trn
[ "$(sed -n 5p vexa_three.trn)" = "1 " ] || fail "three points do not give one triangle"
expect_status 0 "check three" "$DELMESH" check vexa_three.txt vexa_three.trn --format dat
expect_status 0 "vexa without output" "$DELMESH" vexa vexa_in.pnt
expect_status 1 "vexa missing input" "$DELMESH" vexa no_such_file.pnt
[ "$(wc -l < err.txt)" -eq 1 ] || fail "vexa missing input: not one line: $(cat err.txt)"
grep -q 'no_such_file.pnt' err.txt || fail "vexa missing input: file not named"
printf '5 \n1, 2 \nrubbish\n' > vexa_bad.pnt
expect_status 1 "vexa malformed input" "$DELMESH" vexa vexa_bad.pnt
[ "$(wc -l < err.txt)" -eq 1 ] || fail "vexa malformed input: not one line: $(cat err.txt)"
expect_status 1 "vexa unwritable output" "$DELMESH" vexa vexa_in.pnt --output nowhere/out.trn
grep -q 'nowhere/out.trn' err.txt || fail "vexa unwritable output: file not named"
expect_status 2 "vexa bad format" "$DELMESH" vexa vexa_in.pnt --format ply
