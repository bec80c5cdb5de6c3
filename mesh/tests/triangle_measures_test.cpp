/*
 * Checks the angles, area, circumradius and radius-edge ratio of single triangles against values
 * worked out by hand. Ordinary shapes come first, then one shape at extreme scales, then a
 * degenerate one where division by the area has to be avoided.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <delmesh/mesh/triangle_measures.h>

namespace delmesh {

TEST(TriangleMeasures, RightAndEquilateralTrianglesInEitherOrientation)
{
    const double h = std::sqrt(3.0) / 2.0;
    struct Case {
        const char* name;
        double x[3], y[3];
        double angles[3], area, circumradius, ratio;
    };
    // Swapping the last two corners reverses the orientation: the two acute angles trade places,
    // following their corners, while area 6 and circumradius 2.5 stay positive and unchanged. The
    // ratio divides by the shortest edge, 3.
    const Case cases[] = {
        {"3-4-5, counter-clockwise", {0, 4, 0}, {0, 0, 3}, {90, 36.869897645844, 53.130102354156}, 6, 2.5, 2.5 / 3},
        {"3-4-5, clockwise", {0, 0, 4}, {0, 3, 0}, {90, 53.130102354156, 36.869897645844}, 6, 2.5, 2.5 / 3},
        {"equilateral, side 2",
         {1, 3, 2},
         {1, 1, 1 + 2 * h},
         {60, 60, 60},
         2 * h,
         2 / std::sqrt(3.0),
         1 / std::sqrt(3.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TriangleMeasures m = MeasureTriangle(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
        for (int n = 0; n < 3; ++n) EXPECT_NEAR(m.angles[n], c.angles[n], 1e-9) << "corner " << n;
        EXPECT_NEAR(m.area, c.area, 1e-12);
        EXPECT_NEAR(m.circumradius, c.circumradius, 1e-12);
        EXPECT_NEAR(m.radiusEdgeRatio, c.ratio, 1e-12);
    }
}

// The angles and the ratio do not depend on the scale, and the area and the
// circumradius scale with it, down to where they leave the doubles (once a
// ratio of 0 at 1e-150 and inf, angles 0 at 1e-300).
TEST(TriangleMeasures, FiguresAtAnyScale)
{
    for (double scale : {1e-300, 1e-160, 1e-150, 1e-100, 1.0, 1e100}) {
        SCOPED_TRACE(scale);
        const TriangleMeasures m = MeasureTriangle(0, 0, 3 * scale, 0, 0, 4 * scale);
        EXPECT_NEAR(m.angles[0], 90, 1e-9);
        EXPECT_NEAR(m.angles[1], 53.130102354156, 1e-9);
        EXPECT_NEAR(m.angles[2], 36.869897645844, 1e-9);
        EXPECT_NEAR(m.radiusEdgeRatio, 2.5 / 3, 1e-12);
        EXPECT_NEAR(m.circumradius / scale, 2.5, 1e-12);
        // At 1e-160 the area, about 6e-320, is subnormal and has lost digits, and at 1e-300 it is
        // 0, so the relative check starts at 1e-150.
        if (scale >= 1e-150) {
            EXPECT_NEAR(m.area / (scale * scale), 6, 1e-12);
        }
    }
}

TEST(TriangleMeasures, ThreePointsOnALineHaveNoCircle)
{
    // The second corner lies between the others, so its angle is 180 and theirs are 0. The cross
    // product is exactly 0 here, which allows an exact comparison of the area.
    const TriangleMeasures m = MeasureTriangle(0, 0, 1, 1, 3, 3);
    EXPECT_EQ(m.area, 0.0);
    EXPECT_NEAR(m.angles[0] + m.angles[1] + m.angles[2], 180.0, 1e-9);
    EXPECT_NEAR(m.angles[1], 180.0, 1e-9);
    EXPECT_EQ(m.circumradius, std::numeric_limits<double>::infinity());
    EXPECT_EQ(m.radiusEdgeRatio, std::numeric_limits<double>::infinity());
}

}  // namespace delmesh
