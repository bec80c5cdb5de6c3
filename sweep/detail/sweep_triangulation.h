#pragma once
// The sweep-line triangulation: all the working data of one run and the steps
// that fill it. A run is InitialiseSweep, TriangulateSweep, then any number of
// readers of sweepPoints / sweepTriangles / triangleCount, then ReleaseSweep.
//
// The region built so far is bounded above by the front (x-sorted, leftmost to
// rightmost vertex) and below by the lower chain (same two end vertices). Each
// node of either chain except the last names the triangle that owns the
// boundary edge to its successor; every step keeps that true.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <delmesh/sweep/front/lower_chain.h>
#include <delmesh/sweep/front/bucketed_front.h>
#include <delmesh/work/large_array.h>
#include <delmesh/work/page_warmer.h>
#include <delmesh/work/work_observer.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/sweep/detail/sweep_records.h>

namespace delmesh {

// A basin is filled only when the drop from the new point to the second front
// node beside it is steeper than 45 degrees; a vertical drop counts as 1000.
constexpr double BASIN_SLOPE = 1.0;
constexpr double VERTICAL_SLOPE = 1000.0;
// Longest horizontal bottom run with coincident points that is put in order
// by the exchange sort; longer ones are sorted stably by x.
constexpr int32_t EXCHANGE_SORT_LIMIT = 65536;

class SweepTriangulation {
public:
    SweepTriangulation() = default;
    ~SweepTriangulation() { ReleaseSweep(); }
    SweepTriangulation(const SweepTriangulation&) = delete;
    SweepTriangulation& operator=(const SweepTriangulation&) = delete;

    // Copies and sorts the points and builds the seed triangles, the first
    // front and the first lower chain. Returns the position of the first
    // point the sweep loop must still insert (count when nothing can follow).
    int32_t InitialiseSweep(int32_t count, const double* xs, const double* ys);
    // Inserts points firstPending .. sweepPointCount - 1 and closes the hull.
    void TriangulateSweep(int32_t firstPending);
    // Frees the arrays, the front and the chain; the counters survive.
    void ReleaseSweep();
    // The finished run as every reader sees it; empty once released.
    MeshView Mesh() const;
    // The front and the lower chain of the finished run, for its diagnostic
    // dumps; no front once released.
    const BucketedFront* Front() const { return front.get(); }
    const LowerChain& Chain() const { return lowerChain; }
    int32_t GetTriangleCount() const { return triangleCount; }
    int64_t GetSwapCount() const { return swapCount; }
    // Front nodes the copy test has stepped to in this run, for tests that
    // its walks stay short.
    int64_t GetCoincidenceSteps() const { return coincidenceSteps; }

    // Debugging aid for tests: when set, the boundary and triangle invariants
    // are checked after the seed and after every inserted point, and the
    // first violation is kept in invariantFailure (the run itself goes on).
    bool checkInvariants = false;
    std::string invariantFailure;

    // When set, the sweep reports the points it has inserted and stops with
    // WorkCancelled once asked to; the caller then releases the run.
    WorkProgress* progress = nullptr;
    // When set, told every step of the run (work/work_observer.h).
    WorkObserver* observer = nullptr;
    // "" when every triangle is clockwise, neighbours are mirrored, BTF is
    // right and every front and chain node names the owner of its edge.
    std::string CheckInvariants() const;

protected:
    // State of the run. Readers see it through Mesh(); tests reach it
    // through a test-only subclass (sweep/tests/sweep_internals.h).
    LargeArray<SweepPoint> sweepPoints;  // sorted by y
    int32_t sweepPointCount = 0;
    LargeArray<SweepTriangle> sweepTriangles;  // room for 2 * sweepPointCount
    PageWarmer triangleWarmer;                 // done before sweepTriangles go
    int32_t triangleWarmMark = 0;              // triangleCount at which the warmer hears next
    int32_t triangleCount = 0;
    int64_t swapCount = 0;  // edge flips of this run: quadratic in the points on some shapes
    std::unique_ptr<BucketedFront> front;
    LowerChain lowerChain;

    // The steps, which tests drive on a prepared state.
    void SortPointsByY(int32_t lo, int32_t hi);
    // Builds sweepPoints in the order SortPointsByY gives, by distributing
    // the values; false (and nothing built) when they cannot be distributed:
    // NaN, one value only, or a range beyond the largest double. rankRoom,
    // when given, is room for 8 bytes a point that the sort may use.
    bool SortByYRanks(int32_t count, const double* xs, const double* ys, void* rankRoom = nullptr);
    // Has the triangles' pages faulted in on another core (when there is
    // one), from the sort on and then ahead of the triangles made: the sweep
    // would otherwise pay for each on first writing it. Once the sort's own
    // first touch of its memory is done, which the kernel would serve in
    // turns with this.
    void WarmTriangles(int32_t count);
    // Tells the warmer how far the triangles have come, every few megabytes.
    void KeepTrianglesWarm()
    {
        if (triangleCount < triangleWarmMark) return;
        triangleWarmer.Used(static_cast<size_t>(triangleCount) * sizeof(SweepTriangle));
        triangleWarmMark = triangleCount + static_cast<int32_t>((size_t{4} << 20) / sizeof(SweepTriangle));
    }
    int32_t SeedTriangles();
    int32_t SeedHorizontalStart();
    int32_t SeedVerticalStart();
    int32_t SeedGeneralStart();
    int32_t SeedCollinearStart();

