#pragma once
// How a recording keeps its events, and the state a replay of them builds:
// what WatchRecording holds behind its one pointer.
//
// Memory: an event takes 44 bytes, a triangle written 16 more, a point
// tested or a cell searched 4. A sweep of n points tells about ten events a
// point (six at 200,000 uniform points), the Vexa triangulation about as
// many plus the points its searches test. Recording 200,000 uniform points
// peaks at about 160 MB for the sweep and 210 MB for the Vexa
// triangulation, the run and the checkpoints included.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include <delmesh/work/work_observer.h>
#include <delmesh/watch/watch_recording.h>

namespace delmesh {

// The kinds of step, one for each of WorkObserver's.
enum class StepKind : uint8_t {
    PointTaken,
    TriangleMade,
    EdgeFlipped,
    CopyMerged,
    SeedMade,
    BasinFilled,
    FrontNodeAdded,
    FrontNodeRemoved,
    FrontCleared,
    ChainChanged,
    HullClosed,
    GridBuilt,
    PointsShuffled,
    SuperTriangleMade,
    NearestFound,
    TriangleLocated,
    TriangleSplit,
    EdgeSplit,
    GivenUp,
};

// A step as the recording keeps it, small: its fields in slots the kind
// gives a meaning (work_observer.h says what each field is); -1 where the
// kind has none.
//   point: PointTaken, CopyMerged, BasinFilled, FrontNodeAdded,
//          FrontNodeRemoved, ChainChanged, SuperTriangleMade, NearestFound
//          (query), TriangleLocated, TriangleSplit, EdgeSplit, GivenUp
//   a, b:  EdgeFlipped oldA, oldB (c, d: newA, newB); CopyMerged copyOf;
//          SeedMade pointsTaken; BasinFilled leftEnd, rightEnd;
//          FrontNodeAdded left; ChainChanged change; GridBuilt cellsX,
//          cellsY (c: subCellsPerAxis); NearestFound nearest, nextNearest
//          (1 or 0; c: tested); TriangleLocated edgeNeighbour
//   triangle: TriangleLocated
// The grid, the shuffle and the super-triangle's corners are kept once,
// beside the steps.
struct RecordedEvent {
    StepKind kind;
    uint8_t writeCount;
    int32_t point, a, b, c, d, triangle;
    // Its triangles written in the recording's writes; its list (points
    // tested) then its cells (cells searched) in the recording's lists.
    uint32_t firstWrite;
    uint32_t firstList;
    int32_t listCount;
    int32_t cellCount;
};

using WatchTriangle = std::array<int32_t, 3>;

// The run as it stands after one event, as far as a frame shows it.
struct ReplayState {
    int64_t event = -1;
    std::vector<WatchTriangle> triangles;  // by slot
    int64_t meshTriangles = 0;             // slots without a helper corner
    // The front as a list of points: next and previous by point, -1 ends.
    std::vector<int32_t> frontNext, frontPrev;
    int32_t frontHead = -1;
    std::deque<int32_t> chain;
    int32_t currentPoint = -1;
    int32_t insertedCount = 0;
    int64_t flips = 0, flipsOfPoint = 0, tested = 0, searches = 0, givenUp = 0;
    int64_t lastSearch = -1;  // the current point's latest search event
    int32_t located = -1;
};

// A checkpoint keeps the front as its points in order.
struct ReplayCheckpoint {
    ReplayState state;  // without the front arrays
    std::vector<int32_t> front;
};

struct WatchRecording::Events {
    WatchedAlgorithm algorithm = WatchedAlgorithm::Sweep;
    int32_t inputCount = 0;
    std::vector<double> xs, ys;
    std::vector<RecordedEvent> events;
    std::vector<WorkTriangle> writes;
    std::vector<int32_t> lists;
    std::vector<int64_t> insertions;  // the PointTaken events in order
    std::vector<int64_t> work;
    WatchGrid grid;
    int64_t gridEvent = -1;
    int64_t checkpointEvery = 4096;
    std::vector<ReplayCheckpoint> checkpoints;

    void Apply(ReplayState& state, int64_t e) const;
    void BuildCheckpoints();
    ReplayState StateAt(int64_t e) const;
    std::string Text(const ReplayState& state, int64_t e) const;
};

}  // namespace delmesh
