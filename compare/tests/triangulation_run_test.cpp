// The timed runs: every algorithm triangulates the same points into as many
// triangles, leaves the points as they were, and repeats the same work on
// each run (fresh counters, the same seeded order).

#include <gtest/gtest.h>

#include "compare/triangulation_run.h"
#include "points/point_kinds.h"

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
