#pragma once

namespace delmesh {

// The in-circle determinant both triangulations legalise with. The terms are
// formed in exactly this order (the build forbids contraction), so both
// algorithms see the same value for the same four points.

// For a clockwise triangle A B C (y up) the result is negative exactly when D
// lies inside its circumcircle, 0 on it, positive outside. D is the origin of
// the differences; each squared length is dx*dx + dy*dy; the first two
// products are added first and the third is added last.
inline double InCircleDeterminant(double xa, double ya, double xb, double yb, double xc, double yc, double xd,
                                  double yd)
{
    double ax = xa - xd, ay = ya - yd;
    double bx = xb - xd, by = yb - yd;
    double cx = xc - xd, cy = yc - yd;
    double aa = ax * ax + ay * ay;
    double bb = bx * bx + by * by;
    double cc = cx * cx + cy * cy;
    double det = ax * (by * cc - bb * cy) + ay * (bb * cx - cc * bx);
    det += aa * (bx * cy - by * cx);
    return det;
}

}  // namespace delmesh
