// Point location in one triangle, and the insertion cases of the driver.

#include <gtest/gtest.h>

#include "geometry/predicates.h"
#include "grid/tests/vexa_test_support.h"

namespace {

// Triangle (0, 0), (0, 1), (1, 0), clockwise, with made-up neighbours.
class LocatePoint : public testing::Test {
protected:
    void SetUp() override
    {
        double xs[3] = {0.0, 0.0, 1.0}, ys[3] = {0.0, 1.0, 0.0};
        vexa.BuildVexa(3, xs, ys, 0.0, 0.0, 1.0, 1.0);
        vexa.triangles[0] = GridTriangle{0, 1, 2, 7, 9, 8, false};  // ij 7, ki 9, jk 8
    }
    void TearDown() override { vexa.ReleaseVexa(); }
    VexaTriangulation vexa;
};

TEST_F(LocatePoint, WorkedCases)
{
    struct Case {
        double x, y;
        int result;
        int32_t found, neighbour;
    };
    const Case cases[] = {
        {0.25, 0.25, LOC_INSIDE, 0, -1},  {0.0, 0.5, LOC_ON_IJ, 0, 7},     {0.5, 0.5, LOC_ON_JK, 0, 8},
        {0.5, 0.0, LOC_ON_KI, 0, 9},      {0.0, 2.0, LOC_OUTSIDE, -1, -1},  // on the line of i-j beyond j: fails at j-k
        {0.0, 0.0, LOC_INSIDE, 0, -1},                                      // a vertex is not strictly within an edge
        {-0.1, 0.5, LOC_OUTSIDE, -1, -1},
    };
    for (const Case& c : cases) {
        int64_t before = vexa.GetPointInTriangleTests();
        int32_t found = 55, neighbour = 55;
        EXPECT_EQ(vexa.LocatePoint(c.x, c.y, 0, found, neighbour), c.result) << c.x << ", " << c.y;
        EXPECT_EQ(found, c.found) << c.x << ", " << c.y;
        EXPECT_EQ(neighbour, c.neighbour) << c.x << ", " << c.y;
        EXPECT_EQ(vexa.GetPointInTriangleTests(), before + 1);
    }
}

// Within the tolerance (1e-12 here) of edge i-j's line, but not on it: the
// point lies in the triangle or outside it, never on the edge. Splitting the
// edge into four around a point beside it makes a triangle that is flat or
// turned over.
TEST_F(LocatePoint, BesideAnEdgeWithinTheToleranceIsNotOnIt)
{
    int32_t found = 55, neighbour = 55;
    EXPECT_EQ(vexa.LocatePoint(1e-13, 0.5, 0, found, neighbour), LOC_INSIDE);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(neighbour, -1);
    EXPECT_EQ(vexa.LocatePoint(-1e-13, 0.5, 0, found, neighbour), LOC_OUTSIDE);
    EXPECT_EQ(found, -1);
    // Exactly on the edge it still is on it.
    EXPECT_EQ(vexa.LocatePoint(0.0, 0.25, 0, found, neighbour), LOC_ON_IJ);
    EXPECT_EQ(neighbour, 7);
}

int32_t CountFlat(const VexaTriangulation& vexa)
{
    int32_t flat = 0;
    for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t) {
        const GridTriangle& r = vexa.triangles[t];
        const GridPoint& a = vexa.pointRecords[r.i];
        const GridPoint& b = vexa.pointRecords[r.j];
        const GridPoint& c = vexa.pointRecords[r.k];
        if (!(Orientation(a.x, a.y, b.x, b.y, c.x, c.y) < 0.0)) ++flat;
    }
    return flat;
}

TEST(TriangulateVexa, SmallCases)
{
    VexaTriangulation vexa;
    TestPoints one;
    one.Add(3.0, 4.0);
    RunVexa(vexa, one);
    EXPECT_EQ(vexa.vexaTriangleCount, 3);
    EXPECT_EQ(CollectInputTriangles(vexa).Count(), 0);
    vexa.ReleaseVexa();

    TestPoints three;
    three.Add(0.0, 0.0);
    three.Add(4.0, 1.0);
    three.Add(1.0, 3.0);
    RunVexa(vexa, three);
    EXPECT_EQ(vexa.vexaTriangleCount, 7);
    InputTriangles input = CollectInputTriangles(vexa);
    ASSERT_EQ(input.Count(), 1);
    EXPECT_EQ(CountFlat(vexa), 0);
    vexa.ReleaseVexa();
}

TEST(TriangulateVexa, DuplicatesBelow500AreSkippedButKept)
{
    TestPoints points;
    points.Add(0.0, 0.0);
    points.Add(4.0, 1.0);
    points.Add(4.0, 1.0);  // duplicate
    points.Add(1.0, 3.0);
    points.Add(1.0 + 1e-13, 3.0 + 1.0);  // x within tolerance, y not: a point of its own
    VexaTriangulation vexa;
    RunVexa(vexa, points);
    EXPECT_EQ(vexa.vexaTriangleCount, 2 * 4 + 1);
    EXPECT_EQ(vexa.pointRecords[2].inserted, 1);
    EXPECT_EQ(vexa.pointRecords[2].incidentCount, 0);
    EXPECT_GT(vexa.pointRecords[4].incidentCount, 0);
    EXPECT_EQ(vexa.CountGivenUpPoints(), 0);
    vexa.ReleaseVexa();
}

