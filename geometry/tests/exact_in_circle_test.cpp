// The exact in-circle sign against rational arithmetic, on quadruples whose
// rounded determinant cannot be trusted.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <delmesh/geometry/exact_in_circle.h>

namespace delmesh {

namespace {

// The determinant of InCircleDeterminant in rationals, from the doubles as given.
int RationalInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    mpq_class ax = mpq_class(xa) - xd, ay = mpq_class(ya) - yd;
    mpq_class bx = mpq_class(xb) - xd, by = mpq_class(yb) - yd;
    mpq_class cx = mpq_class(xc) - xd, cy = mpq_class(yc) - yd;
    mpq_class aa = ax * ax + ay * ay, bb = bx * bx + by * by, cc = cx * cx + cy * cy;
    mpq_class det = ax * (by * cc - bb * cy) + ay * (bb * cx - cc * bx) + aa * (bx * cy - by * cx);
    return sgn(det);
}

int RoundedSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    double det = InCircleDeterminant(xa, ya, xb, yb, xc, yc, xd, yd);
    return (det > 0) - (det < 0);
}

TEST(ExactInCircleSign, WorkedValues)
{
    // Clockwise (0, 0), (0, 1), (1, 0): inside, on, outside.
    EXPECT_EQ(ExactInCircleSign(0, 0, 0, 1, 1, 0, -0.1, 0.5), -1);
    EXPECT_EQ(ExactInCircleSign(0, 0, 0, 1, 1, 0, 1, 1), 0);
    EXPECT_EQ(ExactInCircleSign(0, 0, 0, 1, 1, 0, -1, 0.5), 1);
    // Exactly cocircular integers far from the origin.
    EXPECT_EQ(ExactInCircleSign(1e9 + 5, 1e9, 1e9, 1e9 + 5, 1e9 + 3, 1e9 + 4, 1e9 - 4, 1e9 - 3), 0);
}

// Points of one circle drawn with cos and sin lie on it only to within
// rounding; the rounded determinant's sign is then noise.
TEST(ExactInCircleSign, AgreesWithRationalsOnRoundedCircles)
{
    std::mt19937 engine(5);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> centre(-1000.0, 1000.0);
    int roundedWrong = 0, cases = 0;
    for (int round = 0; round < 4000; ++round) {
        const double r = round % 2 ? 36.5 : 1e-3 * (1 + round % 7);
        const double ox = round % 3 ? centre(engine) : 0.0, oy = round % 3 ? centre(engine) : 0.0;
        double x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            double a = angle(engine);
            x[i] = ox + r * std::cos(a);
            y[i] = oy + r * std::sin(a);
        }
        const int exact = RationalInCircleSign(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        ASSERT_EQ(ExactInCircleSign(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]), exact) << "round " << round;
        if (RoundedSign(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]) != exact) ++roundedWrong;
        ++cases;
    }
    EXPECT_GT(roundedWrong, 0) << "the cases should include some the rounded determinant gets wrong";
}

// Near-degenerate in other ways: collinear triples, repeated points, tiny
// and huge magnitudes, coordinates a few units in the last place apart (no
// coordinate near 0, where such steps are below the smallest normal double).
TEST(ExactInCircleSign, AgreesWithRationalsOnDegenerateQuadruples)
{
    std::mt19937 engine(11);
    std::uniform_int_distribution<int> ulps(-3, 3);
    std::uniform_int_distribution<int> pick(0, 5);
    const double scales[] = {1e-15, 1e-3, 1.0, 1e6, 1e12};
    const double base[6][2] = {{0.5, 0.5}, {1, 1}, {2, 2}, {0.1, 0.3}, {0.3, 0.1}, {1, 0.5}};
    for (int round = 0; round < 20000; ++round) {
        const double s = scales[round % 5];
        double x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            const double* p = base[pick(engine)];
            x[i] = p[0] * s;
            y[i] = p[1] * s;
            for (int k = ulps(engine); k != 0; k += k > 0 ? -1 : 1) x[i] = std::nextafter(x[i], k > 0 ? 1e300 : -1e300);
            for (int k = ulps(engine); k != 0; k += k > 0 ? -1 : 1) y[i] = std::nextafter(y[i], k > 0 ? 1e300 : -1e300);
        }
        ASSERT_EQ(ExactInCircleSign(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]),
                  RationalInCircleSign(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]))
            << "round " << round;
    }
}

TEST(ExactInCircleSign, OverflowFallsBackToTheRoundedSign)
{
    EXPECT_EQ(ExactInCircleSign(0, 0, 0, 1e300, 1e300, 0, -1e300, 0.5e300), 0);  // not a number: no verdict
}

}  // namespace

}  // namespace delmesh
