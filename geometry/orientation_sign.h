#pragma once
// The sign of an orientation only when floating point can vouch for it.
// Decisions that must never create a flat or inverted triangle use this and
// treat "not certain" like collinear.

#include <cmath>

#include <delmesh/geometry/predicate_tiers.h>

namespace delmesh {

// -1 clockwise, +1 counter-clockwise (y up), 0 when the points are collinear
// or too close to it for the computed value's sign to be trusted. The bound
// is the classic forward-error bound of this 2 x 2 determinant, plus what a
// product may lose below the normal range, where its error stops being
// relative; at ordinary magnitudes that term is far below the bound's last
// digit and leaves it unchanged.
inline int CertainOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double left = (x1 - x3) * (y2 - y3);
    const double right = (y1 - y3) * (x2 - x3);
    const double det = left - right;
    const double bound =
        (3.0 + 16.0 * UNIT_ROUNDOFF) * UNIT_ROUNDOFF * (std::fabs(left) + std::fabs(right)) + SUBNORMAL_SLACK;
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return 0;
}

}  // namespace delmesh
