#include <delmesh/mesh/triangle_record.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

namespace {

int SharesFirstEdge(const GridTriangle& t, const GridTriangle& n) { return n.i == t.j && n.j == t.i ? 1 : 0; }

// t after `turns` rotations (0, 1 or 2), made at once rather than a step at
// a time: the pair is aligned for every point inserted and every flip.
GridTriangle Turned(const GridTriangle& t, int turns)
{
    if (turns == 1) return GridTriangle{t.k, t.i, t.j, t.ki, t.jk, t.ij, t.BTF};
    if (turns == 2) return GridTriangle{t.j, t.k, t.i, t.jk, t.ij, t.ki, t.BTF};
    return t;
}

}  // namespace

int VexaTriangulation::AlignPair(int32_t t, int32_t n)
{
    GridTriangle& first = triangles[t];
    GridTriangle& second = triangles[n];
    // Bring the vertex that n lacks to k: rotations put j, then i there. When
    // n has all three corners there is no edge to align, and three rotations
    // would have given the record back unchanged.
    int turns = 0;
    if (HasVertex(second, first.k)) turns = HasVertex(second, first.j) ? (HasVertex(second, first.i) ? -1 : 2) : 1;
    if (turns < 0) return 0;
    first = Turned(first, turns);
    // n turned until its first edge runs along t's the other way; when no
    // turn does, n is left turned twice, as the steps always left it.
    for (int k = 0; k < 3; ++k) {
        const GridTriangle candidate = Turned(second, k);
        if (SharesFirstEdge(first, candidate) || k == 2) {
            second = candidate;
            return SharesFirstEdge(first, candidate);
        }
    }
    return 0;
}

}  // namespace delmesh
