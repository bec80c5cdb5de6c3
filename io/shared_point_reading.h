#pragma once
// Points read from a file's chunks on the work threads: each chunk split at
// line breaks into pieces parsed at once, the pieces' points then taken in
// file order. The readers give it how a piece is parsed and how its points
// are taken; the line-by-line readers stay the judges of anything else.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <delmesh/io/line_chunks.h>
#include <delmesh/io/point_intake.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

// The progress of a file read in pieces at once: the points of the chunks
// taken so far and those the pieces at work have read, told every few
// thousand points; a stop asked for ends a piece there by WorkCancelled.
class SharedReadProgress {
public:
    explicit SharedReadProgress(WorkProgress* progress) : progress(progress) {}
    // From a piece, which has read pointsInPiece so far.
    void Tick(size_t pointsInPiece)
    {
        if (progress && pointsInPiece > 0 && WorkCheckDue(static_cast<int64_t>(pointsInPiece)))
            ReportWork(progress, taken.load(std::memory_order_relaxed) + (read += WORK_CHECK_INTERVAL));
    }
    // Between chunks: the points taken.
    void Reached(int64_t points)
    {
        taken.store(points, std::memory_order_relaxed);
        read.store(0, std::memory_order_relaxed);
        ReportWork(progress, points);
    }

private:
    WorkProgress* progress;
    std::atomic<int64_t> taken{0};
    std::atomic<int64_t> read{0};
};

// The numbers of one piece, in file order; complete is false when the piece
// holds anything the parse does not take (the line-by-line reader decides).
struct PieceValues {
    std::vector<double> values;
    bool complete = true;
};

// From chunk (the first, as far as the caller has not read it) to the end of
// the file: parse(piece, out, read) fills each piece's values on the work
// threads, telling read as it goes; take(out) then gets the pieces in order
// and returns false to give up. False when it gave up or reading failed.
bool ReadPiecesAtOnce(
    LineChunks& chunks, std::string_view chunk, PointIntake& intake, WorkProgress* progress,
    const std::function<void(std::string_view piece, PieceValues& out, SharedReadProgress& read)>& parse,
    const std::function<bool(const PieceValues& piece)>& take);

}  // namespace delmesh
