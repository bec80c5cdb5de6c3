# The commands that drive the view without a window: pictures, timing
# figures and reports, the stress run.
png_size() {  # prints "W H" of a PNG from its header
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

for command in sweep cluster; do
    expect_status 0 "$command draws" "$DELMESH" $command "$DATA/sample.pnt" --image $command.png
    [ "$(png_size $command.png)" = "1024 768" ] || fail "$command: default picture is not 1024x768: $(png_size $command.png)"
done
expect_status 0 "sweep --size" "$DELMESH" sweep "$DATA/sample.pnt" --image small.png --size 200x150
[ "$(png_size small.png)" = "200 150" ] || fail "sweep --size 200x150 gave $(png_size small.png)"
expect_status 2 "sweep refuses a size that is not WxH" "$DELMESH" sweep "$DATA/sample.pnt" --size 200
expect_status 2 "sweep without INPUT" "$DELMESH" sweep

expect_status 1 "sweep on a missing file" "$DELMESH" sweep missing.pnt --image never.png
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q 'missing.pnt' err.txt || fail "missing input not named in one line: $(cat err.txt)"
[ -e never.png ] && fail "a picture was written for a failed load"
printf '3\n1, 2\n3, 4\n' > short.pnt
expect_status 1 "sweep on a file with fewer points than its count" "$DELMESH" sweep short.pnt
grep -q 'short.pnt' err.txt || fail "malformed input not named: $(cat err.txt)"
expect_status 1 "sweep into a missing folder" "$DELMESH" sweep "$DATA/sample.pnt" --image nowhere/x.png
grep -q 'nowhere/x.png' err.txt || fail "unwritable picture not named: $(cat err.txt)"

# --format reads a file whatever its extension
printf '4\n0 0\n10 0\n0 10\n10 10\n' > square.txt
expect_status 0 "cpu-sweep --format dat" "$DELMESH" cpu-sweep square.txt --format dat
grep -q '^No of points: 4$' out.txt || fail "cpu-sweep --format dat: $(cat out.txt)"

expect_status 0 "cpu-sweep" "$DELMESH" cpu-sweep "$DATA/sample.pnt"
grep -q '^Sweep-line triangulation algorithm$' out.txt || fail "cpu-sweep title missing: $(cat out.txt)"
grep -q '^Time for sorting (s): [0-9]' out.txt || fail "cpu-sweep time missing: $(cat out.txt)"
[ "$(tail -n 1 err.txt)" = "Terminated. See results in triangSweep.cpu" ] || fail "cpu-sweep final message: $(tail -n 1 err.txt)"
[ "$(wc -l < triangSweep.cpu)" -eq 4 ] || fail "triangSweep.cpu does not have 4 lines"
[ "$(head -n 1 triangSweep.cpu)" = "no of point 12 " ] || fail "triangSweep.cpu first line: $(head -n 1 triangSweep.cpu)"
grep -q '^Triangulation time  [0-9]*\.[0-9]\{6\} $' triangSweep.cpu || fail "triangSweep.cpu time line: $(cat triangSweep.cpu)"

expect_status 0 "cpu-vexa" "$DELMESH" cpu-vexa "$DATA/sample.pnt"
grep -q '^No of Point-in-Triangle tests: [1-9]' out.txt || fail "cpu-vexa tests missing: $(cat out.txt)"
[ "$(tail -n 1 err.txt)" = "Terminated. See results in triangulationF.cpu" ] || fail "cpu-vexa final message"
[ "$(wc -l < triangulationF.cpu)" -eq 7 ] || fail "triangulationF.cpu does not have 7 lines"
grep -q '^No of the next closest point seach [0-9]* $' triangulationF.cpu || fail "triangulationF.cpu line 6: $(cat triangulationF.cpu)"

printf '0\n' > empty.pnt
expect_status 1 "cpu-vexa on no points" "$DELMESH" cpu-vexa empty.pnt
# Said once, on stderr, as every failure is.
grep -q 'Points are not loaded' err.txt || fail "cpu-vexa did not say the points are not loaded: $(cat err.txt)"
[ "$(wc -l <err.txt)" -eq 1 ] && [ ! -s out.txt ] || fail "cpu-vexa on no points: not one line on stderr alone"
for c in store sweep cluster; do
    expect_status 0 "$c on no points" "$DELMESH" "$c" empty.pnt
done
for c in vexa cpu-sweep; do
    expect_status 1 "$c on no points" "$DELMESH" "$c" empty.pnt
    [ "$(wc -l <err.txt)" -eq 1 ] && [ ! -s out.txt ] || fail "$c on no points: not one line on stderr alone"
done
"$DELMESH" --help >help.txt 2>&1
grep -q 'no points' help.txt || fail "--help does not say what an empty point set does"
mkdir -p blocked/triangSweep.cpu
cd blocked
expect_status 1 "cpu-sweep with an unwritable report" "$DELMESH" cpu-sweep "$DATA/sample.pnt"
grep -q 'Terminated' err.txt && fail "cpu-sweep announced a report it could not write"
grep -q 'triangSweep.cpu' err.txt || fail "unwritable report not named: $(cat err.txt)"
cd ..

# the stress run, bounded and checked
expect_status 0 "stress --passes 2000 --check" "$DELMESH" stress --passes 2000 --check
grep -q '^2000 passes, every triangulation valid$' out.txt || fail "stress summary: $(cat out.txt)"
[ "$(cat hangUp.txt)" = "1999 " ] || fail "hangUp.txt does not name the last pass: $(cat hangUp.txt)"
[ "$(wc -l < 0.pnt)" -eq 51 ] || fail "0.pnt does not hold 50 points"
expect_status 0 "stress with the same seed" "$DELMESH" stress --passes 3 --seed 5
cp 0.pnt first.pnt
expect_status 0 "stress with the same seed again" "$DELMESH" stress --passes 3 --seed 5
cmp -s 0.pnt first.pnt || fail "the same seed drew different points"
expect_status 0 "stress reloads its own points" "$DELMESH" cpu-sweep 0.pnt
grep -q '^No of points: 50$' out.txt || fail "0.pnt does not load as 50 points"

# vexa through the view: a picture as well as the file
expect_status 0 "vexa draws" "$DELMESH" vexa "$DATA/sample.pnt" --seed 3 --image vexa.png --size 300x200 --output vexa_view.trn
[ "$(png_size vexa.png)" = "300 200" ] || fail "vexa picture size: $(png_size vexa.png)"
expect_status 0 "check the drawn vexa run" "$DELMESH" check "$DATA/sample.pnt" vexa_view.trn

# --threads is read as DELMESH_THREADS is, digits only: " 2" and "0x10"
# (once taken as 2 and 16) are refused; "2" runs.
for given in ' 2' 0x10 0 1025; do
    expect_status 2 "--threads '$given'" "$DELMESH" --threads "$given" store "$DATA/sample.pnt" --output t.trn
    grep -q 'N must be a whole number from 1 to 1024, in digits' err.txt || fail "--threads '$given': $(cat err.txt)"
done
expect_status 0 "--threads 2" "$DELMESH" --threads 2 store "$DATA/sample.pnt" --output t.trn
