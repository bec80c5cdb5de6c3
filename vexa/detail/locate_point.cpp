#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// The exact signs alone decide: in a triangle that is not flat (the splits
// and flips keep every triangle so), a point exactly on an edge's line and
// between its ends is strictly inside the other two edges, so an edge test
// with the rounded orientation and the tolerance could only ever repeat
// their verdict. A point within the tolerance of an edge's line need not
// lie on it, and splitting the edge around a point beside it would make a
// flat or turned-over triangle; so the edge is split only for a point
// exactly on it.
PointLocation VexaTriangulation::LocatePoint(double px, double py, int32_t t, int32_t& found, int32_t& neighbour)
{
    found = -1;
    neighbour = -1;
    ++pointInTriangleTests;
    const GridTriangle& tri = triangles[t];
    const int32_t corners[4] = {tri.i, tri.j, tri.k, tri.i};
    const int32_t across[3] = {tri.ij, tri.jk, tri.ki};
    const PointLocation results[3] = {PointLocation::OnIJ, PointLocation::OnJK, PointLocation::OnKI};
    int zeroEdge = -1;
    for (int e = 0; e < 3; ++e) {
        const GridPoint& a = pointRecords[corners[e]];
        const GridPoint& b = pointRecords[corners[e + 1]];
        int sign = ExactOrientationSign(a.x, a.y, b.x, b.y, px, py);
        if (sign > 0) return PointLocation::Outside;
        if (sign == 0) {
            // On two edges' lines is on a vertex: inside, not on an edge. The
            // driver never gets here, since a copy of an inserted point is
            // recognised before it is located.
            zeroEdge = zeroEdge < 0 ? e : 3;
        }
    }
    found = t;
    if (zeroEdge < 0 || zeroEdge == 3) return PointLocation::Inside;
    // Exactly on the line and strictly inside the other two: within the edge.
    neighbour = across[zeroEdge];
    return results[zeroEdge];
}

}  // namespace delmesh
