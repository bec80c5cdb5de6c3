// Point location in one triangle, and the insertion cases of the driver.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include <delmesh/geometry/predicates.h>
#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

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
    VexaInternals vexa;
};

TEST_F(LocatePoint, WorkedCases)
{
    struct Case {
        double x, y;
        PointLocation result;
        int32_t found, neighbour;
    };
    const Case cases[] = {
        {0.25, 0.25, PointLocation::Inside, 0, -1},
        {0.0, 0.5, PointLocation::OnIJ, 0, 7},
        {0.5, 0.5, PointLocation::OnJK, 0, 8},
        {0.5, 0.0, PointLocation::OnKI, 0, 9},
        {0.0, 2.0, PointLocation::Outside, -1, -1},  // on the line of i-j beyond j: fails at j-k
        {0.0, 0.0, PointLocation::Inside, 0, -1},    // a vertex is not strictly within an edge
        {-0.1, 0.5, PointLocation::Outside, -1, -1},
        // Within the tolerance (1e-12 here) of edge i-j's line, but not on
        // it: the point lies in the triangle or outside it, never on the
        // edge. Splitting the edge into four around a point beside it makes
        // a triangle that is flat or turned over.
        {1e-13, 0.5, PointLocation::Inside, 0, -1},
        {-1e-13, 0.5, PointLocation::Outside, -1, -1},
        {0.0, 0.25, PointLocation::OnIJ, 0, 7},  // exactly on the edge it still is on it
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

int32_t CountFlat(const VexaInternals& vexa)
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

TestPoints Points(std::initializer_list<std::pair<double, double>> coordinates)
{
    TestPoints points;
    for (const auto& c : coordinates) points.Add(c.first, c.second);
    return points;
}

// A crowd of 250 points just inside the hull edge from (0, 0) to (1000, 0),
// then a point just outside it.
TestPoints PointBeyondACrowd()
{
    TestPoints points = Points({{0.0, 0.0}, {1000.0, 0.0}, {500.0, 1000.0}});
    for (int32_t i = 0; i < 25; ++i)
        for (int32_t j = 0; j < 10; ++j) points.Add(488.0 + i, 1.0 + 0.8 * j);
    points.Add(500.0, -5.0);
    return points;
}

// Every insertion ends with nothing given up, no flat triangle, and (where a
// tolerance is given) a valid Delaunay triangulation of the input points.
TEST(TriangulateVexa, InsertionCases)
{
    struct Case {
        const char* name;
        TestPoints points;
        uint32_t shuffleSeed;    // 0: in the order given
        int32_t triangles;       // all records, super-triangle included; -1: any
        int32_t inputTriangles;  // -1: any
        double checkTolerance;   // < 0: no check
        int32_t vertices;        // distinct points the checker finds in the triangles
        std::function<void(const VexaInternals&)> alsoHolds;
    };
    const Case cases[] = {
        {"one point", Points({{3.0, 4.0}}), 0, 3, 0, -1.0, 0, nullptr},
        {"three points", Points({{0.0, 0.0}, {4.0, 1.0}, {1.0, 3.0}}), 0, 7, 1, 1e-7, 3, nullptr},
        {"duplicate below 500: skipped but kept",
         Points({{0.0, 0.0}, {4.0, 1.0}, {4.0, 1.0}, {1.0, 3.0}, {1.0 + 1e-13, 3.0 + 1.0}}), 0, 2 * 4 + 1, -1, 1e-7, 4,
         [](const VexaInternals& vexa) {
             EXPECT_EQ(vexa.insertedFlags[2], 1);
             EXPECT_EQ(HeldTriangles(vexa, 2).size(), 0u);
             // x within tolerance, y not: a point of its own.
             EXPECT_GT(HeldTriangles(vexa, 4).size(), 0u);
         }},
        {"four points around the edge from (0, 0) to (2, 0)", Points({{0.0, 0.0}, {2.0, 0.0}, {1.0, 1.5}, {1.0, -1.5}}),
         0, 9, -1, 1e-7, 4, nullptr},
        // The fifth point falls exactly on the Delaunay edge between points 0
        // and 1: the two triangles of that edge become four.
        {"point on an edge splits two triangles into four",
         Points({{0.0, 0.0}, {2.0, 0.0}, {1.0, 1.5}, {1.0, -1.5}, {1.0, 0.0}}), 0, 11, 4, 1e-7, 5,
         [](const VexaInternals& vexa) { EXPECT_EQ(HeldTriangles(vexa, 4).size(), 4u); }},
        // None of the last point's 200 nearest points is a corner of its
        // triangle (the hull edge's ends are 500 away). It must still be
        // inserted.
        {"point beyond a crowd is walked to, not given up", PointBeyondACrowd(), 0, -1, -1, 1e-7, 254,
         [](const VexaInternals& vexa) {
             EXPECT_EQ(vexa.walkedPoints, 1);
             EXPECT_GT(HeldTriangles(vexa, vexa.pointCount - 1).size(), 0u);
         }},
        // The rounded orientation calls nearly every triple collinear:
        // locations and flips by exact signs still give a valid Delaunay
        // triangulation of all seven (it gave one turned over). The checker's
        // tolerance is 0 here, or it would take the seven for copies of one.
        {"seven points a few EPS across",
         Points({{2.1e-15, 1.4e-15},
                 {2.9e-15, 1.5e-15},
                 {-2.1e-15, 2.9e-15},
                 {-1.3e-15, 3e-15},
                 {0.0, -2e-15},
                 {4e-16, -1.9e-15},
                 {1.7e-15, -6e-16}}),
         7, -1, -1, 0.0, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPoints points = c.points;
        VexaInternals vexa;
        if (c.shuffleSeed != 0)
            ShuffleAndRunVexa(vexa, points, c.shuffleSeed);
        else
            RunVexa(vexa, points);
        EXPECT_EQ(vexa.CountGivenUpPoints(), 0);
        EXPECT_EQ(CountFlat(vexa), 0);
        if (c.triangles >= 0) {
            EXPECT_EQ(vexa.vexaTriangleCount, c.triangles);
        }
        if (c.inputTriangles >= 0) {
            EXPECT_EQ(CollectInputTriangles(vexa).Count(), c.inputTriangles);
        }
        if (c.checkTolerance >= 0.0) {
            CheckReport report = CheckVexa(vexa, c.checkTolerance);
            EXPECT_TRUE(report.ok) << report.failure;
            EXPECT_EQ(report.vertices, c.vertices);
        }
        if (c.alsoHolds) c.alsoHolds(vexa);
        vexa.ReleaseVexa();
    }
}

TEST(TriangulateVexa, CountersOfTwoRuns)
{
    TestPoints points;
    for (int32_t p = 0; p < 40; ++p) points.Add((p * 37) % 41, (p * 17) % 43 + 0.5 * (p % 3));
    VexaInternals vexa;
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

}  // namespace delmesh
