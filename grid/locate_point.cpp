#include "geometry/predicates.h"
#include "geometry/tolerance.h"
#include "grid/vexa_triangulation.h"

namespace {

// Strictly between the ends of edge A-B, for a point already on its line.
// A near-vertical or near-horizontal edge is judged on its long axis only.
int WithinEdgeSpan(double ax, double ay, double bx, double by, double px, double py, double tolerance)
{
    double xlo = ax, xhi = bx, ylo = ay, yhi = by;
    if (xlo > xhi) SwapDoubles(xlo, xhi);
    if (ylo > yhi) SwapDoubles(ylo, yhi);
    if (IsEqualTol(xlo, xhi, tolerance)) return ylo < py && py < yhi ? 1 : 0;
    if (IsEqualTol(ylo, yhi, tolerance)) return xlo < px && px < xhi ? 1 : 0;
    return xlo < px && px < xhi && ylo < py && py < yhi ? 1 : 0;
}

}  // namespace

int VexaTriangulation::LocatePoint(double px, double py, int32_t t, int32_t& found, int32_t& neighbour)
{
    found = -1;
    neighbour = -1;
    ++pointInTriangleTests;
    const GridTriangle& tri = triangles[t];
    const int32_t corners[4] = {tri.i, tri.j, tri.k, tri.i};
    const int32_t across[3] = {tri.ij, tri.jk, tri.ki};
    const int results[3] = {LOC_ON_IJ, LOC_ON_JK, LOC_ON_KI};
    for (int e = 0; e < 3; ++e) {
        const GridPoint& a = pointRecords[corners[e]];
        const GridPoint& b = pointRecords[corners[e + 1]];
        // Positive with P left of A->B, i.e. outside a clockwise triangle.
        double m = Orientation(a.x, a.y, b.x, b.y, px, py);
        if (IsEqualTol(m, 0.0, tolerance) && WithinEdgeSpan(a.x, a.y, b.x, b.y, px, py, tolerance)) {
            found = t;
            neighbour = across[e];
            return results[e];
        }
        if (m > 0.0) return LOC_OUTSIDE;
    }
    found = t;
    return LOC_INSIDE;
}
