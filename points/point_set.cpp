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
    std::vector<double>().swap(points.xs);
    std::vector<double>().swap(points.ys);
    std::vector<double>().swap(points.zs);
}

void WidenBox(PointSet& points)
{
    double dx = (points.maxX - points.minX) * 0.01;
    double dy = 0.01 * (points.maxY - points.minY);
    points.minX -= dx;
    points.minY -= dy;
    points.maxX += dx;
    points.maxY += dy;
}

const char* CoordinateFault(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return "coordinate is not a finite number";
    if (std::fabs(x) > MAX_COORDINATE || std::fabs(y) > MAX_COORDINATE)
        return "coordinate beyond +-1e60, too large for exact geometric tests";
    return nullptr;
}

void BoxAsLoaded(PointSet& points)
{
    ResetBox(points);
    for (int32_t i = 0; i < points.count; ++i) {
        points.minX = std::min(points.minX, points.xs[i]);
        points.maxX = std::max(points.maxX, points.xs[i]);
        points.minY = std::min(points.minY, points.ys[i]);
        points.maxY = std::max(points.maxY, points.ys[i]);
    }
    WidenBox(points);
}

}  // namespace delmesh
