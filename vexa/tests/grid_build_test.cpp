// Grid sizing, the spill into the second level, the super-triangle and the
// boxes without extent.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include <delmesh/geometry/predicates.h>
#include <delmesh/vexa/detail/grid_sizing.h>
#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

struct SizingCase {
    const char* name;
    double width, height;
    int32_t n;
    int32_t cellsX, cellsY, cellCapacity;
};

TEST(GridSizing, FollowsTheSquareRootOfTheCountAndTheAspectRatio)
{
    const SizingCase cases[] = {
        {"1000 points, square", 1.0, 1.0, 1000, 15, 15, 26},
        {"400 points, ten times wider", 10.0, 1.0, 400, 100, 1, 24},
        {"ten million points, capped", 1.0, 1.0, 10000000, 150, 150, 2666},
        {"one point", 1.0, 1.0, 1, 1, 1, 6},
        {"thin strip: capacity 0", 1e6, 1.0, 3, 150, 1, 0},
    };
    for (const SizingCase& c : cases) {
        GridSizing sizing = SizeGrid(c.width, c.height, c.n);
        EXPECT_EQ(sizing.cellsX, c.cellsX) << c.name;
        EXPECT_EQ(sizing.cellsY, c.cellsY) << c.name;
        EXPECT_EQ(sizing.cellCapacity, c.cellCapacity) << c.name;
    }
}

TEST(BuildVexa, GridOfTheTenToOneBox)
{
    TestPoints points;
    for (int32_t p = 0; p < 400; ++p) points.Add(-50.0 + (p % 100), (p / 100) * 2.5);
    VexaInternals vexa;
    vexa.BuildVexa(points.Count(), points.xs.data(), points.ys.data(), -50.0, 0.0, 50.0, 10.0);
    EXPECT_EQ(vexa.cellsX, 100);
    EXPECT_EQ(vexa.cellsY, 1);
    EXPECT_EQ(vexa.cellCapacity, 24);
    EXPECT_DOUBLE_EQ(vexa.gridMinX, -52.0);
    EXPECT_DOUBLE_EQ(vexa.gridMaxY, 10.2);
    EXPECT_DOUBLE_EQ(vexa.cellWidth, 1.04);
    EXPECT_DOUBLE_EQ(vexa.subWidth, 0.26) << "a quarter of a cell";
    vexa.ReleaseVexa();
}

TEST(BuildVexa, SuperTriangleAndTolerance)
{
    double xs[1] = {0.0}, ys[1] = {0.0};
    VexaInternals vexa;
    vexa.BuildVexa(1, xs, ys, -100.0, -100.0, 100.0, 100.0);
    EXPECT_EQ(vexa.recordCount, 4);
    EXPECT_EQ(vexa.vexaTriangleCount, 3);
    EXPECT_EQ(vexa.pointRecords[1].x, 1000.0);
    EXPECT_EQ(vexa.pointRecords[1].y, 0.0);
    EXPECT_EQ(vexa.pointRecords[2].x, -1000.0);
    EXPECT_EQ(vexa.pointRecords[2].y, -1000.0);
    EXPECT_EQ(vexa.pointRecords[3].x, 0.0);
    EXPECT_EQ(vexa.pointRecords[3].y, 1000.0);
    vexa.ReleaseVexa();

    vexa.BuildVexa(1, xs, ys, -100.0, 1.0, 10.0, 2.0);
    EXPECT_EQ(vexa.pointRecords[1].x, 1000.0);
    vexa.ReleaseVexa();
}

