#include <delmesh/mesh/triangle_measures.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace delmesh {

namespace {
constexpr double PI = 3.14159265358979323846;

// The angle between edge vectors u and v; atan2 of cross and dot stays
// accurate for angles near 0 and 180 degrees, where acos does not.
double AngleBetween(double ux, double uy, double vx, double vy)
{
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / PI;
}
}  // namespace

TriangleMeasures MeasureTriangle(double ax, double ay, double bx, double by, double cx, double cy)
{
    // The edge vectors, scaled by a power of two (exactly) so that the
    // largest coordinate is about 1: no product under- or overflows, and the
    // figures are those of the triangle at any scale (where nothing
    // underflowed they are the very doubles of the unscaled arithmetic).
    // Unscaled, a unit square at 1e-300 had area 0 and an infinite ratio,
    // and at 1e-150 a ratio of 0.
    double abx = bx - ax, aby = by - ay, bcx = cx - bx, bcy = cy - by, cax = ax - cx, cay = ay - cy;
    int exponent = 0;
    const double largest =
        std::max({std::fabs(abx), std::fabs(aby), std::fabs(bcx), std::fabs(bcy), std::fabs(cax), std::fabs(cay)});
    if (largest > 0.0 && std::isfinite(largest)) {
        std::frexp(largest, &exponent);
        for (double* d : {&abx, &aby, &bcx, &bcy, &cax, &cay}) *d = std::ldexp(*d, -exponent);
    }
    TriangleMeasures m{};
    m.angles[0] = AngleBetween(abx, aby, -cax, -cay);
    m.angles[1] = AngleBetween(bcx, bcy, -abx, -aby);
    m.angles[2] = AngleBetween(cax, cay, -bcx, -bcy);
    const double area = std::fabs(abx * -cay - aby * -cax) / 2.0;
    const double ab = std::hypot(abx, aby), bc = std::hypot(bcx, bcy), ca = std::hypot(cax, cay);
    const double infinity = std::numeric_limits<double>::infinity();
    const double circumradius = area > 0.0 ? ab * bc * ca / (4.0 * area) : infinity;
    const double shortest = std::min({ab, bc, ca});
    m.radiusEdgeRatio = shortest > 0.0 ? circumradius / shortest : infinity;
    m.area = std::ldexp(area, 2 * exponent);
    m.circumradius = std::ldexp(circumradius, exponent);
    return m;
}

}  // namespace delmesh
