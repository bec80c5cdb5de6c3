#include <delmesh/mesh/triangle_measures.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace delmesh {

namespace {
constexpr double PI = 3.14159265358979323846;

// The angle at (x, y) between the edges to p and q; atan2 of cross and dot
// stays accurate for angles near 0 and 180 degrees, where acos does not.
double AngleAt(double x, double y, double px, double py, double qx, double qy)
{
    const double ux = px - x, uy = py - y, vx = qx - x, vy = qy - y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / PI;
}
}  // namespace

TriangleMeasures MeasureTriangle(double ax, double ay, double bx, double by, double cx, double cy)
{
    TriangleMeasures m{};
    m.angles[0] = AngleAt(ax, ay, bx, by, cx, cy);
    m.angles[1] = AngleAt(bx, by, cx, cy, ax, ay);
    m.angles[2] = AngleAt(cx, cy, ax, ay, bx, by);
    m.area = std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2.0;
    const double ab = std::hypot(bx - ax, by - ay), bc = std::hypot(cx - bx, cy - by),
                 ca = std::hypot(ax - cx, ay - cy);
    const double infinity = std::numeric_limits<double>::infinity();
    m.circumradius = m.area > 0.0 ? ab * bc * ca / (4.0 * m.area) : infinity;
    const double shortest = std::min({ab, bc, ca});
    m.radiusEdgeRatio = shortest > 0.0 ? m.circumradius / shortest : infinity;
    return m;
}

}  // namespace delmesh
