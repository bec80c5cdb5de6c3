#include <gtest/gtest.h>

#include "sweep_test_support.h"

namespace delmesh {

// Starts whose lowest points repeat. Kept literally, a repeated run point
// makes a zero-area fan triangle, a run of one location leaves a run edge
// lying on the edge to the apex, and a repeated point on a slanted line lets
// a point off the line into the fan. Each fixture is one of these.

namespace {

TEST(CoincidentStarts, RepeatedLowestPointsArePassedOver)
{
    const struct {
        const char* file;
        int32_t unusedPoints;
    } fixtures[] = {
        {"coincident_bottom_run.pnt", 2},
        {"coincident_bottom_point.pnt", 2},
        {"coincident_slanted_start.pnt", 1},
        {"coincident_vertical_run.pnt", 2},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.file);
        Points points = LoadFixture(f.file);
        ASSERT_FALSE(points.empty());

        SweepInternals sweep;
        RunSweep(sweep, points);
        EXPECT_EQ(sweep.invariantFailure, "");
        std::vector<int> uses(sweep.sweepPointCount);
        for (int32_t t = 0; t < sweep.triangleCount; ++t)
            for (int32_t v : Corners(sweep, t)) ++uses[v];
        int unused = 0;
        for (int u : uses) unused += u == 0;
        EXPECT_EQ(unused, f.unusedPoints);
        CheckReport report = CheckExactly(sweep);
        EXPECT_TRUE(report.ok) << report.failure;
    }
}

}  // namespace

}  // namespace delmesh