// A box without extent on an axis still gives finite cells, every point in
// a real cell, and a super-triangle with area.
TEST(BuildVexa, BoxWithoutExtentGivesUsableGrid)
{
    struct Case {
        const char* name;
        TestPoints points;
    };
    Case cases[4] = {
        {"one point", {}}, {"one point at the origin", {}}, {"horizontal line", {}}, {"vertical line", {}}};
    cases[0].points.Add(7.0, -3.0);
    cases[1].points.Add(0.0, 0.0);
    for (int32_t p = 0; p < 700; ++p) cases[2].points.Add(p * 0.5, 4.0);
    for (int32_t p = 0; p < 700; ++p) cases[3].points.Add(-2.0, p * 0.25);
    for (Case& c : cases) {
        VexaInternals vexa;
        PointSet box = BoxOf(c.points);
        vexa.BuildVexa(c.points.Count(), c.points.xs.data(), c.points.ys.data(), box.minX, box.minY, box.maxX,
                       box.maxY);
        EXPECT_TRUE(std::isfinite(vexa.cellWidth) && vexa.cellWidth > 0.0) << c.name;
        EXPECT_TRUE(std::isfinite(vexa.cellHeight) && vexa.cellHeight > 0.0) << c.name;
        EXPECT_GE(vexa.cellsX, 1) << c.name;
        EXPECT_GE(vexa.cellsY, 1) << c.name;
        int32_t n = vexa.pointCount;
        const GridPoint& s0 = vexa.pointRecords[n];
        const GridPoint& s1 = vexa.pointRecords[n + 1];
        const GridPoint& s2 = vexa.pointRecords[n + 2];
        EXPECT_LT(Orientation(s0.x, s0.y, s1.x, s1.y, s2.x, s2.y), 0.0) << c.name;

        // The whole run: collinear points give no triangle but stay in.
        vexa.TriangulateVexa();
        EXPECT_EQ(vexa.CountGivenUpPoints(), 0) << c.name;
        EXPECT_EQ(CollectInputTriangles(vexa).Count(), 0) << c.name;
        if (c.points.Count() > 1) {
            EXPECT_EQ(vexa.vexaTriangleCount, 2 * n + 1) << c.name;
        }
        vexa.ReleaseVexa();
    }
}

// With 1000 points in a square box each cell holds 26; the 27th point of a
// cell opens its 4 x 4 second level (ready since the build counted the
// cell's points), and a later one is scanned before it.
TEST(InsertIntoGrid, TwentySeventhPointSpillsIntoSecondLevel)
{
    TestPoints points;
    for (int32_t p = 0; p < 28; ++p) points.Add(0.5 + 0.01 * p, 0.5);  // one first- and one second-level cell
    while (points.Count() < 1000) points.Add(90.0, 90.0);
    VexaInternals vexa;
    vexa.BuildVexa(points.Count(), points.xs.data(), points.ys.data(), 0.0, 0.0, 100.0, 100.0);
    ASSERT_EQ(vexa.cellCapacity, 26);
    GridCell& cell = vexa.Cell(0, 0);
    EXPECT_GE(cell.spill, 0);
    for (int32_t p = 0; p < 26; ++p) vexa.InsertIntoGrid(p);
    EXPECT_EQ(cell.used, 26);
    EXPECT_EQ(cell.sub, -1) << "a second level searched only once a point is in it";

    vexa.InsertIntoGrid(26);
    EXPECT_EQ(cell.used, 26);
    ASSERT_GE(cell.sub, 0);
    EXPECT_EQ(cell.sub, cell.spill);
    const double subX = (points.xs[26] - cell.x0) / vexa.subWidth;
    const double subY = (points.ys[26] - cell.y0) / vexa.subHeight;
    GridCell& sub = vexa.subCells[cell.sub + static_cast<int32_t>(subX) * 4 + static_cast<int32_t>(subY)];
    ASSERT_EQ(sub.used, 1);
    EXPECT_EQ(sub.room, 2) << "room for the two points of the cell that fall there beyond its capacity";
    EXPECT_EQ(vexa.cellPoints[sub.points], 26);
    EXPECT_EQ(vexa.cellPlaces[sub.points].x, points.xs[26]);
    EXPECT_EQ(vexa.cellPlaces[sub.points].y, points.ys[26]);
    EXPECT_EQ(sub.visited, 0);
    EXPECT_EQ(sub.x0, cell.x0 + static_cast<int32_t>(subX) * vexa.subWidth);

    // The newest point last in the slice: the scan runs from the end.
    vexa.InsertIntoGrid(27);
    ASSERT_EQ(sub.used, 2);
    EXPECT_EQ(vexa.cellPoints[sub.points + 1], 27);
    EXPECT_EQ(vexa.cellPoints[sub.points], 26);
    vexa.ReleaseVexa();
}

