// The timed runs: every algorithm triangulates the same points into as many
// triangles, leaves the points as they were, and repeats the same work on
// each run (fresh counters, the same seeded order); CGAL's corners are the
// first of exact copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <delmesh/compare/triangulation_run.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

TEST(TriangulationRun, EveryAlgorithmRepeatsTheSameWorkOnUntouchedPoints)
{
    const PointSet points = MakeInput(InputKind::UNIFORM, 2000);
    PointSet before = points;
    int32_t expected = -1;
    for (CompareAlgorithm a : COMPARE_ALGORITHMS) {
        const char* name = CompareAlgorithmName(a);
        std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(a, 7);
        MeshCounters counters[2];
        int32_t triangles[2] = {};
        for (int i = 0; i < 2; ++i) {
            run->Prepare(points);
            PhaseTimes times = run->Run();
            EXPECT_GE(times.first, 0.0) << name;
            EXPECT_GE(times.second, 0.0) << name;
            EXPECT_GE(times.firstCpu, 0.0) << name;
            EXPECT_GE(times.secondCpu, 0.0) << name;
            MeshView mesh = run->Mesh();
            EXPECT_EQ(run->TriangleCount(), mesh.triangleCount) << name;
            EXPECT_EQ(mesh.pointCount, points.count) << name;
            triangles[i] = mesh.triangleCount;
            counters[i] = mesh.counters;
            run->Release();
        }
        if (expected < 0) expected = triangles[0];
        EXPECT_GT(triangles[0], 0) << name;
        EXPECT_EQ(triangles[0], expected) << name;
        EXPECT_EQ(triangles[1], triangles[0]) << name;
        EXPECT_EQ(counters[1].swaps, counters[0].swaps) << name;
        EXPECT_EQ(counters[1].pointInTriangleTests, counters[0].pointInTriangleTests) << name;
        EXPECT_EQ(counters[1].testedPoints, counters[0].testedPoints) << name;
        EXPECT_EQ(points.xs, before.xs) << name;
        EXPECT_EQ(points.ys, before.ys) << name;
    }
}

TEST(TriangulationRun, CgalNamesEachCornerByTheFirstOfItsCopies)
{
    PointSet points;
    ResetBox(points);
    // Copies after and before the first of their place; -0 is 0.
    points.xs = {1, 0, 1, 0, 0, -0.0, 0};
    points.ys = {0, 0, 0, 1, 0, 1, 0};
    points.count = 6;
    BoxAsLoaded(points);
    for (CompareAlgorithm a : {CompareAlgorithm::Cgal, CompareAlgorithm::CgalRandom}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(a, seed);
            run->Prepare(points);
            run->Run();
            MeshView mesh = run->Mesh();
            ASSERT_EQ(mesh.triangleCount, 1) << CompareAlgorithmName(a);
            const TriangleRecord& r = mesh.records[0];
            std::vector<int32_t> corners = {r.i, r.j, r.k};
            std::sort(corners.begin(), corners.end());
            EXPECT_EQ(corners, (std::vector<int32_t>{0, 1, 3})) << CompareAlgorithmName(a) << ", seed " << seed;
            EXPECT_EQ(r.ij, -1);
            EXPECT_EQ(r.jk, -1);
            EXPECT_EQ(r.ki, -1);
        }
    }
}

// A stop asked through the progress ends any run at its first check, CGAL's
// insertion too, and a run left alone reports how far its last phase came.
TEST(TriangulationRun, EveryAlgorithmStopsWhenAskedAndReportsHowFarItCame)
{
    const PointSet points = MakeInput(InputKind::UNIFORM, 20000);
    for (CompareAlgorithm a : COMPARE_ALGORITHMS) {
        const char* name = CompareAlgorithmName(a);
        std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(a, 7);
        WorkProgress progress;
        run->progress = &progress;
        progress.cancelRequested = true;
        run->Prepare(points);
        EXPECT_THROW(run->Run(), WorkCancelled) << name;
        run->Release();

        progress.Reset();
        run->Prepare(points);
        run->Run();
        EXPECT_GT(run->TriangleCount(), 0) << name;
        EXPECT_EQ(progress.total.load(), points.count) << name;
        EXPECT_GT(progress.done.load(), points.count / 2) << name;
        EXPECT_LE(progress.done.load(), points.count) << name;
        run->Release();
    }
}

}  // namespace delmesh
