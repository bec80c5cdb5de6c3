#include "geometry/in_circle.h"
#include "geometry/orientation_sign.h"
#include "grid/triangle_record_ops.h"
#include "grid/vexa_triangulation.h"

// Whether edge a-b of the clockwise triangle (a, b, c) gives way to c-d.
// Between input points: d strictly inside the circumcircle; cocircular
// points (0) and NaN stay as they are.
//
// The super-triangle stands in for points infinitely far away, and its
// corners must act so, or the hull goes wrong: a circle through three nearly
// collinear hull points is large enough to hold a corner that is merely ten
// times the box away, and the hull triangle would be flipped away. So
//   - a corner opposite an edge of input points is outside every circle;
//   - a circle through one corner (on the edge) and two input points is the
//     half-plane on the corner's side of the line through those points: the
//     flip is due exactly when the quadrilateral is convex (certainly so:
//     a flat new triangle is worse than a missing sliver).
// Anything else among corners keeps the plain determinant.
int VexaTriangulation::FlipsEdge(int32_t a, int32_t b, int32_t c, int32_t d) const
{
    const int32_t n = pointCount;
    const bool superA = a >= n, superB = b >= n, superC = c >= n, superD = d >= n;
    const GridPoint& pa = pointRecords[a];
    const GridPoint& pb = pointRecords[b];
    const GridPoint& pc = pointRecords[c];
    const GridPoint& pd = pointRecords[d];
    if (!superC) {
        if (superD && !superA && !superB) return 0;
        if (!superD && superA != superB) {
            return CertainOrientationSign(pc.x, pc.y, pa.x, pa.y, pd.x, pd.y) < 0 &&
                           CertainOrientationSign(pc.x, pc.y, pd.x, pd.y, pb.x, pb.y) < 0
                       ? 1
                       : 0;
        }
    }
    double det = InCircleDeterminant(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, pd.x, pd.y);
    return det < 0.0 ? 1 : 0;
}

// After a flip the first exposed edge is checked to the end before the second
// one; the second waits on pendingEdges, in the order a nested call would
// have reached it.
void VexaTriangulation::Legalize(int32_t t, int32_t n)
{
    const size_t bottom = pendingEdges.size();
    pendingEdges.push_back(PendingEdge{t, n});
    while (pendingEdges.size() > bottom) {
        PendingEdge edge = pendingEdges.back();
        pendingEdges.pop_back();
        t = edge.t;
        n = edge.n;
        for (;;) {
            if (t == -1 || n == -1 || t == n) break;
            if (!AlignPair(t, n) || !AlignPair(n, t)) break;
            GridTriangle& first = triangles[t];
            GridTriangle& second = triangles[n];
            const int32_t a = first.i, b = first.j, c = first.k, d = second.k;
            if (!FlipsEdge(a, b, c, d)) break;

            const int32_t tki = first.ki, tjk = first.jk, nki = second.ki, njk = second.jk;
            first = GridTriangle{c, a, d, tki, n, njk, false};
            second = GridTriangle{c, d, b, t, tjk, nki, false};
            ++vexaSwapCount;
            RemoveIncident(a, n);
            RemoveIncident(b, t);
            AddIncident(c, n);
            AddIncident(d, t);
            if (njk >= 0)
                if (int32_t* field = NeighbourField(triangles[njk], n)) *field = t;
            if (tjk >= 0)
                if (int32_t* field = NeighbourField(triangles[tjk], t)) *field = n;

            pendingEdges.push_back(PendingEdge{n, nki});
            n = njk;
        }
    }
}
