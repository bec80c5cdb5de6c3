# store: the sweep's result as Output.trn in the current folder, accepted by
# the exact check; failures are one line on stderr naming the file, exit 1,
# and leave no file behind.
expect_status 0 "generate for store" "$DELMESH" generate --count 3000 --seed 5 --output store_in.pnt
expect_status 0 "store" "$DELMESH" store store_in.pnt
[ -f Output.trn ] || fail "store did not write Output.trn"
# The generated lattice repeats points: the summary says how many it merged.
grep -q '^wrote 3000 points and [0-9]* triangles to Output.trn; [0-9]* points merged as copies within 1e-15$' err.txt ||
    fail "store summary: $(cat err.txt)"
[ "$(head -n 1 Output.trn)" = "3000 " ] || fail "Output.trn does not start with the point count"
expect_status 0 "check stored result" "$DELMESH" check store_in.pnt Output.trn

printf '3 \n0 0\n2 0\n1 1\n' > store_three.txt
expect_status 0 "store with --format dat" "$DELMESH" store store_three.txt --format dat --output store_three.trn
printf '3 \n1, 2.000000, 0.000000 \n0, 0.000000, 0.000000 \n2, 1.000000, 1.000000 \n1 \n2, 0, 1 \n' > store_three.want
cmp -s store_three.trn store_three.want || fail "three points: $(cat store_three.trn)"
printf '4 \n0, 0 \n1, 1 \n2, 2 \n3, 3 \n' > store_line.pnt
expect_status 0 "store a line" "$DELMESH" store store_line.pnt --output store_line.trn
[ "$(sed -n 6p store_line.trn)" = "0 " ] || fail "points on a line gave triangles"

expect_status 1 "store missing input" "$DELMESH" store no_such_file.pnt --output store_missing.trn
[ "$(wc -l < err.txt)" -eq 1 ] || fail "store missing input: not one line: $(cat err.txt)"
grep -q 'no_such_file.pnt' err.txt || fail "store missing input: file not named"
[ -e store_missing.trn ] && fail "store missing input wrote a file"
printf '5 \n1, 2 \nrubbish\n' > store_bad.pnt
expect_status 1 "store malformed input" "$DELMESH" store store_bad.pnt --output store_bad.trn
[ "$(wc -l < err.txt)" -eq 1 ] || fail "store malformed input: not one line: $(cat err.txt)"
grep -q 'store_bad.pnt' err.txt || fail "store malformed input: file not named"
[ -e store_bad.trn ] && fail "store malformed input wrote a file"
expect_status 1 "store unwritable output" "$DELMESH" store store_in.pnt --output nowhere/out.trn
[ "$(wc -l < err.txt)" -eq 1 ] || fail "store unwritable output: not one line: $(cat err.txt)"
grep -q 'nowhere/out.trn' err.txt || fail "store unwritable output: file not named"
expect_status 2 "store without input" "$DELMESH" store
expect_status 2 "store bad format" "$DELMESH" store store_in.pnt --format ply

# store --dump: the diagnostic files of the run, in the folder named
mkdir -p store_dump
expect_status 0 "store with dump" "$DELMESH" store store_in.pnt --output store_dumped.trn --dump store_dump
for f in TRIANGLES.TXT SkipEntries.txt AFLow.txt DCL.txt; do
    [ -s "store_dump/$f" ] || fail "store --dump did not write $f"
done
[ "$(wc -l < store_dump/TRIANGLES.TXT)" -eq "$(sed -n 3002p store_dumped.trn | tr -d ' ')" ] ||
    fail "TRIANGLES.TXT does not list every triangle"
cmp -s Output.trn store_dumped.trn || fail "a dump changed the stored result"
expect_status 2 "store dump into a missing folder" "$DELMESH" store store_in.pnt --dump no_such_folder
