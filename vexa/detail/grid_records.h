#pragma once
// The records of the Vexa triangulation: points with their incident
// triangles, triangles, the two-level grid and the nearest-point search's
// working records. Everything refers to everything else by 32-bit index into
// the arrays of VexaTriangulation; -1 means none.

#include <cstdint>

#include <delmesh/mesh/triangle_record.h>

namespace delmesh {

constexpr int32_t INCIDENT_SLOTS = 30;  // incident triangles a point holds without a link
constexpr int32_t MAX_CELLS_PER_AXIS = 150;
constexpr int32_t SUB_CELLS_PER_AXIS = 4;  // second level: 4 x 4 cells in a crowded cell
constexpr int32_t SUB_CELLS = SUB_CELLS_PER_AXIS * SUB_CELLS_PER_AXIS;
// Levels below the second: a second-level cell that more points fall in than
// a first-level cell holds gets 4 x 4 cells of its own, and so on down to
// this depth, so that points crowded into a corner of the box (heavy tails,
// a far outlier) are searched among few, not among all.
constexpr int32_t MAX_GRID_DEPTH = 24;
// A cell below the first level holds this many times cellCapacity, and at
// most DEEPER_CAPACITY, before it has cells of its own: sets crowded only as
// far as the second level has always served (clusters) keep their searches,
// and their counters, as they were, and the cells a query passes through on
// its way down stay short however many points the grid has.
constexpr int32_t DEEPER_SPILL = 4;
constexpr int32_t DEEPER_CAPACITY = 128;
constexpr int32_t BRUTE_FORCE_POINTS = 500;  // below this index start points come from a plain scan
constexpr int32_t MAX_ATTEMPTS = 200;        // location attempts honoured per point
constexpr double FAR_DISTANCE = 1.7e308;     // the best squared distance before any point is seen

// Results of the nearest-point search besides a point index.
constexpr int32_t COINCIDENT = -100;
// While a search runs: the best candidate so far, looked up when it ends.
constexpr int32_t FOUND = -101;

// Direction codes of a search step, the same at both grid levels.
constexpr int32_t SEARCH_START = 100;
constexpr int32_t SEARCH_WEST = 101;   // column - 1
constexpr int32_t SEARCH_EAST = 102;   // column + 1
constexpr int32_t SEARCH_NORTH = 103;  // row + 1
constexpr int32_t SEARCH_SOUTH = 104;  // row - 1
constexpr int32_t SEARCH_NORTHWEST = 105;
constexpr int32_t SEARCH_SOUTHWEST = 106;
constexpr int32_t SEARCH_NORTHEAST = 107;
constexpr int32_t SEARCH_SOUTHEAST = 108;

// Where LocatePoint finds a point.
enum class PointLocation {
    Outside,
    Inside,  // inside, or on the boundary but not strictly within an edge
    OnIJ,
    OnJK,
    OnKI,
};

// An overflow link of a point's incident set, in VexaTriangulation::triangleLinks.
struct TriangleLink {
    int32_t triangle;
    int32_t next;  // -1 ends the list
};

// One point's place. Records 0 to n - 1 are the input points, n to n + 2 the
// corners of the super-triangle. Only the coordinates: the search and the
// location read them for many points at random, so four points share a cache
// line; what else a point has lies in arrays of its own beside this one.
struct GridPoint {
    double x;
    double y;
};

// The triangles around one input point (the super-triangle's corners have
// none): the slots, a bit of `used` for each, then the links. The record
// fills two cache lines exactly; the mask and the slots filled first share
// the first, and a walk over the used slots in order follows the mask's bits,
// so most points never need the second line.
struct alignas(64) IncidentSet {
    uint32_t used;     // bit s: slots[s] holds a triangle
    int32_t overflow;  // newest link first; only non-empty while all slots are used
    int32_t slots[INCIDENT_SLOTS];
};

constexpr uint32_t ALL_SLOTS_USED = (1u << INCIDENT_SLOTS) - 1;

// The lowest slot of a non-empty mask.
inline int32_t LowestSlot(uint32_t bits) { return __builtin_ctz(bits); }

// The triangle record, laid out as the sweep's (see mesh/triangle_record.h
// for its winding); BTF is never used here.
using GridTriangle = TriangleRecord;

// A cell of either level, its points in its slice of
// VexaTriangulation::cellPoints. A first-level cell holds its first
// cellCapacity points and the later ones in its 4 x 4 second level; a
// second-level cell (and each below it) likewise holds cellCapacity points
// before it has cells of its own (MAX_GRID_DEPTH). A cell below the first
// level is scanned newest point first.
//
// The same slice of cellPlaces holds copies of the points' coordinates: a
// search scans tens of points a query (hundreds in crowded cells), and
// reading them from the cell costs a cache line per four points instead of
// one per point. Every slice is as long as the points that can land in its
// cell (the build counts them), the slices back to back: the many cells that
// never fill take no pages.
struct GridCell {
    double x0, y0, x1, y1;  // left, bottom, right, top
    int32_t points;         // start of the cell's slice
    int32_t used;           // filled places of the slice
    int32_t room;           // length of the slice; at most cellCapacity on the first level
    int32_t sub;            // first of its 16 cells in subCells (a * 4 + b, a along x), -1 none
    int32_t spill;          // first level: the 16 cells sub will name once a point spills, -1 none yet
    uint8_t visited;        // search mark of the current query
};

struct SearchStep {
    int32_t column;
    int32_t row;
    int32_t direction;
};

// A point scanned for the current query, remembered so the next-nearest
// search can continue instead of starting over. It is known by where the grid
// files it, so a scan reads only the coordinates; the index is looked up for
// the few that become the best.
struct Candidate {
    double distance;  // squared
    int32_t filed;    // position in cellPoints
    uint8_t used;     // 1 once returned
};

}  // namespace delmesh
