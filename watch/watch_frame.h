#pragma once
// What a recorded run looks like at one of its events: everything a picture
// of that moment needs, in plain arrays, so that the workbench and the
// command line draw it the same way without knowing either algorithm.
//
// Points are named by their index in the recording's points
// (WatchRecording::X/Y): the input points first, in input order, then any
// helper corners the algorithm uses (the Vexa triangulation's
// super-triangle), which a picture may leave out.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace delmesh {

// The two-level grid the Vexa triangulation searches, in world coordinates.
struct WatchGrid {
    bool present = false;
    double minX = 0.0, minY = 0.0;
    double cellWidth = 0.0, cellHeight = 0.0;
    int32_t cellsX = 0, cellsY = 0;
    // First-level cells that hold a second level (cx * cellsY + cy); their
    // sub-cells split them evenly, subCellsPerAxis to a side.
    std::vector<int32_t> splitCells;
    int32_t subCellsPerAxis = 0;
};

// One named counter as it stands at the frame's event ("flips", 3).
using WatchCounter = std::pair<std::string, int64_t>;

struct WatchFrame {
    int64_t event = -1;  // the event just applied; -1: before the first
    int64_t eventCount = 0;

    // Every triangle of the mesh as it stands, corners as point indices,
    // clockwise with y up (helper corners included while they are in use).
    std::vector<std::array<int32_t, 3>> triangles;
    // Triangles the current event made or changed (indices into triangles).
    std::vector<int32_t> newTriangles;
    // The edge the current event flipped away and the one it put in its
    // place; -1 when the event flipped nothing.
    std::array<int32_t, 2> flippedAway{-1, -1};
    std::array<int32_t, 2> flippedIn{-1, -1};
    // The point being inserted, -1 between insertions.
    int32_t currentPoint = -1;
    // Points inserted so far (the others are still waiting).
    int32_t insertedCount = 0;

    // The sweep: its advancing front from left to right and its lower
    // chain, as point indices (empty for the Vexa triangulation).
    std::vector<int32_t> front;
    std::vector<int32_t> lowerChain;

    // The Vexa triangulation: its grid, the first-level cells the current
    // search visited (cx * cellsY + cy), the points it tested, the nearest
    // inserted point it found and the triangle it located (index into
    // triangles), -1 when none. The search shown is the current point's
    // latest, until the next point is taken (the plain scan of the first
    // 500 points lists no cells and no points); the located triangle is
    // shown until the point splits it.
    WatchGrid grid;
    std::vector<int32_t> searchedCells;
    std::vector<int32_t> testedPoints;
    int32_t nearestPoint = -1;
    int32_t locatedTriangle = -1;

    // The work counters as they stand at this event: the sweep's "points",
    // "triangles", "flips"; the Vexa triangulation's the same and "points
    // tested", "searches" (next-nearest ones), "given up". At the last
    // event they equal the run's own counters.
    std::vector<WatchCounter> counters;
    // One line naming the event, e.g. "point 812 of 2000: legalising edge
    // 311-812, flip 3".
    std::string text;
};

}  // namespace delmesh
