#pragma once
// Cell numbers from coordinates. The division truncates toward zero; the
// result is kept inside the table so that points on or beyond the grid's
// border, and non-finite quotients, still land in a real cell.

#include <cstdint>

namespace delmesh {

inline int32_t ClampedCellIndex(double offset, double size, int32_t count)
{
    double q = offset / size;
    if (!(q >= 1.0)) return 0;  // also NaN
    if (q >= static_cast<double>(count)) return count - 1;
    int32_t c = static_cast<int32_t>(q);
    return c < count ? c : count - 1;
}

}  // namespace delmesh
