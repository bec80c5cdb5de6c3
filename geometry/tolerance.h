#pragma once
// The one absolute tolerance of the system and the equality tests built on it.
// Every comparison is inclusive; NaN compares unequal to everything. Which
// decisions may use it: predicate_tiers.h.

#include <cmath>

namespace delmesh {

constexpr double EPS = 1e-15;  // bit pattern 0x3CD203AF9EE75616

inline int IsEqual(double a, double b) { return std::fabs(a - b) <= EPS ? 1 : 0; }

inline int IsEqualTol(double a, double b, double tol) { return std::fabs(a - b) <= tol ? 1 : 0; }

// x first: y is not looked at when x already differs.
inline int IsSamePoint(double x1, double y1, double x2, double y2)
{
    if (!(std::fabs(x1 - x2) <= EPS)) return 0;
    return std::fabs(y1 - y2) <= EPS ? 1 : 0;
}

inline void SwapDoubles(double& a, double& b)
{
    double t = a;
    a = b;
    b = t;
}

}  // namespace delmesh