    void InsertPoint(VertexIndex a);
    void SplitFlatEdge(int32_t a, FrontNode* left, FrontNode* right);
    void AttachBeyondRight(int32_t a);
    void AttachBeyondLeft(int32_t a);
    // The triangle that owns the boundary edge u-w, -1 when there is none.
    int32_t EdgeOwner(int32_t u, int32_t w) const;

    // Flips the edge shared by A and B when B's far vertex lies inside A's
    // circumcircle, then checks the four outer edges of the pair. Without a
    // flip A is left rotated so that the shared edge is its i-j.
    void Legalise(TriangleIndex a, TriangleIndex b);
    void RefreshBoundaryEdges(int32_t x);

    void FillRight(FrontNode* p);
    void FillLeft(FrontNode* p);
    void FillRightBasin(FrontNode* p);
    void FillLeftBasin(FrontNode* p);
    // Writes the triangle under the three consecutive front nodes u, m, v at
    // triangleCount and links it; the front and triangleCount are unchanged.
    int32_t MakeFrontTriangle(FrontNode* u, FrontNode* m, FrontNode* v);
    // MakeFrontTriangle, then m leaves the front and the new triangle is
    // legalised against the two that lay below u-m and m-v.
    void CutOffFrontNode(FrontNode* u, FrontNode* m, FrontNode* v);

    void CloseUpperHull();

    // The observer's side (watch_events.cpp): each is called only when
    // there is one, out of line and cold, so that a run nobody watches is
    // compiled as it was.
    [[gnu::cold]] void TellSeed(int32_t pointsTaken) const;
    [[gnu::cold]] void TellTaken(int32_t a) const;
    [[gnu::cold]] void TellCopy(int32_t a) const;
    [[gnu::cold]] void TellBasin(int32_t a, int32_t leftEnd, int32_t rightEnd) const;
    [[gnu::cold]] void TellChain(int32_t v, ChainChange change) const;
    [[gnu::cold]] void TellFrontCleared() const;
    [[gnu::cold]] void TellHullClosed() const;
    // The slots first .. first + count - 1 as they now stand, in one step.
    [[gnu::cold]] void TellMade(int32_t first, int32_t count = 1) const;
    // A point split the flat triangle below; added is its other half.
    [[gnu::cold]] void TellSplit(int32_t below, int32_t added) const;
    // The edge l-o between triangles a and b gave way to t-m.
    [[gnu::cold]] void TellFlip(int32_t a, int32_t b, int32_t l, int32_t o, int32_t t, int32_t m) const;
    // A new, empty front, watched as the old one was.
    void NewFront();

    // The lower chain as the sweep changes it: every change goes through
    // these, which keep an index of the chain's nodes by vertex, so that the
    // owner of a chain edge is set without walking a chain that can hold
    // most of the points.
    void ChainForget();
    void ChainPushFront(int32_t v, int32_t triangle);
    void ChainPushBack(int32_t v, int32_t triangle);
    void ChainPopFront();
    void ChainPopBack();
    // Names the triangle in the chain node that starts the edge u-w (either
    // order); nothing when u-w is not a chain edge.
    void SetChainEdgeTriangle(int32_t u, int32_t w, int32_t triangle);

private:
    // Whether point a coincides with near or with a front node of (nearly)
    // the same x beside it: a twin can hide behind another node of its x.
    bool CoincidesWithFront(int32_t a, const FrontNode* near);
    // Whether the walk from near over nodes of x within EPS of x reaches
    // the node n of such an x.
    bool IsBesideInRun(const FrontNode* near, const FrontNode* n, double x) const;
    // Whether sweepPoints is sorted by y, asked once a run.
    bool PointsInYOrder();
    // One test of Legalise; true when it flipped, with the four outer
    // neighbours in the order they must be checked.
    bool FlipIfIllegal(int32_t a, int32_t b, int32_t outer[4]);
    // Joins point a, beyond the right end (or the left) of the front, to
    // every lower-chain edge it sees from outside, wrapping the chain from
    // that end; joined tells whether a already has a triangle.
    void WrapLowerChain(int32_t a, bool joined, bool atRight);
    // FillRight and FillLeft: one walk, mirrored.
    template <bool toRight> void FillBeside(FrontNode* node);
    void FillValley(FrontNode* u, FrontNode* m, FrontNode* v, FrontNode* left, FrontNode* right);
    bool IsOpenEdge(int32_t u, int32_t w) const
    {
        return (u == openEdgeU && w == openEdgeW) || (u == openEdgeW && w == openEdgeU);
    }
    // The neighbours of a front node, null at the sentinels.
    FrontNode* RightOf(const FrontNode* n) const { return n->next == front->tail ? nullptr : n->next; }
    FrontNode* LeftOf(const FrontNode* n) const { return n->prev == front->head ? nullptr : n->prev; }
    const SweepPoint& Point(int32_t v) const { return sweepPoints[v]; }

    double xMinOfRun = 0.0;
    double xMaxOfRun = 0.0;
    // The boundary edge a side attachment is about to cover: it lies on
    // neither the front nor the lower chain while the chain is wrapped, so
    // legalisation reports its owner here instead.
    int32_t openEdgeU = -1;
    int32_t openEdgeW = -1;
    int32_t openEdgeOwner = -1;
    int64_t coincidenceSteps = 0;
    int yOrder = 0;  // PointsInYOrder: 0 not asked yet, 1 yes, -1 no
    std::vector<std::pair<int32_t, int32_t>> legaliseStack;
    std::unordered_map<int32_t, FrontNode*> chainNodes;
};

}  // namespace delmesh
