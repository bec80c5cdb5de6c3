/*
 * Pins down how world coordinates become pixels, in double and in single precision, for ordinary
 * values and for those that have no place on the drawing.
 */
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include <delmesh/view/screen_coord.h>

namespace delmesh {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(ScreenCoordTest, MapsInDoubleOrThroughSinglePrecision)
{
    EXPECT_EQ(ScreenCoord(0.3, 0, 0.3, 3), 3);
    EXPECT_EQ(ScreenCoordSingle(0.3, 0, 0.3, 3), 2);
    // -0.001 of 100 pixels is -0.1, which is cut towards zero and not down to -1.
    EXPECT_EQ(ScreenCoord(-0.001, 0, 1, 100), 0);
    EXPECT_EQ(ScreenCoord(5, 0, 10, 1024), 512);
}

TEST(ScreenCoordTest, UnplaceableValuesGiveADefinedIntOffTheDrawing)
{
    struct Case {
        double v, min, range;
    };
    const Case cases[] = {
        {1, 1, 0},  // no extent: 0/0
        {2, 1, 0},  // no extent: x/0
        {NaN, 0, 1},
        {1e300, 0, 1e-300},  // quotient beyond int
        {-1e300, 0, 1e-300},
        {0, -std::numeric_limits<double>::infinity(), 1},
        {1e308, -1e308, 1e-10},  // product beyond float
    };
    for (const Case& c : cases) {
        for (int single = 0; single < 2; ++single) {
            int p = single ? ScreenCoordSingle(c.v, c.min, c.range, 768) : ScreenCoord(c.v, c.min, c.range, 768);
            // An INT32_MIN would pass this line, but 768 minus it is 2147484416, more than an int
            // holds; the next check rules that out.
            EXPECT_TRUE(p < -100000 || p > 100000) << c.v << " " << c.min << " " << c.range;
            // The caller's flip must not overflow.
            EXPECT_LT(std::abs(static_cast<long long>(768) - p), static_cast<long long>(INT32_MAX));
        }
    }
}

}  // namespace

}  // namespace delmesh
