#pragma once
// A run of either algorithm recorded event by event, to be played back: the
// workbench's Watch Sweep and Watch Vexa and the command line's watch draw
// its frames. Recording keeps every event in memory, so it is bounded: sets
// larger than MAX_WATCHED_POINTS are refused before anything runs (at the
// bound a recording takes about 200 MB; see watch/detail/recorded_events.h).
//
//     WatchRecording run = RecordRun(WatchedAlgorithm::Sweep, points, seed, progress);
//     for (int64_t e = 0; e < run.EventCount(); e += 100) Draw(run, run.FrameAt(e));
//
// The run is the algorithm's own (the same code, the same result); only an
// observer is attached, so the frame after the last event holds exactly the
// algorithm's triangles.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <delmesh/points/point_arrays.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/watch/watch_frame.h>

namespace delmesh {

enum class WatchedAlgorithm { Sweep, Vexa };

constexpr int32_t MAX_WATCHED_POINTS = 200000;

// Thrown by RecordRun for a set it will not record; what() says why, in a
// sentence a user can read ("Watching records every step, so it takes at
// most 200,000 points; these are 1,000,000.").
struct WatchRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WatchRecording {
public:
    WatchRecording();
    ~WatchRecording();
    WatchRecording(WatchRecording&&) noexcept;
    WatchRecording& operator=(WatchRecording&&) noexcept;

    WatchedAlgorithm Algorithm() const;
    // The recording's points: the input points in input order, then helper
    // corners (see watch_frame.h).
    int32_t PointCount() const;
    int32_t InputPointCount() const;
    double X(int32_t p) const;
    double Y(int32_t p) const;

    int64_t EventCount() const;
    // The picture after event e (-1: before the first). Cheap enough to call
    // for every step of a playback, forwards or backwards.
    WatchFrame FrameAt(int64_t e) const;
    // The first event after e that takes a new point, EventCount() - 1 when
    // none does.
    int64_t NextInsertion(int64_t e) const;
    // The first event of the insertion before the one under way at e (0 at
    // the start).
    int64_t PreviousInsertion(int64_t e) const;

    // The work each input point's insertion cost (sweep: flips; Vexa:
    // points tested plus flips), by input index.
    const std::vector<int64_t>& WorkPerPoint() const;

    // What a recording holds (watch/detail/recorded_events.h), opaque here.
    struct Events;

private:
    friend WatchRecording RecordRun(WatchedAlgorithm, const PointArrays&, std::optional<uint32_t>, WorkProgress*);
    std::unique_ptr<Events> events;
};

// Runs the algorithm on the points with every event recorded. Seed: the
// Vexa triangulation's shuffle (ignored by the sweep). Throws WatchRefused
// beyond MAX_WATCHED_POINTS, WorkCancelled when progress asks to stop.
WatchRecording RecordRun(WatchedAlgorithm algorithm, const PointArrays& points, std::optional<uint32_t> seed,
                         WorkProgress* progress = nullptr);

// The work each input point's insertion cost, by input index, from a run
// with a counting observer only (no events kept, any size): what the
// workbench's work layer and the comparison's histogram show after a run.
std::vector<int64_t> CountWorkPerPoint(WatchedAlgorithm algorithm, const PointArrays& points,
                                       std::optional<uint32_t> seed, WorkProgress* progress = nullptr);

}  // namespace delmesh
