#include <gtest/gtest.h>

#include <delmesh/geometry/exact_orientation.h>
#include "sweep_test_support.h"

namespace delmesh {

// Points at decimal coordinates that lie on one line, or nearly so: the
// rounded orientation reports turns among exactly collinear points and
// misses thin real ones. A triangle built on such a turn has no area or
// turns the wrong way, and a missed one leaves a point out.

namespace {

TEST(RoundedTurns, DecimalLinesGiveValidTriangulations)
{
    for (const char* file : {"collinear_decimal_grid.pnt", "decimal_slanted_start.pnt"}) {
        SCOPED_TRACE(file);
        Points points = LoadFixture(file);
        ASSERT_FALSE(points.empty());
        SweepInternals sweep;
        RunSweep(sweep, points);
        EXPECT_EQ(sweep.invariantFailure, "");
        CheckReport report = CheckExactly(sweep);
        EXPECT_TRUE(report.ok) << report.failure;
    }
}

}  // namespace

namespace {

TEST(ExactOrientationSign, DecidesWhereTheRoundedValueCannot)
{
    // On one vertical line, yet the rounded value is not 0.
    EXPECT_NE(Orientation(0.3, 1.8, 0.3, 1.7, 0.3, 1.6), 0.0);
    EXPECT_EQ(ExactOrientationSign(0.3, 1.8, 0.3, 1.7, 0.3, 1.6), 0);
    // Not on one line as doubles: a turn of 2^-56.
    EXPECT_EQ(ExactOrientationSign(0.1, 0.3, 0.2, 0.6, 0.3, 0.9), 1);
    EXPECT_EQ(ExactOrientationSign(0.1, 0.3, 0.3, 0.9, 0.2, 0.6), -1);
    EXPECT_EQ(ExactOrientationSign(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(ExactOrientationSign(0, 0, 0, 1, 1, 0), -1);
    // The sweep's turns are exact even a few EPS from flat.
    EXPECT_TRUE(IsLeftTurn(0, 0, 1, -1e-16, 2, 0));
    EXPECT_FALSE(IsLeftTurn(0, 0, 1, 0, 2, 0));
    EXPECT_TRUE(IsLeftTurn(0, 1e-15, 1e-15, 0, 2e-15, 1e-15));
}

}  // namespace

namespace {

// Long thin triangles along a slowly rising zigzag: the rounded in-circle
// value called for flipping quadrilaterals that are not convex, which
// turned triangles over and never stopped flipping.
TEST(RoundedTurns, NonConvexQuadrilateralsAreNeverFlipped)
{
    Points points = LoadFixture("thin_rising_flip_cycle.pnt");
    ASSERT_EQ(points.size(), 3500u);
    SweepInternals sweep;
    const int32_t first = Initialise(sweep, points);
    sweep.checkInvariants = false;  // once at the end is enough here
    sweep.TriangulateSweep(first);  // this never returned
    EXPECT_EQ(sweep.CheckInvariants(), "");
}

}  // namespace

}  // namespace delmesh
