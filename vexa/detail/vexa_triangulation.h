#pragma once
// The Vexa triangulation: incremental Delaunay insertion inside a large
// super-triangle, each new point located from the nearest point already
// inserted (then the next-nearest, ...), that nearest point coming from a
// flood over a two-level uniform grid.
//
// A run is always: ShufflePoints on the run's own copy of the points,
// BuildVexa, TriangulateVexa, then readers of triangles / pointRecords / the
// counters, then ReleaseVexa (vexa/vexa.cpp). One object holds one run at a
// time; the counters other than vexaSwapCount keep accumulating over every
// run of the same object, and go on from a caller's totals.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <delmesh/work/large_array.h>
#include <delmesh/points/random15.h>
#include <delmesh/work/work_observer.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/vexa/detail/grid_records.h>
#include <delmesh/vexa/vexa.h>
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

class VexaTriangulation {
public:
    // --- entry points ---

    // Random reordering on a 15-bit generator the caller seeded. Returns the
    // permutation applied: the input position of each point in its new
    // place.
    static std::vector<int32_t> ShufflePoints(int32_t count, double* xs, double* ys, Random15& random);

    // Takes n points and the box of their point set; ready for TriangulateVexa.
    void BuildVexa(int32_t n, const double* xs, const double* ys, double minX, double minY, double maxX, double maxY);
    void TriangulateVexa();
    // Frees the run; harmless when nothing is built. Counters stay.
    void ReleaseVexa();
    // The finished run as every reader sees it; inputIndex (the permutation
    // ShufflePoints returned, or null for points in input order) must outlive
    // the view.
    MeshView Mesh(const int32_t* inputIndex = nullptr) const;

    // --- counters ---

    int64_t GetPointInTriangleTests() const { return pointInTriangleTests; }
    int64_t GetNextClosestSearches() const { return nextClosestSearches; }
    int64_t GetTestedPoints() const { return testedPoints; }
    int64_t GetVexaSwapCount() const { return vexaSwapCount; }
    // The counters that accumulate over runs, to go on from a caller's
    // totals and to hand them back.
    void StartCountersFrom(const VexaCounterTotals& totals);
    VexaCounterTotals CounterTotals() const { return {pointInTriangleTests, nextClosestSearches, testedPoints}; }

    // When set, the insertion reports the points it has placed and stops
    // with WorkCancelled once asked to; the caller then releases the run.
    WorkProgress* progress = nullptr;
    // When set, told every step of the run (work/work_observer.h), points
    // in the shuffled order.
    WorkObserver* observer = nullptr;

protected:
    // The working state and steps. Readers see a run through Mesh(); tests
    // reach the rest through a test-only subclass
    // (vexa/tests/vexa_internals.h).

    // --- grid (building, registering points, releasing) ---

    // 1 when built from pointRecords, 0 when n is 0 (nothing built).
    int BuildGrid(double minX, double minY, double maxX, double maxY, int32_t n);
    void InsertIntoGrid(int32_t p);
    // The first-level cell a place falls in, as InsertIntoGrid files it.
    GridCell& CellAt(double x, double y);
    // Which of the 16 cells of first-level cell `cell` a place falls in.
    int32_t SubCellAt(const GridCell& cell, double x, double y) const;
    // Appends the 16 second-level cells of `cell`; the first one's index.
    int32_t MakeSubCells(const GridCell& cell);
    // Below the second level: the 16 cells of cell subCells[at], each a
    // quarter of it along each axis; the first one's index.
    int32_t MakeChildCells(int32_t at);
    // Which of the 16 cells below a second-level (or deeper) cell a place
    // falls in.
    int32_t ChildCellAt(const GridCell& cell, double x, double y) const;
    // Files point p in the cell subCells[at] of the given depth (0: the
    // second level), or in the cells below it once it holds cellCapacity.
    void FileBelow(int32_t at, int32_t p, int32_t depth);
    void MoveSlice(GridCell& cell, int32_t room);
    void ReleaseGrid();

    // --- incident sets (skipped for the super-triangle corners) ---

    void AddIncident(int32_t p, int32_t t);
    void RemoveIncident(int32_t p, int32_t t);

