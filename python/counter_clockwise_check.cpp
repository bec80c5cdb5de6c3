#include <delmesh/python/counter_clockwise_check.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

// The first triangle that names no point or does not turn strictly
// counter-clockwise, said as the checker says it of a clockwise one; "" when
// there is none. Points that are not finite are left to the checker, which
// looks at them first.
std::string FirstWrongTurn(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                           const int32_t* simplices)
{
    for (int32_t p = 0; p < pointCount; ++p)
        if (!std::isfinite(xs[p]) || !std::isfinite(ys[p])) return "";
    for (int32_t t = 0; t < triangleCount; ++t) {
        const int32_t* c = simplices + 3 * static_cast<int64_t>(t);
        // All three indices are tested before any is used to read a coordinate.
        for (int e = 0; e < 3; ++e) {
            if (c[e] < 0 || c[e] >= pointCount)
                return "triangle " + std::to_string(t) + " names vertex " + std::to_string(c[e]) +
                       ", which is not a point";
        }
        // Zero counts as wrong too, so a triangle with collinear or repeated corners is refused.
        if (FullRangeOrientationSign(xs[c[0]], ys[c[0]], xs[c[1]], ys[c[1]], xs[c[2]], ys[c[2]]) <= 0) {
            return "triangle " + std::to_string(t) + " (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " +
                   std::to_string(c[2]) + ") is not strictly counter-clockwise";
        }
    }
    return "";
}

}  // namespace

CheckReport CheckCounterClockwise(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                                  const int32_t* simplices, double tolerance)
{
    std::string wrongTurn = FirstWrongTurn(pointCount, xs, ys, triangleCount, simplices);
    if (!wrongTurn.empty()) {
        CheckReport report;
        report.points = pointCount;
        report.triangles = triangleCount;
        report.failure = wrongTurn;
        return report;
    }
    // Swapping the last two corners reverses the turn, (0, 1, 2) to (0, 2, 1), and leaves the
    // caller's array as it was.
    std::vector<int32_t> corners(3 * static_cast<size_t>(triangleCount));
    for (size_t t = 0; t < static_cast<size_t>(triangleCount); ++t) {
        corners[3 * t] = simplices[3 * t];
        corners[3 * t + 1] = simplices[3 * t + 2];
        corners[3 * t + 2] = simplices[3 * t + 1];
    }
    return CheckTriangulation(pointCount, xs, ys, triangleCount, corners.data(), nullptr, tolerance);
}

}  // namespace delmesh
