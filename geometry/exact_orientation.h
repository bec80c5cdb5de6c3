#pragma once
// The exact sign of an orientation, and the turn tests of the sweep built on
// it. Orientation's rounded value can report a turn among points that lie
// exactly on one line (for example three points on a vertical line at
// x = 0.3), and a triangle built on such a turn has no area.

#include <cmath>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/integer_signs.h>
#include <delmesh/geometry/orientation_sign.h>
#include <delmesh/geometry/predicates.h>

namespace delmesh {

namespace exact_orientation_detail {

// The sign when the filter could not vouch for it. Kept out of line: the
// filter answers almost every call, and the sweep's and the grid's loops run
// faster with only the filter inlined into them.
[[gnu::noinline]] inline int UncertainOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // (x1 - x3)(y2 - y3) - (y1 - y3)(x2 - x3) exactly: both products vanish
    // when a factor's coordinates are equal. Rows and columns of a lattice
    // meet this all the time and need no expansion.
    if ((x1 == x3 || y2 == y3) && (y1 == y3 || x2 == x3)) return 0;
    // x1 y2 - x1 y3 - y1 x2 + y1 x3 + x2 y3 - y2 x3, each product split into
    // its rounded value and its exact error, summed without loss (the
    // expansion arithmetic of the exact in-circle test).
    const double factors[6][2] = {{x1, y2}, {-x1, y3}, {-y1, x2}, {y1, x3}, {x2, y3}, {-y2, x3}};
    exact_in_circle_detail::Expansion sum;
    for (const auto& f : factors) {
        double p = f[0] * f[1];
        if (!std::isfinite(p)) {
            double o = Orientation(x1, y1, x2, y2, x3, y3);
            return (o > 0) - (o < 0);
        }
        if (std::fabs(p) < EXACT_PRODUCT_FLOOR && f[0] != 0.0 && f[1] != 0.0)
            return IntegerOrientationSign(x1, y1, x2, y2, x3, y3);
        exact_in_circle_detail::Grow(sum, std::fma(f[0], f[1], -p));
        exact_in_circle_detail::Grow(sum, p);
    }
    if (sum.empty()) return 0;
    return sum.back() > 0 ? 1 : -1;
}

}  // namespace exact_orientation_detail

// -1 clockwise, +1 counter-clockwise (y up), 0 exactly collinear. Exact for
// every finite input whose products do not overflow; the exact sum is formed
// only when the rounded determinant cannot vouch for its sign, and whole
// numbers only when a product of that sum falls below the normal doubles.
inline int ExactOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    int certain = CertainOrientationSign(x1, y1, x2, y2, x3, y3);
    if (certain != 0) return certain;
    return exact_orientation_detail::UncertainOrientationSign(x1, y1, x2, y2, x3, y3);
}

// The turn tests of decisions that build a triangle: the exact sign, with no
// tolerance. The rounded value alone can report a turn among points exactly
// on one line, or miss a thin turn; a tolerance reads points a few EPS apart
// as collinear while they are not, and a triangle built on either breaks
// the mesh.
inline int TurnSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return ExactOrientationSign(x1, y1, x2, y2, x3, y3);
}

inline bool IsLeftTurn(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return TurnSign(x1, y1, x2, y2, x3, y3) > 0;
}

inline bool IsRightTurn(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return TurnSign(x1, y1, x2, y2, x3, y3) < 0;
}

}  // namespace delmesh
