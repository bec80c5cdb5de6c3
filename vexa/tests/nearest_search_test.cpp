// The nearest-point search against brute force, on grids without and with
// second levels, and its verdicts on coincident points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

double SquaredDistance(const VexaInternals& vexa, int32_t a, int32_t b)
{
    double dx = vexa.pointRecords[a].x - vexa.pointRecords[b].x;
    double dy = vexa.pointRecords[a].y - vexa.pointRecords[b].y;
    return dx * dx + dy * dy;
}

// Registers the first `registered` points; the rest are queries.
void BuildAndRegister(VexaInternals& vexa, const TestPoints& points, int32_t registered)
{
    PointSet box = BoxOf(points);
    vexa.BuildVexa(points.Count(), points.xs.data(), points.ys.data(), box.minX, box.minY, box.maxX, box.maxY);
    for (int32_t p = 0; p < registered; ++p) vexa.InsertIntoGrid(p);
}

// FindNearest and then FindNextNearest until -1 give every registered point
// once, in order of increasing distance.
// 1000 points in 0..100 give cells of capacity 26: the first 26 points, far
// corners of cell (0, 0), fill that cell's array, so the points added next
// in the cell go to its second level.
void FillCellZeroArray(TestPoints& points)
{
    for (int32_t p = 0; p < 26; ++p) points.Add(-1.5 + 0.001 * p, -1.5);
}

// Pads the set to 1000 points far away and spans the box, then registers the
// first `registered`.
void FinishAndRegister(VexaInternals& vexa, TestPoints& points, int32_t registered)
{
    while (points.Count() < 1000) points.Add(90.0, 90.0);
    points.Add(0.0, 0.0);
    points.Add(100.0, 100.0);
    BuildAndRegister(vexa, points, registered);
}

void ExpectBruteForceOrder(VexaInternals& vexa, int32_t registered, int32_t query)
{
    std::vector<double> expected;
    for (int32_t p = 0; p < registered; ++p) expected.push_back(SquaredDistance(vexa, p, query));
    std::sort(expected.begin(), expected.end());

    std::vector<int32_t> returned;
    for (int32_t s = vexa.FindNearest(query); s != -1; s = vexa.FindNextNearest()) {
        ASSERT_GE(s, 0) << "query " << query;
        ASSERT_LT(s, registered) << "query " << query;
        ASSERT_LE(returned.size(), expected.size()) << "query " << query << " returns too many";
        returned.push_back(s);
    }
    ASSERT_EQ(returned.size(), expected.size()) << "query " << query;
    std::vector<int32_t> distinct = returned;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_TRUE(std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end()) << "query " << query;
    for (size_t r = 0; r < returned.size(); ++r)
        ASSERT_EQ(SquaredDistance(vexa, returned[r], query), expected[r]) << "query " << query << ", rank " << r;
    EXPECT_EQ(vexa.FindNextNearest(), -1) << "exhausted stays exhausted";
}

TEST(NearestSearch, BruteForceOrderWithoutSecondLevels)
{
    std::mt19937 engine(5);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    TestPoints points;
    for (int32_t p = 0; p < 400; ++p) {
        double x = coordinate(engine);
        points.Add(x, coordinate(engine));
    }
    VexaInternals vexa;
    BuildAndRegister(vexa, points, 300);
    ASSERT_TRUE(vexa.subCells.empty());
    for (int32_t q = 300; q < 330; ++q) ExpectBruteForceOrder(vexa, 300, q);
    vexa.ReleaseVexa();
}

// Dense clumps in several cells open many second levels; queries start in
// and around them, so floods enter foreign second levels from every side.
TEST(NearestSearch, BruteForceOrderWithSecondLevels)
{
    std::mt19937 engine(9);
    std::uniform_real_distribution<double> wide(0.0, 100.0);
    std::uniform_real_distribution<double> clump(-3.0, 3.0);
    const double centres[4][2] = {{20.0, 20.0}, {50.0, 55.0}, {80.0, 30.0}, {35.0, 80.0}};
    TestPoints points;
    for (int32_t p = 0; p < 700; ++p) {
        if (p % 7 == 0) {
            double x = wide(engine);
            points.Add(x, wide(engine));
        } else {
            const double* c = centres[p % 4];
            double x = c[0] + clump(engine);
            points.Add(x, c[1] + clump(engine));
        }
    }
    VexaInternals vexa;
    BuildAndRegister(vexa, points, 600);
    ASSERT_GE(vexa.subCells.size(), 16u * 4);
    for (int32_t q = 600; q < 700; ++q) ExpectBruteForceOrder(vexa, 600, q);
    vexa.ReleaseVexa();
}

// Heavy tails (Cauchy points) crowd nearly every point into a few cells of
// a grid that spans the box: second-level cells that fill get 4 x 4 cells of
// their own, level below level, and floods enter them from every side. The
// order is still the brute force's, and a run tests a few thousand points a
// query, not a share of all (once 4.7e9 at 100k points: 5.9 s against 0.18 s
// for uniform points).
TestPoints CauchyPoints(int32_t count, uint32_t seed)
{
    std::mt19937 cauchyEngine(seed);
    std::uniform_real_distribution<double> angle(-0.5 * M_PI, 0.5 * M_PI);
    TestPoints points;
    for (int32_t p = 0; p < count; ++p) {
        double x = std::tan(angle(cauchyEngine));
        points.Add(x, std::tan(angle(cauchyEngine)));
    }
    return points;
}

