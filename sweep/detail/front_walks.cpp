#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Walks from a new front node P that cut off neighbours lying in an acute
// notch beside it (below P and below their other neighbour), one triangle per
// removed node, so that later points do not have to fill deep notches with
// long thin triangles.

template <bool toRight> void SweepTriangulation::FillBeside(FrontNode* node)
{
    const SweepPoint& p = Point(node->vertex);
    auto step = [this](const FrontNode* n) { return toRight ? RightOf(n) : LeftOf(n); };
    FrontNode* c = step(node);
    if (!c) return;
    for (FrontNode* far = step(c); far; far = step(c)) {
        if (!(c->y < p.y && c->y < far->y && VertexDot(p.x, p.y, c->x, c->y, far->x, far->y) > 0)) return;
        // The triangle is P and then c and far from right to left, which is
        // clockwise; each front edge is owned through its left node.
        FrontNode* hi = toRight ? far : c;
        FrontNode* lo = toRight ? c : far;
        // Only a vertical run of nodes makes the new triangle flat.
        if (ExactOrientationSign(p.x, p.y, hi->x, hi->y, lo->x, lo->y) >= 0) return;
        const int32_t t = triangleCount;
        const int32_t besideP = (toRight ? node : c)->triangle;
        const int32_t beyondC = lo->triangle;
        // The edge P-c is ki walking right, ij walking left; P-far is open.
        const int32_t ij = toRight ? -1 : besideP, ki = toRight ? besideP : -1;
        sweepTriangles[t] = SweepTriangle{node->vertex, hi->vertex, lo->vertex, ij, ki, beyondC, true};
        LinkNeighbour(sweepTriangles[besideP], c->vertex, node->vertex, t);
        LinkNeighbour(sweepTriangles[beyondC], c->vertex, far->vertex, t);
        if (observer) TellMade(t);
        front->Remove(c, t);
        Legalise(t, beyondC);
        // Without a flip t is now (hi, lo, P), so the triangle that lay below
        // the front edge P-c is across jk walking right, across ki walking
        // left.
        Legalise(t, toRight ? sweepTriangles[t].jk : sweepTriangles[t].ki);
        triangleCount = t + 1;
        c = far;
    }
}

void SweepTriangulation::FillRight(FrontNode* node) { FillBeside<true>(node); }

void SweepTriangulation::FillLeft(FrontNode* node) { FillBeside<false>(node); }

int32_t SweepTriangulation::MakeFrontTriangle(FrontNode* u, FrontNode* m, FrontNode* v)
{
    const int32_t t = triangleCount;
    sweepTriangles[t] = SweepTriangle{u->vertex, v->vertex, m->vertex, -1, u->triangle, m->triangle, true};
    LinkNeighbour(sweepTriangles[m->triangle], v->vertex, m->vertex, t);
    LinkNeighbour(sweepTriangles[u->triangle], m->vertex, u->vertex, t);
    if (observer) TellMade(t);
    return t;
}

void SweepTriangulation::CutOffFrontNode(FrontNode* u, FrontNode* m, FrontNode* v)
{
    const int32_t oldU = u->triangle, oldM = m->triangle;
    const int32_t t = MakeFrontTriangle(u, m, v);
    front->Remove(m, t);
    Legalise(t, oldU);
    Legalise(t, oldM);
    triangleCount = t + 1;
}

}  // namespace delmesh
