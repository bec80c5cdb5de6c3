#pragma once
// Orientation and angle tests. The terms are evaluated in exactly this order
// (the build forbids floating-point contraction), so every algorithm and every
// platform sees the same signs for the same inputs.

#include <delmesh/geometry/tolerance.h>

namespace delmesh {

// Twice the signed area of P1 P2 P3: positive counter-clockwise (y up),
// negative clockwise. Three points on one horizontal line give exactly 0.0,
// whatever their x, so a flat front edge never reads as a turn.
inline double Orientation(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (std::fabs(y1 - y2) <= EPS && std::fabs(y2 - y3) <= EPS) return 0.0;
    double r = x1 * (y2 - y3);
    r -= y1 * (x2 - x3);
    r -= y2 * x3;
    r += x2 * y3;
    return r;
}

// Dot product of P1-P2 and P3-P2: the sign tells whether the angle at P2 is
// acute (> 0), right (0) or obtuse (< 0).
inline double VertexDot(double x1, double y1, double x2, double y2, double x3, double y3)
{
    double a = (x1 - x2) * (x3 - x2);
    double b = (y1 - y2) * (y3 - y2);
    return a + b;
}

}  // namespace delmesh
