/*
 * Manages the bounding box and the storage of a point set. A box is built by starting from the
 * inverted empty box, taking in the points and then widening once; WidenBox adds its margin anew
 * at each call. LoadedBox does this on bare arrays and BoxAsLoaded stores the result in the set.
 */
#include <delmesh/points/point_set.h>

#include <algorithm>
#include <cmath>

namespace delmesh {

void ResetBox(PointSet& points)
{
    points.minX = EMPTY_BOX_MIN;
    points.minY = EMPTY_BOX_MIN;
    points.maxX = EMPTY_BOX_MAX;
    points.maxY = EMPTY_BOX_MAX;
}

void ReleasePoints(PointSet& points)
{
    // Swapping with a temporary frees the memory, which clear() need not do. The count and the box
    // stay as they are.
    std::vector<double>().swap(points.xs);
    std::vector<double>().swap(points.ys);
    std::vector<double>().swap(points.zs);
}

void WidenBox(PointSet& points)
{
    // Both margins are taken before a bound moves: 0 to 100 becomes -1 to 101, and an extent of 0
    // stays 0.
    double dx = (points.maxX - points.minX) * 0.01;
    double dy = 0.01 * (points.maxY - points.minY);
    points.minX -= dx;
    points.minY -= dy;
    points.maxX += dx;
    points.maxY += dy;
}

const char* CoordinateFault(double x, double y)
{
    // This test comes first because a NaN compares false with the limit below and would pass it.
    if (!std::isfinite(x) || !std::isfinite(y)) return "coordinate is not a finite number";
    if (std::fabs(x) > MAX_COORDINATE || std::fabs(y) > MAX_COORDINATE)
        return "coordinate beyond +-1e60, too large for exact geometric tests";
    return nullptr;
}

PointBox LoadedBox(const double* xs, const double* ys, int32_t count)
{
    PointSet box;
    ResetBox(box);
    for (int32_t i = 0; i < count; ++i) {
        box.minX = std::min(box.minX, xs[i]);
        box.maxX = std::max(box.maxX, xs[i]);
        box.minY = std::min(box.minY, ys[i]);
        box.maxY = std::max(box.maxY, ys[i]);
    }
    WidenBox(box);
    return {box.minX, box.minY, box.maxX, box.maxY};
}

void BoxAsLoaded(PointSet& points)
{
    const PointBox box = LoadedBox(points.xs.data(), points.ys.data(), points.count);
    points.minX = box.minX;
    points.minY = box.minY;
    points.maxX = box.maxX;
    points.maxY = box.maxY;
}

}  // namespace delmesh
