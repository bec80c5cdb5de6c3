#pragma once
// What a triangulation does, step by step, told to whoever wants to watch
// it (the workbench's playback, the work-per-point counts). Like the
// progress record it is reached through a pointer that is null when nobody
// watches, and the run never reads anything back from it: a watched run
// builds the same mesh as one that is not, and one that is not pays only
// the test of a null pointer where a step would be told.
//
// Each kind of step is a record of its own, told to a function of its own
// that does nothing unless an observer overrides it, so an observer names
// only the steps it cares about.
//
// Points and triangles are named as the run knows them: a point by its
// place in the run's own order (the sweep's sorted order, the Vexa
// triangulation's shuffled order, whose super-triangle corners follow the
// points), a triangle by its slot in the run's triangle array. A recorder
// turns these into input positions once the run has ended and its order is
// known. Every change to the corners of a triangle slot comes with a step
// that carries the slot's new corners, so that replaying the steps slot by
// slot rebuilds the mesh; a slot only turned (the same corners, the same
// winding) tells nothing. The arrays a step lends live for the call only.

#include <cstdint>

#include <delmesh/work/const_span.h>

namespace delmesh {

// A triangle slot's new corners, in the run's winding.
struct WorkTriangle {
    int32_t slot;
    int32_t i, j, k;
};

// Both algorithms.

// The next point the run places.
struct PointTaken {
    int32_t point;
};

// Slots the sweep wrote: one new triangle; a point that splits the flat
// triangle below writes that slot and its new other half, in that order;
// the first triangles of a seed come all at once.
struct TriangleMade {
    ConstSpan<WorkTriangle> triangles;
};

// The edge oldA-oldB gave way to newA-newB; the two triangles on either
// side of the new edge.
struct EdgeFlipped {
    int32_t oldA, oldB, newA, newB;
    ConstSpan<WorkTriangle> triangles;
};

// A copy of a point already placed, left out of the mesh; copyOf is the
// placed point when the run knows which, -1 otherwise.
struct CopyMerged {
    int32_t point;
    int32_t copyOf;
};

// The sweep.

// The first triangles hold the lowest points: this many.
struct SeedMade {
    int32_t pointsTaken;
};

// The new point's basin, between two front nodes' points, is filled.
struct BasinFilled {
    int32_t point;
    int32_t leftEnd, rightEnd;
};

// A point joins the front right of left (-1 when it comes first).
struct FrontNodeAdded {
    int32_t point;
    int32_t left;
};

struct FrontNodeRemoved {
    int32_t point;
};

// A new, empty front.
struct FrontCleared {};

enum class ChainChange : uint8_t { PushedFront, PushedBack, PoppedFront, PoppedBack, Cleared };

// The lower chain changed at one of its ends (point -1 when it is cleared).
struct ChainChanged {
    int32_t point;
    ChainChange change;
};

struct HullClosed {};

// The Vexa triangulation.

// Its two-level grid: the first level's origin, cell size and cell counts;
// the first-level cells that hold a second level (cx * cellsY + cy), split
// into subCellsPerAxis to a side.
struct GridBuilt {
    double minX, minY, cellWidth, cellHeight;
    int32_t cellsX, cellsY, subCellsPerAxis;
    ConstSpan<int32_t> splitCells;
};

// The input position of each point in its shuffled place.
struct PointsShuffled {
    ConstSpan<int32_t> inputIndex;
};

// The super-triangle's corners (they follow the points) and the three first
// triangles it splits into around the first point.
struct SuperTriangleMade {
    int32_t point;
    double cornerXs[3], cornerYs[3];
    ConstSpan<WorkTriangle> triangles;
};

// A search for the inserted point nearest the query ended (nearest -1: none
// found); tested counts the points it tested, testedPoints and searchedCells
// (first-level cells) list them, both empty for a plain scan.
struct NearestFound {
    int32_t query, nearest;
    bool nextNearest;
    int32_t tested;
    ConstSpan<int32_t> testedPoints;
    ConstSpan<int32_t> searchedCells;
};

// The point lies in the triangle in slot triangle, or on its edge shared
// with edgeNeighbour (-1: inside).
struct TriangleLocated {
    int32_t point;
    int32_t triangle;
    int32_t edgeNeighbour;
};

// The point split its triangle into the three given.
struct TriangleSplit {
    int32_t point;
    ConstSpan<WorkTriangle> triangles;
};

// The point split the edge it lies on: the two triangles beside it become
// the four given.
struct EdgeSplit {
    int32_t point;
    ConstSpan<WorkTriangle> triangles;
};

// The point could not be placed and is left out of the mesh.
struct GivenUp {
    int32_t point;
};

class WorkObserver {
public:
    virtual ~WorkObserver() = default;

    virtual void OnPointTaken(const PointTaken&) {}
    virtual void OnTriangleMade(const TriangleMade&) {}
    virtual void OnEdgeFlipped(const EdgeFlipped&) {}
    virtual void OnCopyMerged(const CopyMerged&) {}

    virtual void OnSeedMade(const SeedMade&) {}
    virtual void OnBasinFilled(const BasinFilled&) {}
    virtual void OnFrontNodeAdded(const FrontNodeAdded&) {}
    virtual void OnFrontNodeRemoved(const FrontNodeRemoved&) {}
    virtual void OnFrontCleared(const FrontCleared&) {}
    virtual void OnChainChanged(const ChainChanged&) {}
    virtual void OnHullClosed(const HullClosed&) {}

    virtual void OnGridBuilt(const GridBuilt&) {}
    virtual void OnPointsShuffled(const PointsShuffled&) {}
    virtual void OnSuperTriangleMade(const SuperTriangleMade&) {}
    virtual void OnNearestFound(const NearestFound&) {}
    virtual void OnTriangleLocated(const TriangleLocated&) {}
    virtual void OnTriangleSplit(const TriangleSplit&) {}
    virtual void OnEdgeSplit(const EdgeSplit&) {}
    virtual void OnGivenUp(const GivenUp&) {}
};

}  // namespace delmesh
