// The exact signs where the products of the coordinates or of their
// differences fall below the normal doubles: tiny sets, and tiny values
// beside ordinary ones. Judged against rational arithmetic.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/orientation_sign.h>

namespace delmesh {

namespace {

// Each finite double converts to mpq_class without rounding and the arithmetic after that is
// exact, so the sign is the true one. It is positive when the three points turn counterclockwise,
// negative when clockwise and 0 when collinear.
int RationalOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Wrapping the left operand is enough to make each subtraction rational; a plain x1 - x3 would
    // round as a double before the conversion.
    mpq_class det = (mpq_class(x1) - x3) * (mpq_class(y2) - y3) - (mpq_class(y1) - y3) * (mpq_class(x2) - x3);
    return sgn(det);
}

// Moves d to the origin and weighs each corner by its squared distance from it. With a, b, c
// clockwise a negative sign puts d inside their circle; with a, b, c counterclockwise the sign
// flips.
int RationalInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    mpq_class ax = mpq_class(xa) - xd, ay = mpq_class(ya) - yd;
    mpq_class bx = mpq_class(xb) - xd, by = mpq_class(yb) - yd;
    mpq_class cx = mpq_class(xc) - xd, cy = mpq_class(yc) - yd;
    mpq_class aa = ax * ax + ay * ay, bb = bx * bx + by * by, cc = cx * cx + cy * cy;
    return sgn(aa * (bx * cy - cx * by) + bb * (cx * ay - ax * cy) + cc * (ax * by - bx * ay));
}

// Coordinates of the kinds that broke the meshes: small whole multiples of a
// tiny unit, zero, ordinary integers, and subnormals.
double Coordinate(std::mt19937_64& random, double unit)
{
    switch (random() % 4) {
    case 0:
        // The cast to int comes before the subtraction because random() is unsigned: 0 - 4 would
        // wrap to a huge value instead of giving -4.
        return unit * static_cast<double>(static_cast<int>(random() % 9) - 4);
    case 1:
        return static_cast<double>(static_cast<int>(random() % 5) - 2);
    case 2:
        return static_cast<double>(static_cast<int>(random() % 7) - 3) * 0x1p-1074;
    default:
        return unit * static_cast<double>(static_cast<int>(random() % 3) - 1) * 3.0;
    }
}

}  // namespace

TEST(TinyCoordinates, TheIssuesTurnsHaveTheirTrueSign)
{
    struct Case {
        double x1, y1, x2, y2, x3, y3;
    };
    // In the second row the determinant is -2e-300 * 1e-300 = -2e-600, far below the smallest
    // double, so a plain product would underflow to zero and look collinear.
    const Case cases[] = {
        {2.6497349136889905e-169, 2.6497349136889905e-169, 5.299469827377981e-169, 1, 7.949204741066971e-169, 2},
        {0, 0, 1e-300, 1e-300, 2e-300, 0},
        {1e-170, 0, 0, 1e-170, -1e-170, 0},
        {0x1p-1074, 0, 0, 0x1p-1074, 0x1p-1073, 0x1p-1073},
    };
    for (const Case& c : cases) {
        int exact = RationalOrientationSign(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        // A collinear row would make the swapped check below compare 0 with -0 and prove nothing
        // about the sign.
        ASSERT_NE(exact, 0);
        EXPECT_EQ(ExactOrientationSign(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), exact) << c.x1 << " " << c.y1;
        EXPECT_EQ(ExactOrientationSign(c.x2, c.y2, c.x1, c.y1, c.x3, c.y3), -exact) << c.x1 << " " << c.y1;
    }
}

TEST(TinyCoordinates, ExactSignsAgreeWithRationalsAndFiltersNeverContradictThem)
{
    std::mt19937_64 random(18);
    // The in-circle determinant is of fourth degree: 1e-80 has a normal square, but its fourth
    // power, 1e-320, is already subnormal.
    const double units[] = {1e-165, 1e-300, 0x1p-1000, 1e-80, 3e-40};
    for (double unit : units) {
        for (int round = 0; round < 800; ++round) {
            double c[8];
            for (double& v : c) v = Coordinate(random, unit);
            int turn = RationalOrientationSign(c[0], c[1], c[2], c[3], c[4], c[5]);
            ASSERT_EQ(ExactOrientationSign(c[0], c[1], c[2], c[3], c[4], c[5]), turn) << unit << " round " << round;
            int certainTurn = CertainOrientationSign(c[0], c[1], c[2], c[3], c[4], c[5]);
            // A filter may answer 0 for undecided even when the true turn is not 0, but a nonzero
            // answer must match.
            ASSERT_TRUE(certainTurn == 0 || certainTurn == turn) << unit << " round " << round;

            int circle = RationalInCircleSign(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
            ASSERT_EQ(ExactInCircleSign(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]), circle)
                << unit << " round " << round;
            int certainCircle = CertainInCircleSign(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
            ASSERT_TRUE(certainCircle == 0 || certainCircle == circle) << unit << " round " << round;
        }
    }
}

TEST(TinyCoordinates, ASquareScaledByAPowerOfTwoKeepsItsCircle)
{
    // Scaling by a power of two is exact, so every scale must see the same
    // four cocircular corners and the same point inside.
    for (int exponent = 0; exponent >= -1070; exponent -= 10) {
        // At exponent -1070 the side 2 * s is 2^-1069, subnormal yet still exact, as the smallest
        // double is 2^-1074.
        const double s = std::ldexp(1.0, exponent);
        EXPECT_EQ(ExactInCircleSign(0, 0, 0, 2 * s, 2 * s, 0, 2 * s, 2 * s), 0) << exponent;
        // The first three corners run clockwise, so inside is negative: with s = 1 the determinant
        // is -8.
        EXPECT_EQ(ExactInCircleSign(0, 0, 0, 2 * s, 2 * s, 0, s, s), -1) << exponent;
        EXPECT_EQ(ExactOrientationSign(0, 0, 0, s, s, 0), -1) << exponent;
    }
}

}  // namespace delmesh