    // --- nearest-point search: a point index, COINCIDENT, or -1 ---

    int32_t FindNearest(int32_t q);
    int32_t FindNextNearest();

    // --- insertion and edge flips ---

    // Where the point lies; found and neighbour are -1 unless located.
    PointLocation LocatePoint(double px, double py, int32_t t, int32_t& found, int32_t& neighbour);
    // currentPoint inside triangle t: t becomes three triangles.
    void SplitTriangle(int32_t t);
    // currentPoint on the edge shared by t and m: the two become four.
    void SplitEdge(int32_t t, int32_t m);
    void PrefetchCorners(int32_t t) const;
    // Rotates t, then n, so that their shared edge is t's i-j; 1 when they share it.
    int AlignPair(int32_t t, int32_t n);
    void Legalize(int32_t t, int32_t n);

    // --- readers' helpers ---

    // True when no corner of triangle t is a super-triangle corner (what is drawn and written).
    bool IsMeshTriangle(int32_t t) const
    {
        const GridTriangle& r = triangles[t];
        return r.i < pointCount && r.j < pointCount && r.k < pointCount;
    }
    // Input points the last run gave up (inserted == 0).
    int32_t CountGivenUpPoints() const;
    // The first-level cell (cx, cy); cx runs along x.
    GridCell& Cell(int32_t cx, int32_t cy) { return cells[static_cast<size_t>(cx) * cellsY + cy]; }

    // --- module state of a run ---

    LargeVector<GridPoint> pointRecords;  // room for pointCount + 10, recordCount used
    // Beside pointRecords, one per input point each.
    LargeVector<IncidentSet> incidentSets;
    LargeVector<uint8_t>
        triedMarks;  // 1 once tried as a start point for the point being inserted (scan below 500 only)
    LargeVector<uint8_t> insertedFlags;  // 0 once the triangulation gave the point up
    int32_t pointCount = 0;
    int32_t recordCount = 0;
    LargeVector<GridTriangle> triangles;  // room for 2 * pointCount + 6
    int32_t vexaTriangleCount = 0;
    // Copies are exactly equal points (copy_rule.h): the result's copy
    // tolerance is 0.
    int32_t currentPoint = -1;
    LargeVector<TriangleLink> triangleLinks;  // overflow links of every point
    int32_t freeLinks = -1;                   // links freed for reuse

    // The grid.
    double gridMinX = 0.0, gridMinY = 0.0, gridMaxX = 0.0, gridMaxY = 0.0;
    int32_t cellsX = 0, cellsY = 0;
    double cellWidth = 0.0, cellHeight = 0.0;
    double subWidth = 0.0, subHeight = 0.0;
    int32_t cellCapacity = 0;
    LargeVector<GridCell> cells;        // cellsX * cellsY, see Cell()
    LargeVector<int32_t> cellPoints;    // a slice per cell of either level, as long as its points need
    LargeVector<GridPoint> cellPlaces;  // the coordinates of cellPoints, slice for slice
    LargeVector<GridCell> subCells;     // 16 per first-level cell that more points fall in than it holds

    // The search.
    int32_t queryPoint = -1;
    double queryX = 0.0, queryY = 0.0;
    int32_t startCellX = 0, startCellY = 0;
    int32_t startSubX = 0, startSubY = 0;
    std::vector<SearchStep> cellQueue;
    std::vector<SearchStep> subQueue;
    std::vector<std::vector<SearchStep>> deeperQueues;  // one for each level below the second
    std::vector<int32_t> visitedBelow;                  // cells below the second level marked by the query
    std::vector<SearchStep> visitedCells;
    LargeVector<Candidate> candidates;  // the list in order; only grows
    int32_t candidateCursor = 0;        // where the next scanned point goes
    int32_t bestCandidate = -1;
    double searchBest = FAR_DISTANCE;  // best squared distance of the running call
    int32_t searchResult = -1;         // result of the running call

