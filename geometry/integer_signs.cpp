/*
 * Turns the coordinates into whole numbers of one shared power of two, then evaluates the
 * orientation or in-circle determinant on big integers without rounding. The shared unit
 * multiplies the whole determinant by a positive factor, so its sign is unchanged. Inputs must be
 * finite.
 */
#include <delmesh/geometry/integer_signs.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include <delmesh/geometry/big_integer.h>

namespace delmesh {

namespace {

// The power of two below which none of the values has a binary digit, so
// each is a whole number of its units. The smallest double sets the floor.
int CommonScale(std::initializer_list<double> values)
{
    int scale = INT_MAX;
    for (double v : values) {
        if (v == 0.0) continue;
        int exponent = 0;
        std::frexp(v, &exponent);
        // For 1.0 and 0.25 the candidates are -52 and -54; -54 wins, and the values become 2^54
        // and 2^52.
        scale = std::min(scale, exponent - 53);
    }
    return std::max(scale == INT_MAX ? 0 : scale, -1074);
}

}  // namespace

int IntegerOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const int scale = CommonScale({x1, y1, x2, y2, x3, y3});
    auto whole = [scale](double v) { return BigIntegerFromScaledDouble(v, scale); };
    const BigInteger ax = whole(x1) - whole(x3), ay = whole(y1) - whole(y3);
    const BigInteger bx = whole(x2) - whole(x3), by = whole(y2) - whole(y3);
    return Sign(ax * by - ay * bx);
}

int IntegerInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    const int scale = CommonScale({xa, ya, xb, yb, xc, yc, xd, yd});
    auto whole = [scale](double v) { return BigIntegerFromScaledDouble(v, scale); };
    const BigInteger dx = whole(xd), dy = whole(yd);
    const BigInteger ax = whole(xa) - dx, ay = whole(ya) - dy;
    const BigInteger bx = whole(xb) - dx, by = whole(yb) - dy;
    const BigInteger cx = whole(xc) - dx, cy = whole(yc) - dy;
    const BigInteger aa = ax * ax + ay * ay;
    const BigInteger bb = bx * bx + by * by;
    const BigInteger cc = cx * cx + cy * cy;
    // Leaving the scale aside, (0, 0), (0, 1), (1, 0) with D at (1, 1) gives terms 2, -1 and -1,
    // which sum to 0: D is on the circle.
    return Sign(aa * (bx * cy - cx * by) + bb * (cx * ay - ax * cy) + cc * (ax * by - bx * ay));
}

}  // namespace delmesh
