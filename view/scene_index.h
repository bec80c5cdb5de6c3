#pragma once
// A grid over the scene's triangles and points, made once per result (on the
// worker, beside the result), so that a picture of part of the scene reads
// only what lies in that part, and a picture of all of it reads one small
// record per item in memory order rather than the corners by index.
//
// Each item is binned under the cell of its centre (a triangle's centroid);
// with it goes its place inside that cell to 1/65536 of the cell, which is
// all a picture binned per pixel needs. A triangle wider or taller than
// TRIANGLE_REACH cells goes to a coarser grid whose cells hold it so (see
// CoarseLevel), so that every triangle lies within TRIANGLE_REACH cells of
// its own on its grid, and a query reads only the triangles near it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/work/large_array.h>
#include <delmesh/view/drawing.h>

namespace delmesh {

constexpr int32_t TRIANGLE_REACH = 2;

struct IndexGrid {
    double minX = 0.0, minY = 0.0;
    double cellWidth = 1.0, cellHeight = 1.0;
    int32_t columns = 0, rows = 0;
};

// The items of each cell, row after row: cell c holds items[start[c] ..
// start[c + 1]), each with its place (x in the low 16 bits, y in the high).
// Ten million points make twenty million triangles: the arrays are large
// ones, whose first touch costs far less on huge pages.
struct CellItems {
    LargeVector<int32_t> start;
    LargeVector<int32_t> items;
    LargeVector<uint32_t> places;
};

// A range of cells, inclusive.
struct CellRange {
    int32_t column0 = 0, row0 = 0, column1 = -1, row1 = -1;
};

// The triangles too wide for the cells of the grid: on a grid over the same
// corner whose cells are COARSER_BY times as wide and tall per level, each
// triangle on the first level whose cells hold it within TRIANGLE_REACH
// (the coarsest is one cell, which holds any). Such triangles are few (hull
// slivers, the spans between clusters), so a level keeps them as pairs in
// the order of their cells, then of the triangles, rather than arrays as
// long as its cells.
constexpr int32_t COARSER_BY = 4;
struct CoarseItem {
    int32_t cell;
    int32_t triangle;
    bool operator==(const CoarseItem& other) const { return cell == other.cell && triangle == other.triangle; }
};
struct CoarseLevel {
    IndexGrid grid;
    std::vector<CoarseItem> binned;
};

// Where an item was binned, in item order, before the index is finished: its
// cell (NOT_BINNED for a triangle kept on the separate list) and its place.
struct BinnedItem {
    int32_t cell;
    uint32_t place;
};
constexpr int32_t NOT_BINNED = -1;
struct BinnedItems {
    LargeArray<BinnedItem> items;
    int32_t count = 0;
};

// Built in two steps. The first bins every triangle under its cell, which
// is all a picture of the whole mesh needs: it counts triangles per pixel
// straight from the binning. Finishing bins the points and puts the items
// into their cells, which every other reader needs; the readers below finish
// the index first, waiting if another thread is finishing it. A copy shares
// the one index.
class SceneIndex {
public:
    IndexGrid grid;

    const CellItems& Triangles() const;
    const CellItems& Points() const;
    // Ready before finishing.
    const std::vector<CoarseLevel>& CoarseLevels() const;

    bool Finished() const;
    void Finish() const;
    // Until finished, the binning of the triangles, kept while the caller
    // holds it; afterwards, or when there is none, nothing.
    std::shared_ptr<const BinnedItems> UnfinishedTriangles() const;

    // How many items the cells around the rectangle hold (for triangles,
    // within TRIANGLE_REACH cells on every level), without finishing when
    // those are the whole grid: what a picture of it would read.
    int64_t TrianglesAround(const WorldBox& rect) const;
    int64_t PointsAround(const WorldBox& rect) const;

    // Made by the builders below.
    struct Parts;
    SceneIndex() = default;
    explicit SceneIndex(const IndexGrid& grid, std::shared_ptr<Parts> parts = {});

private:
    std::shared_ptr<Parts> parts;
};

// An index of the given cells, finished, with the mesh's large triangles
// (those the cells leave out) on their coarse levels: for tests that build
// one the plain way.
SceneIndex FinishedIndex(const CompactMesh& mesh, const IndexGrid& grid, CellItems triangles,
                         const std::vector<int32_t>& largeTriangles, CellItems points);

// Indexes the mesh's triangles and its points (placed or not), binned but
// not finished: the first picture of a large result comes before the rest
// of the work. The grid is sized on the triangles, which
// cover the places the points take (ten million lattice points make 80,000
// triangles over 40,000 places): sized on the points, the cells of such a
// set are far narrower than its triangles. Or points xs[i], ys[i] alone,
// finished.
SceneIndex BuildSceneIndex(const CompactMesh& mesh);
SceneIndex BuildPointIndex(const double* xs, const double* ys, int32_t count);

// The cells a rectangle touches, widened by margin cells on each side (by
// TRIANGLE_REACH for the triangles), clamped to the grid.
CellRange CellsAround(const IndexGrid& grid, const WorldBox& rect, int32_t margin);

// How many items the cells of the range hold: what a picture of the range
// would read.
int64_t ItemsIn(const CellItems& cells, const IndexGrid& grid, const CellRange& range);

// Every triangle binned within TRIANGLE_REACH cells of the rectangle, on its
// grid or a coarse level: all that meet it and some that do not, in
// ascending order.
std::vector<int32_t> TrianglesNear(const SceneIndex& index, const WorldBox& rect);

// Visits the triangles of the coarse levels binned in the cells around the
// rectangle, margin cells wider on each side on each level's grid.
void VisitCoarseTriangles(const SceneIndex& index, const WorldBox& rect, int32_t margin,
                          const std::function<void(int32_t triangle)>& visit);

// Exactly the triangles that share a point with the closed rectangle, and the
// points inside it, in ascending order.
std::vector<int32_t> TrianglesIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect);
std::vector<int32_t> PointsIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect);

// Whether the triangle abc shares a point with the closed rectangle, decided
// with exact signs.
bool TriangleMeetsBox(double ax, double ay, double bx, double by, double cx, double cy, const WorldBox& rect);

// Visits the items of every cell of the range with the cell's corner; stops
// early, returning false, when stop says so (checked between rows).
using CellVisitor =
    std::function<void(double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count)>;
bool VisitCells(const CellItems& cells, const IndexGrid& grid, const CellRange& range, const CellVisitor& visit,
                const std::function<bool()>& stop = {});

}  // namespace delmesh
