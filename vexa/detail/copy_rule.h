#pragma once
// When a point repeats one inserted before it. One rule for every point,
// however its nearest earlier point was found: the two differ by at most the
// run's tolerance in both coordinates, the tolerance the checker is given.
// The grid search already has the squared distance of every point it looks
// at, so it tests that first against a bound no copy can exceed, and
// compares coordinates only below it.

#include <limits>

#include <delmesh/geometry/tolerance.h>

namespace delmesh {

// No copy lies farther than this, squared, whatever the rounding: the
// square's diagonal with room for the rounding of the squares, and some
// subnormal steps for a tolerance whose square underflows (there a
// distance's square may round to 0 for points that are no copies, which
// the coordinates then tell apart).
inline double CopyBound(double tolerance)
{
    return 2.0 * tolerance * tolerance * (1.0 + 1e-9) + 4.0 * std::numeric_limits<double>::denorm_min();
}

inline bool IsCopy(double x1, double y1, double x2, double y2, double tolerance)
{
    return IsEqualTol(x1, x2, tolerance) && IsEqualTol(y1, y2, tolerance);
}

}  // namespace delmesh
