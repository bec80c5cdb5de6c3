#include <delmesh/mesh/triangle_record.h>
#include <delmesh/vexa/detail/prefetch.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

void VexaTriangulation::SplitEdge(int32_t t, int32_t m)
{
    if (t == m) return;
    // A pair that does not share an edge leaves the point out of the mesh.
    if (!AlignPair(t, m) || !AlignPair(m, t)) return;

    const int32_t p = currentPoint;
    const GridTriangle oldT = triangles[t];
    const GridTriangle oldM = triangles[m];
    //             c
    //           / | \            t = (a, b, c), m = (b, a, d), p on a-b:
    //         /  t|m  \          t  -> (a, p, c)    m  -> (b, c, p)
    //       a --- p --- b        t3  = (d, p, a)    t4  = (b, p, d)
    //         \ t3|t4 /
    //           \ | /
    //             d
    const int32_t a = oldT.i, b = oldT.j, c = oldT.k, d = oldM.k;
    const int32_t nki = oldT.ki, njk = oldT.jk, mki = oldM.ki, mjk = oldM.jk;
    for (int32_t outer : {nki, njk, mki, mjk})
        if (outer >= 0) PrefetchLine(&triangles[outer]);
    for (int32_t corner : {a, b, c, d})
        if (corner < pointCount) PrefetchLine(&incidentSets[corner]);
    const int32_t t3 = vexaTriangleCount;
    const int32_t t4 = vexaTriangleCount + 1;
    vexaTriangleCount += 2;

    triangles[t] = GridTriangle{a, p, c, t3, nki, m, false};
    triangles[m] = GridTriangle{b, c, p, njk, t4, t, false};
    triangles[t3] = GridTriangle{d, p, a, t4, mjk, t, false};
    triangles[t4] = GridTriangle{b, p, d, m, mki, t3, false};
    if (observer) TellEdgeSplit(t, m, t3, t4);

    RemoveIncident(a, m);
    AddIncident(a, t3);
    RemoveIncident(b, t);
    AddIncident(b, t4);
    AddIncident(c, m);
    RemoveIncident(d, m);
    AddIncident(d, t4);
    AddIncident(d, t3);
    AddIncident(p, t);
    AddIncident(p, m);
    AddIncident(p, t3);
    AddIncident(p, t4);
    for (int32_t outer : {nki, njk, mki, mjk})
        if (outer >= 0) PrefetchCorners(outer);

    // Every field to change is found before any is written: one triangle can
    // border both b-c and d-b, and its new link to m must not be mistaken for
    // its old one.
    int32_t* njkField = njk >= 0 ? NeighbourField(triangles[njk], t) : nullptr;
    int32_t* mjkField = mjk >= 0 ? NeighbourField(triangles[mjk], m) : nullptr;
    int32_t* mkiField = mki >= 0 ? NeighbourField(triangles[mki], m) : nullptr;
    if (njkField) *njkField = m;
    if (mjkField) *mjkField = t3;
    if (mkiField) *mkiField = t4;

    Legalize(t, nki);
    Legalize(m, njk);
    Legalize(t3, mjk);
    Legalize(t4, mki);
}

}  // namespace delmesh
