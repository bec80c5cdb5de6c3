#pragma once
// What a triangulation does, step by step, told to whoever wants to watch
// it (the workbench's playback, the work-per-point counts). Like the
// progress record it is reached through a pointer that is null when nobody
// watches, and the run never reads anything back from it: a watched run
// builds the same mesh as one that is not, and one that is not pays only
// the test of a null pointer where an event would be told.
//
// Points and triangles are named as the run knows them: a point by its
// place in the run's own order (the sweep's sorted order, the Vexa
// triangulation's shuffled order, whose super-triangle corners follow the
// points), a triangle by its slot in the run's triangle array. A recorder
// turns these into input positions once the run has ended and its order is
// known. Every change to the corners of a triangle slot comes with an event
// that carries the slot's new corners, so that replaying the events slot by
// slot rebuilds the mesh; a slot only turned (the same corners, the same
// winding) tells nothing.

#include <cstdint>

namespace delmesh {

enum class WorkEventKind : uint8_t {
    // Both.
    PointTaken,    // point: the next point the run places
    TriangleMade,  // writes: the new triangle (and a slot split beside it)
    EdgeFlipped,   // a-b gave way to c-d; writes: the two triangles
    CopyMerged,    // point: a copy of a point already placed, left out
    // The sweep.
    SeedMade,          // a: the points the first triangles took
    BasinFilled,       // point: the new point; a, b: the ends of its basin
    FrontNodeAdded,    // point: the node's point; a: its left neighbour, -1 when first
    FrontNodeRemoved,  // point
    FrontCleared,
    ChainChanged,  // point; a: one of the CHAIN_ codes below
    HullClosed,
    // The Vexa triangulation.
    GridBuilt,          // values: min x, min y, cell width, cell height; a, b: cells along x, y;
                        // c: second-level cells per axis; list: first-level cells with a
                        // second level (cx * b + cy)
    PointsShuffled,     // list: the input position of each point in its shuffled place
    SuperTriangleMade,  // values: the three corners' x, y; writes: the three first triangles
    NearestFound,       // point: the query; a: the nearest (-1 none); b: 1 for a next-nearest search;
                        // c: points tested; list: the points tested; cells: first-level cells searched
    TriangleLocated,    // point; triangle: the slot it lies in; a: the neighbour across the edge it
                        // lies on, -1 inside
    TriangleSplit,      // point; writes: the three triangles
    EdgeSplit,          // point; writes: the four triangles
    GivenUp,            // point: left out of the mesh
};

// ChainChanged: what happened to the lower chain.
constexpr int32_t CHAIN_PUSHED_FRONT = 0;
constexpr int32_t CHAIN_PUSHED_BACK = 1;
constexpr int32_t CHAIN_POPPED_FRONT = 2;
constexpr int32_t CHAIN_POPPED_BACK = 3;
constexpr int32_t CHAIN_CLEARED = 4;

// A triangle slot's new corners, in the run's winding.
struct WorkTriangle {
    int32_t slot;
    int32_t i, j, k;
};

struct WorkEvent {
    WorkEventKind kind;
    int32_t point = -1;
    int32_t a = -1, b = -1, c = -1, d = -1;
    int32_t triangle = -1;
    const WorkTriangle* writes = nullptr;
    int32_t writeCount = 0;
    const int32_t* list = nullptr;
    int32_t listCount = 0;
    const int32_t* cells = nullptr;
    int32_t cellCount = 0;
    const double* values = nullptr;
    int32_t valueCount = 0;
};

class WorkObserver {
public:
    virtual ~WorkObserver() = default;
    // The arrays an event points to live for the call only.
    virtual void OnWorkEvent(const WorkEvent& event) = 0;
};

}  // namespace delmesh
