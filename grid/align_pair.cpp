#include "mesh/triangle_record.h"
#include "grid/vexa_triangulation.h"

namespace {

int SharesFirstEdge(const GridTriangle& t, const GridTriangle& n) { return n.i == t.j && n.j == t.i ? 1 : 0; }

}  // namespace

int VexaTriangulation::AlignPair(int32_t t, int32_t n)
{
    GridTriangle& first = triangles[t];
    GridTriangle& second = triangles[n];
    // Bring the vertex that n lacks to k. Three rotations without finding one
    // means both have the same corners; no edge to align then.
    int rotations = 0;
    while (HasVertex(second, first.k)) {
        if (++rotations > 3) return 0;
        RotateTriangle(first);
    }
    if (SharesFirstEdge(first, second)) return 1;
    RotateTriangle(second);
    if (SharesFirstEdge(first, second)) return 1;
    // Two rotations forward are the one rotation backward.
    RotateTriangle(second);
    return SharesFirstEdge(first, second);
}
