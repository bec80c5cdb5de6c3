// One rule for copies, whichever way a point's nearest earlier point is
// found (a plain scan for the first 500, the grid after): both coordinates
// exactly equal. The grid's rule was once an absolute 1e-15 on the squared
// distance, merging distinct points up to 3.2e-8 apart in small boxes; then
// 1e-12 of the box's shorter side, so that a far cluster or outlier made
// points a thousand times the data's precision apart one vertex.

#include <gtest/gtest.h>

#include <random>

#include <delmesh/mesh/merged_copies.h>
#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

constexpr int32_t POINTS = 600;  // 100 of them past the scan

TestPoints Uniform(double side, uint32_t seed, int32_t count = POINTS)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(0.0, side);
    TestPoints points;
    for (int32_t p = 0; p < count; ++p) points.Add(along(random), along(random));
    return points;
}

// The last `count` points become points `offset` away, each way, from the
// first ones.
TestPoints WithNeighbours(TestPoints points, int32_t count, double offset)
{
    const int32_t n = static_cast<int32_t>(points.xs.size());
    for (int32_t c = 0; c < count; ++c) {
        points.xs[n - count + c] = points.xs[c] + offset;
        points.ys[n - count + c] = points.ys[c] - offset;
    }
    return points;
}

TestPoints With(TestPoints points, std::initializer_list<std::pair<double, double>> more)
{
    for (const auto& [x, y] : more) points.Add(x, y);
    return points;
}

// Two clusters of six-decimal points, one at the origin and one at 1e6,
// with a pair 1e-6 apart in both coordinates at the origin: once merged
// "as a copy within 1.02e-06".
TestPoints ClustersAtTheOriginAndAtAMillion()
{
    TestPoints points = Uniform(1.0, 6, 999);
    const TestPoints far = Uniform(1.0, 7, 1000);
    for (size_t p = 0; p < far.xs.size(); ++p) points.Add(1e6 + far.xs[p], 1e6 + far.ys[p]);
    points.Add(points.xs[0] + 1e-6, points.ys[0] + 1e-6);
    return points;
}

TEST(VexaCopyRule, OnlyExactlyEqualPointsAreCopiesWhateverTheBox)
{
    struct Case {
        const char* name;
        TestPoints points;
        int32_t merged;
    };
    const Case cases[] = {
        {"distinct points of a box 1e-7 wide", Uniform(1e-7, 1), 0},
        {"distinct points of a box 1e-200 wide", Uniform(1e-200, 2), 0},
        {"exact copies", WithNeighbours(Uniform(1.0, 3), 50, 0.0), 50},
        {"neighbours 1e-15 away in a unit box", WithNeighbours(Uniform(1.0, 4), 50, 1e-15), 0},
        {"neighbours in a box 1e-7 wide", WithNeighbours(Uniform(1e-7, 5), 50, 3e-19), 0},
        {"a pair 1e-6 apart beside a cluster at 1e6", ClustersAtTheOriginAndAtAMillion(), 0},
        {"a 100 x 100 square beside two points at 1e13", With(Uniform(100.0, 8, 1000), {{1e13, 1e13}, {-1e13, 2e13}}),
         0},
        {"copies beside two points at 1e13",
         With(WithNeighbours(Uniform(100.0, 9, 1000), 30, 0.0), {{1e13, 1e13}, {-1e13, 2e13}}), 30},
    };
    for (const Case& c : cases) {
        VexaInternals vexa;
        RunVexa(vexa, c.points);
        const MeshView mesh = vexa.Mesh(nullptr);
        EXPECT_EQ(mesh.copyTolerance, 0.0) << c.name;
        EXPECT_EQ(mesh.counters.givenUp, 0) << c.name;
        EXPECT_EQ(CountMergedCopies(mesh).merged, c.merged) << c.name;
        CheckReport report = CheckVexa(vexa);
        EXPECT_TRUE(report.ok) << c.name << ": " << report.failure;
    }
}

}  // namespace

}  // namespace delmesh
