#pragma once
// Orientation and in-circle signs that stay exact for every finite double,
// however large, for the validator, which must judge any triangulation it is
// given. ExactOrientationSign and ExactInCircleSign fall back to the rounded
// determinant once a product overflows (coordinates beyond about 1e150 in a
// turn, 1e75 in a circle test); here such points take whole numbers instead.
// The certain-sign filters are safe at any magnitude: an overflow makes
// their bound infinite or their value not a number, and they answer 0.

#include <cmath>
#include <initializer_list>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/integer_signs.h>
#include <delmesh/geometry/orientation_sign.h>

namespace delmesh {

namespace full_range_signs_detail {

// Coordinates up to these magnitudes keep every product of the exact sums,
// and their sums, below the largest double (2^1000 for a turn's products of
// two coordinates, about 2^1008 for the circle test's of four differences).
constexpr double ORIENTATION_RANGE = 0x1p500;
constexpr double IN_CIRCLE_RANGE = 0x1p250;

inline bool WithinRange(double range, std::initializer_list<double> values)
{
    for (double v : values)
        if (!(std::fabs(v) <= range)) return false;
    return true;
}

}  // namespace full_range_signs_detail

// Same convention as ExactOrientationSign; exact for every finite input.
inline int FullRangeOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    using namespace full_range_signs_detail;
    if (WithinRange(ORIENTATION_RANGE, {x1, y1, x2, y2, x3, y3})) return ExactOrientationSign(x1, y1, x2, y2, x3, y3);
    const int certain = CertainOrientationSign(x1, y1, x2, y2, x3, y3);
    return certain != 0 ? certain : IntegerOrientationSign(x1, y1, x2, y2, x3, y3);
}

// Same convention as ExactInCircleSign; exact for every finite input.
inline int FullRangeInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    using namespace full_range_signs_detail;
    if (WithinRange(IN_CIRCLE_RANGE, {xa, ya, xb, yb, xc, yc, xd, yd}))
        return ExactInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
    const int certain = CertainInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
    return certain != 0 ? certain : IntegerInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
}

// Where D lies with respect to the circle through A, B and C, whichever way
// they turn: +1 strictly inside, 0 on it, -1 outside; 0 as well when A, B
// and C are collinear and there is no circle. The in-circle sign reads
// inside as -1 for a clockwise triangle and flips with its turn.
inline int BoundedCircleSide(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    return FullRangeInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd) * FullRangeOrientationSign(xa, ya, xb, yb, xc, yc);
}

// For three collinear points: whether Q lies strictly between P and R. Along
// x where P and Q differ in x, else along y; false when P and Q are the same
// point.
inline bool IsStrictlyBetweenOnLine(double px, double py, double qx, double qy, double rx, double ry)
{
    if (px < qx) return qx < rx;
    if (qx < px) return rx < qx;
    if (py < qy) return qy < ry;
    if (qy < py) return ry < qy;
    return false;
}

}  // namespace delmesh
