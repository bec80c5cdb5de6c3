/*
 * Steps the sweep by hand: Initialise sorts the points and builds a starting front, InsertPoint
 * adds one point, and the triangles, front and lower chain are compared with values worked out
 * beforehand. The expected numbers are positions in the sorted array, not in the input list.
 * TriangulateSweep then goes on from the index it is given, which must be one past the last point
 * inserted by hand. Two more tests run whole sweeps, for repeated points and for the counters
 * across ReleaseSweep.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sweep_test_support.h"

namespace delmesh {

namespace {

// Rotating keeps the cyclic order, so {3, 2, 1} becomes {1, 3, 2} and a triangle of the wrong
// orientation still differs; sorting the corners would hide that.
std::vector<int32_t> FromSmallest(std::vector<int32_t> c)
{
    std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
    return c;
}

void ExpectFinishedExactly(SweepInternals& sweep)
{
    // The exact check sees only the finished triangles; a front or chain that was wrong midway
    // shows up here alone.
    EXPECT_EQ(sweep.invariantFailure, "");
    CheckReport report = CheckExactly(sweep);
    EXPECT_TRUE(report.ok) << report.failure;
}

TEST(InsertPoint, PointAboveAFrontVertexJoinsTheEdgeEndingThereFromTheLeft)
{
    SweepInternals sweep;
    // Sorted: 0 = (4, 0), 1 = (0, 0), 2 = (2, 1), 3 = (2, 3); front 1, 2, 0.
    int32_t first = Initialise(sweep, {{0, 0}, {4, 0}, {2, 1}, {2, 3}});
    ASSERT_EQ(first, 3);
    ASSERT_EQ(FrontVertices(sweep), (std::vector<int32_t>{1, 2, 0}));
    sweep.InsertPoint(3);
    EXPECT_EQ(sweep.triangleCount, 2);
    EXPECT_EQ(FromSmallest(Corners(sweep, 1)), (std::vector<int32_t>{1, 3, 2}));
    // P lands left of the vertex it stands on; the walk right starts there
    // and stops because the next node is lower.
    EXPECT_EQ(FrontVertices(sweep), (std::vector<int32_t>{1, 3, 2, 0}));
    EXPECT_EQ(sweep.CheckInvariants(), "");
    // All four points are in, so nothing is left to insert; what remains is the dip of the front
    // at 2, between 3 and 0.
    sweep.TriangulateSweep(4);
    ExpectFinishedExactly(sweep);
}

TEST(InsertPoint, PointOnAHorizontalFrontEdgeSplitsTheTriangleBelowWithoutRepairs)
{
    SweepInternals sweep;
    // Sorted: 0 = (2, -1), 1 = (0, 0), 2 = (4, 0), 3 = (2, 0), 4 = (1, 3).
    int32_t first = Initialise(sweep, {{2, -1}, {2, 0}, {4, 0}, {0, 0}, {1, 3}});
    ASSERT_EQ(first, 3);
    // Three points share y = 0, so their order depends on the sort; this confirms that the middle
    // one is left to insert.
    ASSERT_EQ(sweep.sweepPoints[3].x, 2);
    ASSERT_EQ(FrontVertices(sweep), (std::vector<int32_t>{1, 2}));
    sweep.InsertPoint(3);
    EXPECT_EQ(sweep.triangleCount, 2);
    // Compared without FromSmallest: the old record keeps the left half, starting at 1, and the
    // right half is appended.
    EXPECT_EQ(Corners(sweep, 0), (std::vector<int32_t>{1, 3, 0}));
    EXPECT_EQ(Corners(sweep, 1), (std::vector<int32_t>{3, 2, 0}));
    EXPECT_EQ(FrontVertices(sweep), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(sweep.CheckInvariants(), "");
    sweep.TriangulateSweep(4);
    ExpectFinishedExactly(sweep);
}

TEST(InsertPoint, PointAboveALeftVerticalRunGoesOnTopOfItAndLeavesTheChain)
{
    SweepInternals sweep;
    // The slanted start leaves 0 = (0, 0) and 3 = (0, 3) as the two
    // leftmost front nodes, one above the other.
    int32_t first = Initialise(sweep, {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {0, 4}});
    ASSERT_EQ(first, 4);
    ASSERT_EQ(FrontVertices(sweep), (std::vector<int32_t>{0, 3, 2}));
    const auto chainBefore = ChainNodes(sweep);
    sweep.InsertPoint(4);
    EXPECT_EQ(FrontVertices(sweep), (std::vector<int32_t>{0, 3, 4, 2}));
    // The new point is no further left than 3, so the lower chain has nothing to take in.
    EXPECT_EQ(ChainNodes(sweep), chainBefore);
    EXPECT_EQ(FromSmallest(Corners(sweep, 2)), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(sweep.CheckInvariants(), "");
    sweep.TriangulateSweep(5);
    ExpectFinishedExactly(sweep);
}

TEST(InsertPoint, PointBeyondTheRightEndWrapsTheChainAndEndsBothChains)
{
    SweepInternals sweep;
    // A wide low triangle, then a point far right that sees the last front
    // edge and two chain edges.
    Points points{{0, 0}, {3, -1}, {6, 0.5}, {1, 1}, {20, 1.2}};
    int32_t first = Initialise(sweep, points);
    for (int32_t a = first; a < 4; ++a) sweep.InsertPoint(a);
    const int32_t far = PositionOf(sweep, 20, 1.2), before = sweep.triangleCount;
    sweep.InsertPoint(far);
    // The far point lies above the line through (1, 1) and (6, 0.5) and below the one through (3,
    // -1) and (6, 0.5), which reaches 7.5 at x = 20, so both edges get a triangle.
    EXPECT_GE(sweep.triangleCount - before, 2);
    EXPECT_EQ(FrontVertices(sweep).back(), far);
    EXPECT_EQ(ChainNodes(sweep).back().first, far);
    EXPECT_EQ(sweep.CheckInvariants(), "");
    sweep.TriangulateSweep(far + 1);
    ExpectFinishedExactly(sweep);
}

TEST(InsertPoint, RepeatedPointsAreVerticesOfNoTriangle)
{
    SweepInternals sweep;
    RunSweep(sweep, {{0, 0}, {4, 0.1}, {2, 3}, {2, 1}, {2, 1}, {0, 0}, {3, 3.5}, {3, 3.5}});
    std::vector<int> uses(sweep.sweepPointCount);
    for (int32_t t = 0; t < sweep.triangleCount; ++t)
        for (int32_t v : Corners(sweep, t)) ++uses[v];
    int unused = 0;
    for (int32_t v = 0; v < sweep.sweepPointCount; ++v) unused += uses[v] == 0;
    // Eight points at five distinct places leave three copies.
    EXPECT_EQ(unused, 3);
    ExpectFinishedExactly(sweep);
}

TEST(SweepRun, CountersSurviveReleaseAndTheNextRunResetsThem)
{
    SweepInternals sweep;
    RunSweep(sweep, {{0, 0}, {1, 0.2}, {0.4, 1}, {0.5, 0.45}, {-0.3, 0.7}, {0.9, 1.3}});
    const int32_t triangles = sweep.GetTriangleCount();
    const int64_t swaps = sweep.GetSwapCount();
    EXPECT_GT(triangles, 0);
    sweep.ReleaseSweep();
    EXPECT_EQ(sweep.sweepPoints, nullptr);
    EXPECT_EQ(sweep.sweepTriangles, nullptr);
    EXPECT_EQ(sweep.front, nullptr);
    EXPECT_EQ(sweep.lowerChain.First(), nullptr);
    EXPECT_EQ(sweep.GetTriangleCount(), triangles);
    EXPECT_EQ(sweep.GetSwapCount(), swaps);
    sweep.ReleaseSweep();
    // One point makes no triangle, so a count left from the first run would show.
    RunSweep(sweep, {{0, 0}});
    EXPECT_EQ(sweep.GetTriangleCount(), 0);
    EXPECT_EQ(sweep.GetSwapCount(), 0);
}

}  // namespace

}  // namespace delmesh
