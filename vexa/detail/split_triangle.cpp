#include <delmesh/mesh/triangle_record.h>
#include <delmesh/vexa/detail/prefetch.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

void VexaTriangulation::SplitTriangle(int32_t t)
{
    const int32_t p = currentPoint;
    const GridTriangle old = triangles[t];
    const int32_t a = old.i, b = old.j, c = old.k;
    const int32_t nij = old.ij, nki = old.ki, njk = old.jk;
    // The outer neighbours are read by the relinking and the edge checks, the
    // corners' incident sets right below: all asked for at once.
    for (int32_t outer : {nij, njk, nki})
        if (outer >= 0) PrefetchLine(&triangles[outer]);
    for (int32_t corner : {a, b, c})
        if (corner < pointCount) PrefetchLine(&incidentSets[corner]);
    const int32_t t1 = vexaTriangleCount;
    const int32_t t2 = vexaTriangleCount + 1;
    vexaTriangleCount += 2;

    //            b                     t  = (a, b, p)
    //          / | \                   t1 = (b, c, p)
    //     t  /   p   \  t1             t2 = (c, a, p)
    //      /  /     \  \               each keeps one old outer edge
    //     a ----------- c
    //            t2
    triangles[t] = GridTriangle{a, b, p, nij, t2, t1, false};
    triangles[t1] = GridTriangle{b, c, p, njk, t, t2, false};
    triangles[t2] = GridTriangle{c, a, p, nki, t1, t, false};
    if (observer) TellTriangleSplit(t, t1, t2);

    AddIncident(a, t2);
    AddIncident(b, t1);
    RemoveIncident(c, t);
    AddIncident(c, t1);
    AddIncident(c, t2);
    AddIncident(p, t);
    AddIncident(p, t1);
    AddIncident(p, t2);
    // The neighbours have arrived by now: the edge checks read their far corners.
    for (int32_t outer : {nij, njk, nki})
        if (outer >= 0) PrefetchCorners(outer);

    if (njk >= 0)
        if (int32_t* field = NeighbourField(triangles[njk], t)) *field = t1;
    if (nki >= 0)
        if (int32_t* field = NeighbourField(triangles[nki], t)) *field = t2;

    Legalize(t, nij);
    Legalize(t1, njk);
    Legalize(t2, nki);
}

}  // namespace delmesh
