// A point beyond the left end of the front whose x is within EPS of the
// first nodes' x, above a front that rises by a few EPS of x and then falls
// along x = 0. The nodes were taken for a vertical run because neighbouring
// x agree within EPS, the walk up that run ended on the falling edge, which
// the point cannot see, and the point was dropped without a trace.

#include <gtest/gtest.h>

#include <vector>

#include "sweep_test_support.h"

namespace delmesh {

namespace {

TEST(LeftEndAttach, PointBesideALeaningRunIsNotLost)
{
    Points points = LoadFixture("sweep_loses_point_two_eps_left_of_vertical_line.pnt");
    ASSERT_EQ(points.size(), 5u);
    SweepInternals sweep;
    RunSweep(sweep, points);
    EXPECT_EQ(sweep.invariantFailure, "");
    CheckReport report = CheckExactly(sweep);
    EXPECT_TRUE(report.ok) << report.failure;
    // The five points are distinct, so every one must be a corner.
    std::vector<bool> used(sweep.sweepPointCount, false);
    for (int32_t t = 0; t < sweep.triangleCount; ++t)
        for (int32_t v : Corners(sweep, t)) used[v] = true;
    for (int32_t v = 0; v < sweep.sweepPointCount; ++v)
        EXPECT_TRUE(used[v]) << "point (" << sweep.sweepPoints[v].x << ", " << sweep.sweepPoints[v].y << ") is lost";
    EXPECT_NE(PositionOf(sweep, -2.0000000000000002e-15, 25.999999999999996), -1);
}

}  // namespace

}  // namespace delmesh
