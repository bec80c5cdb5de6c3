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
// mesh. A point within the tolerance of an edge's line need not lie on it:
// splitting the edge into four is kept when all four triangles come out
// clockwise, and otherwise the point goes where the exact signs put it. A
// rounded "outside" that the exact sign does not confirm, and every
// "inside", are settled by the exact signs too, so a triangle is split
// only around a point that truly lies in it.
int VexaTriangulation::LocatePoint(double px, double py, int32_t t, int32_t& found, int32_t& neighbour)
{
    found = -1;
    neighbour = -1;
    ++pointInTriangleTests;
    const GridTriangle& tri = triangles[t];
    const int32_t corners[5] = {tri.i, tri.j, tri.k, tri.i, tri.j};
    const int32_t across[3] = {tri.ij, tri.jk, tri.ki};
    const int results[3] = {LOC_ON_IJ, LOC_ON_JK, LOC_ON_KI};
    for (int e = 0; e < 3; ++e) {
        const GridPoint& a = pointRecords[corners[e]];
        const GridPoint& b = pointRecords[corners[e + 1]];
        // Positive with P left of A->B, i.e. outside a clockwise triangle.
        double m = Orientation(a.x, a.y, b.x, b.y, px, py);
        if (IsEqualTol(m, 0.0, tolerance) && WithinEdgeSpan(a.x, a.y, b.x, b.y, px, py, tolerance)) {
            if (EdgeSplitKeepsClockwise(corners[e], corners[e + 1], corners[e + 2], across[e], px, py)) {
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
            // On two edges' lines is on a vertex: a copy, nothing to split.
            if (zeroEdge >= 0) return LOC_OUTSIDE;
            zeroEdge = e;
        }
    }
    found = t;
    if (zeroEdge < 0) return LOC_INSIDE;
    // Exactly on the line and strictly inside the other two: within the edge.
    neighbour = across[zeroEdge];
    return results[zeroEdge];
}

// Whether P splits edge a-b of the clockwise triangle (a, b, c) and of its
// neighbour m across that edge into four clockwise triangles.
int VexaTriangulation::EdgeSplitKeepsClockwise(int32_t a, int32_t b, int32_t c, int32_t m, double px,
                                               double py) const
{
    if (m < 0) return 0;
    const GridTriangle& other = triangles[m];
    const int32_t d = other.i != a && other.i != b ? other.i : other.j != a && other.j != b ? other.j : other.k;
    const GridPoint& pa = pointRecords[a];
    const GridPoint& pb = pointRecords[b];
    const GridPoint& pc = pointRecords[c];
    const GridPoint& pd = pointRecords[d];
    return ExactOrientationSign(pa.x, pa.y, px, py, pc.x, pc.y) < 0 &&
                   ExactOrientationSign(px, py, pb.x, pb.y, pc.x, pc.y) < 0 &&
                   ExactOrientationSign(pb.x, pb.y, px, py, pd.x, pd.y) < 0 &&
                   ExactOrientationSign(px, py, pa.x, pa.y, pd.x, pd.y) < 0
               ? 1
               : 0;
}