    // Work counters: the first three accumulate over every run, the swap count
    // belongs to the last run. 64 bits: ten million points overflow 32.
    int64_t pointInTriangleTests = 0;
    int64_t nextClosestSearches = 0;
    int64_t testedPoints = 0;
    int64_t vexaSwapCount = 0;
    // Points of the last run whose start points all failed and that were
    // found by walking the mesh instead of being given up.
    int64_t walkedPoints = 0;

private:
    // Search internals (nearest_search.cpp). A level is the first-level table
    // or one 4 x 4 second level; the flood runs the same on both.
    struct FirstLevel;
    struct SecondLevel;
    template <class Level> void Step(const Level& level, int32_t u, int32_t v, int32_t direction);
    template <class Level> void AxisMove(const Level& level, int32_t u, int32_t v, int32_t direction);
    template <class Level> void DiagonalMove(const Level& level, int32_t u, int32_t v, int32_t direction);
    int ScanSlice(const GridCell& cell, int32_t step);         // 1: a point coincides with the query
    int ScanSliceForCopy(const GridCell& cell, int32_t step);  // ScanSlice point by point, stopping at a copy
    void FoundBest(int32_t filed);                             // searchResult becomes FOUND, resolved by FinishQuery
    int ScanFirstLevelCell(int32_t cx, int32_t cy);
    void ScanSubCell(int32_t at, int32_t depth);
    // The flood over the 16 cells from subCells[base], entered at (a, b);
    // depth 0 is the second level.
    void SubFlood(int32_t base, int32_t a, int32_t b, int32_t depth);
    void EnterCell(int32_t cx, int32_t cy, int32_t direction);
    void ClearMarks();
    int RunStart();  // 1: the start cell's own points hold a coincident one
    void RunFlood();
    int32_t FinishQuery();

    // Insertion internals (triangulate_vexa.cpp).
    void InsertPoint(int32_t p);
    void PrefetchStartCell(int32_t q);
    int32_t NextScannedStart(int32_t p);
    void Attempt(int32_t s, int32_t& found, int32_t& neighbour);
    void WalkToPoint(int32_t start, int32_t& found, int32_t& neighbour);
    int32_t FirstIncident(int32_t p) const;

    // The observer's side (watch_events.cpp): each is called only when
    // there is one, out of line and cold, so that a run nobody watches is
    // compiled as it was.
    [[gnu::cold]] void TellTaken(int32_t p) const;
    // p copies the vertex q (-1: a vertex the search found coincident).
    [[gnu::cold]] void TellCopy(int32_t p, int32_t q = -1) const;
    [[gnu::cold]] void TellGivenUp(int32_t p) const;
    [[gnu::cold]] void TellGrid() const;
    [[gnu::cold]] void TellSuperTriangle() const;
    // The current point split triangle t into t, t1, t2 (split_triangle.cpp).
    [[gnu::cold]] void TellTriangleSplit(int32_t t, int32_t t1, int32_t t2) const;
    // The current point split the edge between t and m; t3 and t4 are new
    // (split_edge.cpp).
    [[gnu::cold]] void TellEdgeSplit(int32_t t, int32_t m, int32_t t3, int32_t t4) const;
    // The edge a-b between triangles t and n gave way to c-d.
    [[gnu::cold]] void TellFlip(int32_t t, int32_t n, int32_t a, int32_t b, int32_t c, int32_t d) const;
    [[gnu::cold]] void TellLocated(int32_t p, int32_t found, int32_t neighbour) const;
    // A search for p just ended with result; it began with the candidate
    // cursor, the visited cells and the tested count as given.
    [[gnu::cold]] void TellSearch(int32_t p, int32_t result, bool next, int32_t cursorBefore, size_t visitedBefore,
                                  int64_t testedBefore);
    std::vector<int32_t> toldPoints, toldCells;  // TellSearch's lists, kept between searches

    // Pending edge checks of Legalize, so huge degenerate inputs cannot
    // exhaust the call stack.
    struct PendingEdge {
        int32_t t;
        int32_t n;
    };
    std::vector<PendingEdge> pendingEdges;
    int FlipsEdge(int32_t a, int32_t b, int32_t c, int32_t d, int32_t n) const;
    int32_t NextInputAroundFan(int32_t n, int32_t h, int32_t corner) const;
};

}  // namespace delmesh
