# watch: a frame for the start, every K events and the last; the folder is
# made, an earlier run's frames are replaced, anything else refuses it; a
# refused or unreadable input writes nothing.
expect_status 0 "generate for watch" "$DELMESH" generate --count 60 --seed 5 --output watch_in.pnt
expect_status 0 "watch sweep" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_frames --every 7 --size 160x120
events=$(sed -n 's/^watch: sweep, 60 points, \([0-9]*\) events, .*/\1/p' err.txt)
[ -n "$events" ] || fail "watch sweep summary missing: $(cat err.txt)"
frames=$(ls watch_frames | wc -l)
[ "$frames" -eq $(( (events + 6) / 7 + 1 )) ] || fail "watch sweep: $frames frames for $events events every 7"
[ -f watch_frames/frame_000000.png ] || fail "watch sweep: first frame missing"
file watch_frames/frame_000000.png | grep -q '160 x 120' || fail "watch sweep: frame is not 160x120"
expect_status 0 "watch vexa over the old frames" "$DELMESH" watch watch_in.pnt --algorithm vexa --seed 3 --frames watch_frames --every 1000000
[ "$(ls watch_frames | wc -l)" -eq 2 ] || fail "watch vexa: old frames left beside the new: $(ls watch_frames | wc -l)"
grep -q 'removed .* frames of an earlier run' err.txt || fail "watch vexa: replacing the old frames not said"
mkdir watch_mixed && echo keep > watch_mixed/notes.txt
expect_status 1 "watch into a folder of other files" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_mixed
grep -q 'watch_mixed' err.txt || fail "watch into a folder of other files: folder not named"
[ "$(ls watch_mixed)" = "notes.txt" ] || fail "watch into a folder of other files: the folder was changed"
expect_status 1 "watch missing input" "$DELMESH" watch no_such_file.pnt --algorithm sweep --frames watch_none
grep -q 'no_such_file.pnt' err.txt || fail "watch missing input: file not named"
[ -e watch_none ] && fail "watch missing input: made the frames folder"
expect_status 2 "watch unknown algorithm" "$DELMESH" watch watch_in.pnt --algorithm cgal --frames watch_x
expect_status 2 "watch bad video name" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_x --video out.avi
expect_status 2 "watch every 0" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_x --every 0
if command -v ffmpeg >/dev/null 2>&1; then
    expect_status 0 "watch video" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_video --every 20 --size 120x90 --video watch.gif
    [ -s watch.gif ] || fail "watch video: no gif written"
    ls -a | grep -q 'part' && fail "watch video: a partial file was left"

    # A file of the user's with the name a fixed temporary once had is not
    # touched (it was overwritten by ffmpeg -y and renamed to the video).
    echo mine > .watch.part.gif
    expect_status 0 "watch video beside a .part file" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_video --every 20 --size 120x90 --video watch.gif
    [ "$(cat .watch.part.gif)" = mine ] || fail "watch video: the user's .watch.part.gif was overwritten"
    rm .watch.part.gif

    # The video's name is checked before any frame is drawn, with the real
    # reason (once "cannot be written: Success" after every frame).
    rm -rf watch_early
    expect_status 1 "watch video into a missing folder" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_early --video no_folder/w.gif
    grep -q 'no_folder/w.gif: cannot create file: No such file or directory' err.txt || fail "missing folder: $(cat err.txt)"
    [ -e watch_early ] && fail "watch video into a missing folder: frames drawn first"
    mkdir -p a_folder.gif
    expect_status 1 "watch video onto a folder" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_early --video a_folder.gif
    grep -q 'a_folder.gif: cannot create file: Is a directory' err.txt || fail "folder: $(cat err.txt)"
    expect_status 1 "watch video under a name not UTF-8" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_early --video $'v\xff.gif'
    grep -q 'cannot be written: ffmpeg takes only UTF-8 file names' err.txt || fail "not UTF-8: $(cat err.txt)"
    ls -a | grep -q 'part' && fail "watch video: a partial file was left by a refusal"

    # Stopped while it encodes: no partial video is left.
    rm -rf watch_stop && mkdir watch_stop
    "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_stop/frames --size 640x480 --video watch_stop/stopped.webm >/dev/null 2>&1 &
    watcher=$!
    # Every frame drawn and the partial video there: ffmpeg is at work.
    while kill -0 $watcher 2>/dev/null &&
        ! { [ "$(ls watch_stop/frames 2>/dev/null | wc -l)" -gt "$events" ] && ls -a watch_stop | grep -q 'part'; }; do
        sleep 0.02
    done
    sleep 0.5
    kill -TERM $watcher 2>/dev/null
    wait $watcher
    ls -a watch_stop | grep -q 'part' && fail "watch video: SIGTERM left a partial video: $(ls -a watch_stop)"
else
    expect_status 1 "watch video without ffmpeg" "$DELMESH" watch watch_in.pnt --algorithm sweep --frames watch_video --every 20 --video watch.gif
    grep -q 'ffmpeg is not installed' err.txt || fail "watch video without ffmpeg: not said: $(cat err.txt)"
    [ -e watch.gif ] && fail "watch video without ffmpeg: a gif was written"
fi
