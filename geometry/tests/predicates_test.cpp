#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include <delmesh/geometry/tolerance.h>
#include <delmesh/geometry/predicates.h>

namespace delmesh {

namespace {

uint64_t Bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Tolerance, IsAbsoluteAndInclusive)
{
    const double justAbove = std::nextafter(1e-15, 1.0);
    const struct {
        const char* what;
        int result, expected;
    } cases[] = {
        {"1e-15 apart", IsEqual(1e-15, 0), 1},
        {"the next double above 1e-15 apart", IsEqual(justAbove, 0), 0},
        {"2e-15 apart", IsEqual(2e-15, 0), 0},
        {"1e5 apart at 1e20: no relative tolerance", IsEqual(1e20, 1e20 + 1e5), 0},
        {"0.5 apart with a tolerance of 0.5", IsEqualTol(1.0, 1.5, 0.5), 1},
        {"a point 1e-15 away", IsSamePoint(0, 0, 0, 1e-15), 1},
        {"a point just over 1e-15 away", IsSamePoint(0, 0, 0, justAbove), 0},
        {"a point 2e-15 away", IsSamePoint(0, 0, 0, 2e-15), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(Tolerance, NaNIsNeverEqual)
{
    EXPECT_EQ(IsEqual(NaN, NaN), 0);
    EXPECT_EQ(IsEqual(0, NaN), 0);
    EXPECT_EQ(IsEqualTol(NaN, 0, 1e300), 0);
    EXPECT_EQ(IsSamePoint(NaN, 0, 0, 0), 0);
    EXPECT_EQ(IsSamePoint(0, 0, 0, NaN), 0);
}

TEST(Predicates, OrientationSignsAndHorizontalCase)
{
    EXPECT_EQ(Bits(Orientation(0, 5, 3, 5, 7, 5)), Bits(0.0));
    EXPECT_EQ(Orientation(0, 0, 1, 0, 0, 1), 1.0);
    EXPECT_EQ(Orientation(0, 0, 0, 1, 1, 0), -1.0);
    EXPECT_EQ(Orientation(0, 0, 1, 1, 2, 2), 0.0);
    // Nearly horizontal within EPS still counts as flat, whatever the x.
    EXPECT_EQ(Orientation(0, 1, 1e6, 1 + 1e-15, -5, 1), 0.0);
}

TEST(Predicates, OrientationEvaluatesTermsInTheGivenOrder)
{
    // The usual (x2 - x1)(y3 - y1) - (y2 - y1)(x3 - x1), and the sum of the
    // three products x1 (y2 - y3) + ..., both round to one unit in the last
    // place less here: the fixed order is part of the result.
    EXPECT_EQ(Orientation(0.1, 0.7, 1e8 + 0.3, 0.2, -0.9, 1e-8), -0x1.0b075fe8f5c29p+26);
}

TEST(Predicates, VertexDotMeasuresTheAngleAtTheMiddlePoint)
{
    EXPECT_EQ(VertexDot(1, 0, 0, 0, 0, 1), 0.0);
    EXPECT_EQ(VertexDot(1, 0, 0, 0, 1, 1), 1.0);
    EXPECT_LT(VertexDot(1, 0, 0, 0, -1, 1), 0.0);
}

}  // namespace

}  // namespace delmesh
