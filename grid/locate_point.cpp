#include "geometry/exact_orientation.h"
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

// The rounded orientation with its tolerance decides first, as it always
// has; the exact signs are asked only where that verdict could break the
// mesh. A point within the tolerance of an edge's line need not lie on it,
// and splitting the edge into four around a point beside it makes a flat or
// turned-over triangle, or an edge to the far vertex that no flip ever
// checks; so the edge is split only for a point exactly on it, and any
// other goes where the exact signs put it. A rounded "outside" that the
// exact sign does not confirm, and every "inside", are settled by the exact
// signs too, so a triangle is split only around a point that truly lies in
// it.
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
            if (ExactOrientationSign(a.x, a.y, b.x, b.y, px, py) == 0) {
                found = t;
                neighbour = across[e];
                return results[e];
            }
            break;
        }
        if (m > 0.0) {
            if (ExactOrientationSign(a.x, a.y, b.x, b.y, px, py) > 0) return LOC_OUTSIDE;
            break;
        }
    }

    int zeroEdge = -1;
    for (int e = 0; e < 3; ++e) {
        const GridPoint& a = pointRecords[corners[e]];
        const GridPoint& b = pointRecords[corners[e + 1]];
        int sign = ExactOrientationSign(a.x, a.y, b.x, b.y, px, py);
        if (sign > 0) return LOC_OUTSIDE;
        if (sign == 0) {
            // On two edges' lines is on a vertex: inside, not on an edge. The
            // driver never gets here, since a copy of an inserted point is
            // recognised before it is located.
            zeroEdge = zeroEdge < 0 ? e : 3;
        }
    }
    found = t;
    if (zeroEdge < 0 || zeroEdge == 3) return LOC_INSIDE;
    // Exactly on the line and strictly inside the other two: within the edge.
    neighbour = across[zeroEdge];
    return results[zeroEdge];
}