// Point 4 falls exactly on the Delaunay edge between points 0 and 1: the two
// triangles of that edge become four, none of them flat.
TEST(TriangulateVexa, PointOnAnEdgeSplitsTwoTrianglesIntoFour)
{
    TestPoints points;
    points.Add(0.0, 0.0);
    points.Add(2.0, 0.0);
    points.Add(1.0, 1.5);
    points.Add(1.0, -1.5);
    VexaTriangulation vexa;
    RunVexa(vexa, points);
    ASSERT_EQ(vexa.vexaTriangleCount, 9);
    vexa.ReleaseVexa();

    points.Add(1.0, 0.0);
    RunVexa(vexa, points);
    EXPECT_EQ(vexa.vexaTriangleCount, 11);
    EXPECT_EQ(CountFlat(vexa), 0);
    EXPECT_EQ(CollectInputTriangles(vexa).Count(), 4);
    EXPECT_EQ(vexa.pointRecords[4].incidentCount, 4);
    CheckReport report = CheckVexa(vexa);
    EXPECT_TRUE(report.ok) << report.failure;
    vexa.ReleaseVexa();
}

// A point just outside the hull, beyond a crowd of 250 points just inside
// it: none of its 200 nearest points is a corner of its triangle (the hull
// edge's ends are 500 away). It must still be inserted.
TEST(TriangulateVexa, PointBeyondACrowdIsWalkedToNotGivenUp)
{
    TestPoints points;
    points.Add(0.0, 0.0);
    points.Add(1000.0, 0.0);
    points.Add(500.0, 1000.0);
    for (int32_t i = 0; i < 25; ++i)
        for (int32_t j = 0; j < 10; ++j) points.Add(488.0 + i, 1.0 + 0.8 * j);
    points.Add(500.0, -5.0);
    VexaTriangulation vexa;
    RunVexa(vexa, points);
    EXPECT_EQ(vexa.CountGivenUpPoints(), 0);
    EXPECT_EQ(vexa.walkedPoints, 1);
    EXPECT_GT(vexa.pointRecords[points.Count() - 1].incidentCount, 0);
    CheckReport report = CheckVexa(vexa);
    EXPECT_TRUE(report.ok) << report.failure;
    vexa.ReleaseVexa();
}

// Seven points a few EPS across, where the rounded orientation calls nearly
// every triple collinear: locations and flips by exact signs still give a
// valid Delaunay triangulation of all seven (it gave one turned over).
TEST(TriangulateVexa, SevenPointsAFewEpsAcross)
{
    TestPoints points;
    const double coordinates[7][2] = {{2.1e-15, 1.4e-15}, {2.9e-15, 1.5e-15}, {-2.1e-15, 2.9e-15}, {-1.3e-15, 3e-15},
                                      {0.0, -2e-15},      {4e-16, -1.9e-15},  {1.7e-15, -6e-16}};
    for (const auto& c : coordinates) points.Add(c[0], c[1]);
    VexaTriangulation vexa;
    ShuffleAndRunVexa(vexa, points, 7);
    EXPECT_EQ(vexa.CountGivenUpPoints(), 0);
    EXPECT_EQ(CountFlat(vexa), 0);
    InputTriangles input = CollectInputTriangles(vexa);
    std::vector<double> xs(7), ys(7);
    for (int32_t p = 0; p < 7; ++p) {
        xs[p] = vexa.pointRecords[p].x;
        ys[p] = vexa.pointRecords[p].y;
    }
    CheckReport report =
        CheckTriangulation(7, xs.data(), ys.data(), input.Count(), input.corners.data(), input.neighbours.data(), 0.0);
    EXPECT_TRUE(report.ok) << report.failure;
    EXPECT_EQ(report.vertices, 7);
    vexa.ReleaseVexa();
}

TEST(TriangulateVexa, CountersOfTwoRuns)
{
    TestPoints points;
    for (int32_t p = 0; p < 40; ++p) points.Add((p * 37) % 41, (p * 17) % 43 + 0.5 * (p % 3));
    VexaTriangulation vexa;
    RunVexa(vexa, points);
    const int64_t tests = vexa.GetPointInTriangleTests();
    const int64_t searches = vexa.GetNextClosestSearches();
    const int64_t swaps = vexa.GetVexaSwapCount();
    EXPECT_GE(tests, 39);
    EXPECT_GT(swaps, 0);
    vexa.ReleaseVexa();
    EXPECT_EQ(vexa.GetVexaSwapCount(), swaps) << "release keeps the counters";

    RunVexa(vexa, points);
    EXPECT_EQ(vexa.GetPointInTriangleTests(), 2 * tests);
    EXPECT_EQ(vexa.GetNextClosestSearches(), 2 * searches);
    EXPECT_EQ(vexa.GetVexaSwapCount(), swaps) << "the swap count is the last run's";
    EXPECT_EQ(vexa.vexaTriangleCount, 2 * 40 + 1);
    vexa.ReleaseVexa();
}

}  // namespace
