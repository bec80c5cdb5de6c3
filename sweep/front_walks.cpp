#include "geometry/exact_orientation.h"
#include "sweep/sweep_triangulation.h"

// Walks from a new front node P that cut off neighbours lying in an acute
// notch beside it (below P and below their other neighbour), one triangle per
// removed node, so that later points do not have to fill deep notches with
// long thin triangles.

void SweepTriangulation::FillRight(FrontNode* node)
{
    const SweepPoint& p = Point(node->vertex);
    FrontNode* c = RightOf(node);
    if (!c) return;
    for (FrontNode* m = RightOf(c); m; m = RightOf(c)) {
        if (!(c->y < p.y && c->y < m->y && VertexDot(p.x, p.y, c->x, c->y, m->x, m->y) > 0)) return;
        // Only a vertical run of nodes makes the new triangle flat.
        if (ExactOrientationSign(p.x, p.y, m->x, m->y, c->x, c->y) >= 0) return;
        const int32_t t = triangleCount;
        const int32_t oldC = c->triangle;
        sweepTriangles[t] = SweepTriangle{node->vertex, m->vertex, c->vertex, -1, node->triangle, oldC, true};
        LinkNeighbour(sweepTriangles[node->triangle], c->vertex, node->vertex, t);
        LinkNeighbour(sweepTriangles[oldC], c->vertex, m->vertex, t);
        front->Remove(c, t);
        Legalise(t, oldC);
        // Without a flip t is now (m, c, P), so jk is the triangle that lay
        // below the front edge P-c.
        Legalise(t, sweepTriangles[t].jk);
        triangleCount = t + 1;
        c = m;
    }
}

void SweepTriangulation::FillLeft(FrontNode* node)
{
    const SweepPoint& p = Point(node->vertex);
    FrontNode* c = LeftOf(node);
    if (!c) return;
    for (FrontNode* o = LeftOf(c); o; o = LeftOf(c)) {
        if (!(c->y < p.y && c->y < o->y && VertexDot(p.x, p.y, c->x, c->y, o->x, o->y) > 0)) return;
        if (ExactOrientationSign(p.x, p.y, c->x, c->y, o->x, o->y) >= 0) return;
        const int32_t t = triangleCount;
        const int32_t oldO = o->triangle;
        sweepTriangles[t] = SweepTriangle{node->vertex, c->vertex, o->vertex, c->triangle, -1, oldO, true};
        LinkNeighbour(sweepTriangles[oldO], o->vertex, c->vertex, t);
        LinkNeighbour(sweepTriangles[c->triangle], c->vertex, node->vertex, t);
        front->Remove(c, t);
        Legalise(t, oldO);
        // Without a flip t is now (c, o, P), so ki is the triangle that lay
        // below the front edge c-P.
        Legalise(t, sweepTriangles[t].ki);
        triangleCount = t + 1;
        c = o;
    }
}

int32_t SweepTriangulation::MakeFrontTriangle(FrontNode* u, FrontNode* m, FrontNode* v)
{
    const int32_t t = triangleCount;
    sweepTriangles[t] = SweepTriangle{u->vertex, v->vertex, m->vertex, -1, u->triangle, m->triangle, true};
    LinkNeighbour(sweepTriangles[m->triangle], v->vertex, m->vertex, t);
    LinkNeighbour(sweepTriangles[u->triangle], m->vertex, u->vertex, t);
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