TEST(NearestSearch, BruteForceOrderWithCellsBelowTheSecondLevel)
{
    TestPoints points = CauchyPoints(3000, 13);
    VexaInternals vexa;
    BuildAndRegister(vexa, points, 2900);
    const auto deeper =
        std::count_if(vexa.subCells.begin(), vexa.subCells.end(), [](const GridCell& cell) { return cell.sub >= 0; });
    ASSERT_GT(deeper, 0) << "no cell below the second level";
    for (int32_t q = 2900; q < 2960; ++q) ExpectBruteForceOrder(vexa, 2900, q);
    vexa.ReleaseVexa();

    TestPoints many = CauchyPoints(40000, 14);
    VexaInternals run;
    RunVexa(run, many);
    EXPECT_LT(run.testedPoints, 5000 * int64_t{many.Count()});
    EXPECT_EQ(run.CountGivenUpPoints(), 0);
    CheckReport report = CheckVexa(run);
    EXPECT_TRUE(report.ok) << report.failure;
}

// Two points at the same distance in the query's own cell: the one scanned
// first (registered first) is returned first.
TEST(NearestSearch, EarlierOfEqualDistancesWins)
{
    TestPoints points;
    points.Add(10.0, 11.0);  // 0: registered first
    points.Add(10.0, 9.0);   // 1: same distance
    points.Add(10.0, 10.0);  // 2: the query
    points.Add(0.0, 0.0);
    points.Add(20.0, 20.0);
    VexaInternals vexa;
    BuildAndRegister(vexa, points, 2);
    EXPECT_EQ(vexa.FindNearest(2), 0);
    EXPECT_EQ(vexa.FindNextNearest(), 1);
    EXPECT_EQ(vexa.FindNextNearest(), -1);
    vexa.ReleaseVexa();

    // The other way round when registered the other way round.
    std::swap(points.xs[0], points.xs[1]);
    std::swap(points.ys[0], points.ys[1]);
    BuildAndRegister(vexa, points, 2);
    EXPECT_EQ(vexa.FindNearest(2), 0);
    vexa.ReleaseVexa();
}

// A second-level cell is scanned newest point first: of two points at the
// same distance there, the one registered later is returned first.
TEST(NearestSearch, InASecondLevelTheLaterOfEqualDistancesWins)
{
    TestPoints points;
    // Two points at distance 0.5 from the query in cell (0, 0)'s second level.
    FillCellZeroArray(points);
    const int32_t earlier = points.Count();
    points.Add(2.0, 2.5);
    points.Add(2.0, 1.5);  // later
    const int32_t registered = points.Count();
    points.Add(2.0, 2.0);  // the query
    VexaInternals vexa;
    FinishAndRegister(vexa, points, registered);
    ASSERT_EQ(vexa.cellCapacity, 26);
    const GridCell& cell = vexa.Cell(0, 0);
    ASSERT_GE(cell.sub, 0);
    auto subOf = [&](int32_t p) {
        return static_cast<int32_t>((points.xs[p] - cell.x0) / vexa.subWidth) * 4 +
               static_cast<int32_t>((points.ys[p] - cell.y0) / vexa.subHeight);
    };
    ASSERT_EQ(subOf(earlier), subOf(earlier + 1));
    ASSERT_EQ(subOf(earlier), subOf(registered));
    EXPECT_EQ(vexa.FindNearest(registered), earlier + 1);
    EXPECT_EQ(vexa.FindNextNearest(), earlier);
    vexa.ReleaseVexa();
}

TEST(NearestSearch, CoincidentInTheOwnCellArray)
{
    TestPoints points;
    points.Add(3.0, 4.0);
    points.Add(1.0, 1.0);
    points.Add(1.0, 1.0);  // the query, equal to point 1
    points.Add(9.0, 9.0);
    VexaInternals vexa;
    BuildAndRegister(vexa, points, 2);
    int64_t before = vexa.GetTestedPoints();
    EXPECT_EQ(vexa.FindNearest(2), COINCIDENT);
    EXPECT_GE(vexa.GetTestedPoints(), before + 1) << "the coincident point itself is counted";
    vexa.ReleaseVexa();
}

// A coincident point in the second level of the query's own cell, with other
// points scanned after it: the verdict must stay COINCIDENT, or the caller
// would insert the same place twice and build flat triangles.
TEST(NearestSearch, CoincidentInOwnSecondLevelIsNotOverwritten)
{
    TestPoints points;
    // The twin and its neighbours in cell (0, 0)'s second level.
    FillCellZeroArray(points);
    // Neighbours in the sub-cells around the twin's, then the twin itself,
    // which its sub-cell scans first (newest first) while nothing is best yet.
    for (int32_t p = 0; p < 6; ++p) points.Add(0.5 + 0.5 * p, 0.5 + 0.6 * p);
    const int32_t twin = points.Count();
    points.Add(2.1, 2.0);
    const int32_t registered = points.Count();
    points.Add(2.1, 2.0);  // the query
    VexaInternals vexa;
    FinishAndRegister(vexa, points, registered);
    ASSERT_EQ(vexa.cellCapacity, 26);
    ASSERT_GE(vexa.Cell(0, 0).sub, 0);
    EXPECT_EQ(vexa.FindNearest(registered), COINCIDENT) << "twin " << twin;
    vexa.ReleaseVexa();
}

}  // namespace

}  // namespace delmesh
