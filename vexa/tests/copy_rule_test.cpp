// One rule for copies, whichever way a point's nearest earlier point is
// found (a plain scan for the first 500, the grid after): within the run's
// tolerance, a millionth of a millionth of the box, in both coordinates.
// The grid's rule was once an absolute 1e-15 on the squared distance,
// merging distinct points up to 3.2e-8 apart in small boxes, and points of
// any distance where the squares underflow.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <delmesh/mesh/merged_copies.h>
#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

constexpr int32_t POINTS = 600;  // 100 of them past the scan

TestPoints Uniform(double side, uint32_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(0.0, side);
    TestPoints points;
    for (int32_t p = 0; p < POINTS; ++p) points.Add(along(random), along(random));
    return points;
}

// The last `count` points become points `offset` (in units of the run's
// tolerance, each way) from the first ones.
TestPoints WithNeighbours(TestPoints points, int32_t count, double offset)
{
    PointSet box = BoxOf(points);
    const double tolerance = 1e-12 * std::min(box.maxX - box.minX, box.maxY - box.minY);
    for (int32_t c = 0; c < count; ++c) {
        const int32_t p = POINTS - count + c;
        points.xs[p] = points.xs[c] + offset * tolerance;
        points.ys[p] = points.ys[c] - offset * tolerance;
    }
    return points;
}

TEST(VexaCopyRule, PointsPastTheScanAreCopiesOnlyWithinTheBoxTolerance)
{
    struct Case {
        const char* name;
        TestPoints points;
        int32_t merged;
    };
    const Case cases[] = {
        {"distinct points of a box 1e-7 wide", Uniform(1e-7, 1), 0},
        {"distinct points of a box 1e-200 wide", Uniform(1e-200, 2), 0},
        {"copies within the tolerance", WithNeighbours(Uniform(1.0, 3), 50, 0.4), 50},
        {"neighbours three tolerances away", WithNeighbours(Uniform(1.0, 4), 50, 3.0), 0},
        {"neighbours in a box 1e-7 wide", WithNeighbours(Uniform(1e-7, 5), 50, 3.0), 0},
    };
    for (const Case& c : cases) {
        VexaInternals vexa;
        RunVexa(vexa, c.points);
        const MeshView mesh = vexa.Mesh(nullptr);
        EXPECT_EQ(mesh.counters.givenUp, 0) << c.name;
        EXPECT_EQ(CountMergedCopies(mesh).merged, c.merged) << c.name;
        CheckReport report = CheckVexa(vexa);
        EXPECT_TRUE(report.ok) << c.name << ": " << report.failure;
    }
}

}  // namespace

}  // namespace delmesh
