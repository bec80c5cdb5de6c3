/*
 * Reads a file chunk by chunk, parsing the pieces of a chunk in parallel and handing them to take
 * one after another once all are parsed, so the points keep their file order.
 */
#include <delmesh/io/shared_point_reading.h>

#include <delmesh/work/work_threads.h>

namespace delmesh {

bool ReadPiecesAtOnce(
    LineChunks& chunks, std::string_view chunk, PointIntake& intake, WorkProgress* progress,
    const std::function<void(std::string_view piece, PieceValues& out, SharedReadProgress& read)>& parse,
    const std::function<bool(const PieceValues& piece)>& take)
{
    SharedReadProgress read(progress);
    const int32_t parts = WorkParts();
    // One slot per part, reused for every chunk: clear() keeps a vector's capacity.
    // SplitAtLineBreaks must give no more than parts pieces.
    std::vector<PieceValues> values(static_cast<size_t>(parts));
    for (;;) {
        const std::vector<std::string_view> pieces = SplitAtLineBreaks(chunk, parts);
        RunInParallel(static_cast<int32_t>(pieces.size()), [&](int32_t p) {
            PieceValues& piece = values[static_cast<size_t>(p)];
            piece.values.clear();
            piece.complete = true;
            parse(pieces[static_cast<size_t>(p)], piece, read);
        });
        for (size_t p = 0; p < pieces.size(); ++p)
            if (!take(values[p])) return false;
        read.Reached(intake.Count());
        if (!chunks.Next(chunk)) break;
    }
    // Next also ends the loop when reading failed.
    return !chunks.Failed();
}

}  // namespace delmesh
