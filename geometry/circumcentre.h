#pragma once

namespace delmesh {

// The centre of the circle through three points: a construction for what the
// workbench draws (Voronoi vertices, the circumcircle under the pointer),
// never for a decision a triangulation takes.

struct CircleCentre {
    double x, y;
};

// Formed relative to the first corner, so that coordinates far from the
// origin lose no more digits than the triangle's own size costs. Three
// collinear points have no circle: the centre is then infinite or NaN.
inline CircleCentre Circumcentre(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double ux = bx - ax, uy = by - ay;
    const double vx = cx - ax, vy = cy - ay;
    const double uu = ux * ux + uy * uy;
    const double vv = vx * vx + vy * vy;
    const double twiceArea = 2.0 * (ux * vy - uy * vx);
    return {ax + (vy * uu - uy * vv) / twiceArea, ay + (ux * vv - vx * uu) / twiceArea};
}

}  // namespace delmesh
