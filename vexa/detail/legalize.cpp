#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/mesh/triangle_record.h>
#include <delmesh/vexa/detail/prefetch.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// Whether edge a-b of the clockwise triangle (a, b, c) gives way to c-d.
// Between input points: d strictly inside the circumcircle by the exact
// sign; cocircular points (0) and NaN stay as they are. The rounded
// determinant of points cocircular only to within rounding can say
// "inside" from both sides of an edge, or across a quadrilateral that is
// not convex, where the flip turns a triangle over.
//
// The super-triangle stands in for points infinitely far away, and its
// corners must act so, or the hull goes wrong: a circle through three nearly
// collinear hull points is large enough to hold a corner that is merely ten
// times the box away, and the hull triangle would be flipped away. So
//   - a corner opposite an edge of input points is outside every circle;
//   - a circle through one corner (on the edge) and two input points is the
//     half-plane on the corner's side of the line through those points: the
//     flip is due exactly when the quadrilateral is strictly convex.
//   - a corner d opposite an edge with one corner end keeps the plain
//     determinant, exactly signed; but a corner only ten times the box away
//     can answer "outside" where a far one would not, and then c never
//     reaches the input point w that lies round the edge's input end h
//     behind the corners: h stays a dent in the hull and the hull edge c-w
//     is missing. So the flip is also made when w, h and c make a clockwise
//     triangle (h lies inside the hull) and the quadrilateral is strictly
//     convex.
// Anything else among corners keeps the plain determinant, exactly signed.
int VexaTriangulation::FlipsEdge(int32_t a, int32_t b, int32_t c, int32_t d, int32_t n) const
{
    const bool superA = a >= pointCount, superB = b >= pointCount, superC = c >= pointCount, superD = d >= pointCount;
    const GridPoint& pa = pointRecords[a];
    const GridPoint& pb = pointRecords[b];
    const GridPoint& pc = pointRecords[c];
    const GridPoint& pd = pointRecords[d];
    auto convex = [&] {
        return ExactOrientationSign(pc.x, pc.y, pa.x, pa.y, pd.x, pd.y) < 0 &&
               ExactOrientationSign(pc.x, pc.y, pd.x, pd.y, pb.x, pb.y) < 0;
    };
    if (!superC && superA != superB && !superD) return convex() ? 1 : 0;
    if (!superC && !superA && !superB && superD) return 0;
    if (ExactInCircleSign(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, pd.x, pd.y) < 0) return 1;
    if (superC || superA == superB || !superD || !convex()) return 0;
    const int32_t h = superA ? b : a;
    const int32_t w = NextInputAroundFan(n, h, d);
    if (w < 0) return 0;
    const GridPoint& ph = pointRecords[h];
    const GridPoint& pw = pointRecords[w];
    // (w, h, c) in the cyclic order that (corner, h, c) has in (a, b, c).
    int turn = superA ? ExactOrientationSign(pw.x, pw.y, ph.x, ph.y, pc.x, pc.y)
                      : ExactOrientationSign(pw.x, pw.y, pc.x, pc.y, ph.x, ph.y);
    return turn < 0 ? 1 : 0;
}

// Round input point h from triangle n across its edge corner-h, through the
// triangles with two corners, to the first triangle with another input point:
// that point, or -1.
int32_t VexaTriangulation::NextInputAroundFan(int32_t n, int32_t h, int32_t corner) const
{
    for (int32_t steps = 0; steps < 3 && n >= 0; ++steps) {
        const GridTriangle& r = triangles[n];
        int32_t next = -1;
        if ((r.i == h && r.j == corner) || (r.i == corner && r.j == h)) next = r.ij;
        if ((r.j == h && r.k == corner) || (r.j == corner && r.k == h)) next = r.jk;
        if ((r.k == h && r.i == corner) || (r.k == corner && r.i == h)) next = r.ki;
        if (next < 0) return -1;
        const GridTriangle& m = triangles[next];
        const int32_t other = m.i != h && m.i != corner ? m.i : m.j != h && m.j != corner ? m.j : m.k;
        if (other < pointCount) return other;
        n = next;
        corner = other;
    }
    return -1;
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
            // Read by the flip, should the check call for one.
            if (d < pointCount) PrefetchLine(&incidentSets[d]);
            if (!FlipsEdge(a, b, c, d, n)) break;

            const int32_t tki = first.ki, tjk = first.jk, nki = second.ki, njk = second.jk;
            first = GridTriangle{c, a, d, tki, n, njk, false};
            second = GridTriangle{c, d, b, t, tjk, nki, false};
            ++vexaSwapCount;
            if (observer) TellFlip(t, n, a, b, c, d);
            RemoveIncident(a, n);
            RemoveIncident(b, t);
            AddIncident(c, n);
            AddIncident(d, t);
            if (njk >= 0)
                if (int32_t* field = NeighbourField(triangles[njk], n)) *field = t;
            if (tjk >= 0)
                if (int32_t* field = NeighbourField(triangles[tjk], t)) *field = n;

            if (nki >= 0) PrefetchLine(&triangles[nki]);
            pendingEdges.push_back(PendingEdge{n, nki});
            n = njk;
        }
    }
}

}  // namespace delmesh