// Each cell's slice is as long as the points that fall in the cell, at most
// the capacity, and carries their coordinates beside their indices. A point
// the build did not count (registered twice) moves its cell's slice out of
// its neighbours' way instead of writing over them.
TEST(InsertIntoGrid, SlicesFitTheirCellsAndCarryTheCoordinates)
{
    TestPoints points;
    for (int32_t p = 0; p < 30; ++p) points.Add(0.5 + 0.01 * p, 0.5);  // cell (0, 0): more than it holds
    points.Add(50.0, 50.0);                                            // 30: alone in its cell
    points.Add(50.0, 53.5);                                            // 31: alone in the cell above
    while (points.Count() < 1000) points.Add(90.0, 90.0);
    VexaInternals vexa;
    vexa.BuildVexa(points.Count(), points.xs.data(), points.ys.data(), 0.0, 0.0, 100.0, 100.0);
    ASSERT_EQ(vexa.cellCapacity, 26);
    GridCell& crowded = vexa.Cell(0, 0);
    GridCell& lone = vexa.Cell(7, 7);
    GridCell& above = vexa.Cell(7, 8);
    EXPECT_EQ(crowded.room, 26);
    EXPECT_EQ(lone.room, 1);
    EXPECT_EQ(above.room, 1);
    EXPECT_EQ(lone.spill, -1);
    int32_t spilled = 0;
    for (int32_t s = 0; s < 16; ++s) spilled += vexa.subCells[crowded.spill + s].room;
    EXPECT_EQ(spilled, 4);
    EXPECT_EQ(vexa.cellPoints.size(), 1000u) << "slices back to back, a place for every point and no more";

    for (int32_t p = 0; p < 32; ++p) vexa.InsertIntoGrid(p);
    EXPECT_EQ(crowded.used, 26);
    for (int32_t i = 0; i < 26; ++i) {
        EXPECT_EQ(vexa.cellPoints[crowded.points + i], i);
        EXPECT_EQ(vexa.cellPlaces[crowded.points + i].x, points.xs[i]);
        EXPECT_EQ(vexa.cellPlaces[crowded.points + i].y, points.ys[i]);
    }

    const int32_t loneStart = lone.points;
    vexa.InsertIntoGrid(30);  // twice: one more than counted
    EXPECT_EQ(lone.used, 2);
    EXPECT_NE(lone.points, loneStart) << "moved";
    EXPECT_EQ(lone.room, 26);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(vexa.cellPoints[lone.points + i], 30);
        EXPECT_EQ(vexa.cellPlaces[lone.points + i].y, 50.0);
    }
    EXPECT_EQ(vexa.cellPoints[loneStart], 30) << "the old slice stays readable";
    EXPECT_EQ(above.used, 1);
    EXPECT_EQ(vexa.cellPoints[above.points], 31) << "the neighbour's slice is untouched";
    EXPECT_EQ(vexa.cellPlaces[above.points].y, 53.5);
    vexa.ReleaseVexa();
}

TEST(ReleaseVexa, HarmlessBeforeAnyRunAndTwice)
{
    VexaInternals vexa;
    vexa.ReleaseVexa();
    EXPECT_EQ(vexa.FindNearest(0), -1);
    TestPoints points;
    points.Add(1.0, 2.0);
    points.Add(3.0, 1.0);
    RunVexa(vexa, points);
    vexa.ReleaseVexa();
    vexa.ReleaseVexa();
    EXPECT_TRUE(vexa.triangles.empty());
    EXPECT_TRUE(vexa.pointRecords.empty());
    EXPECT_TRUE(vexa.cells.empty());
    RunVexa(vexa, points);  // a released object runs again
    EXPECT_EQ(vexa.vexaTriangleCount, 5);
}

// The first value of the generator for a seed.
uint32_t SeedWhoseFirstDrawIs(int value)
{
    for (uint32_t seed = 0;; ++seed) {
        Random15 r;
        r.Seed(seed);
        if (r.Next() == value) return seed;
    }
}

TEST(ShufflePoints, TopDrawGoesToTheMiddleNotPastTheEnd)
{
    // Exactly ten elements: a swap with position 10 would be caught by the
    // address sanitizer.
    std::vector<double> xs(10), ys(10);
    std::iota(xs.begin(), xs.end(), 0.0);
    std::iota(ys.begin(), ys.end(), 100.0);
    Random15 random;
    random.Seed(SeedWhoseFirstDrawIs(32767));
    Random15 replay = random;
    std::vector<int32_t> index = VexaTriangulation::ShufflePoints(10, xs.data(), ys.data(), random);
    for (int32_t p = 0; p < 10; ++p) {
        EXPECT_EQ(xs[p], index[p]) << "the index follows its point";
        EXPECT_EQ(ys[p], 100.0 + index[p]);
    }
    std::vector<int32_t> sorted = index;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t p = 0; p < 10; ++p) EXPECT_EQ(sorted[p], p);

    // Count 1 never moves anything, whatever the draws.
    double x = 4.0, y = 5.0;
    for (int32_t draw = 0; draw < 50; ++draw) VexaTriangulation::ShufflePoints(1, &x, &y, replay);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 5.0);
}

}  // namespace

}  // namespace delmesh
