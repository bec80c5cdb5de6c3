#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// A basin is a deep valley of the front beside a new point: the front drops
// steeply from P and rises again to a rim. The valley between P's neighbour
// and the rim is convex from below, so it is filled with triangles cut off
// from its bottom upward, always keeping at least one node between the
// neighbour and the rim.

namespace {

// The drop from P to the node s, as a slope.
double DropSlope(double py, double sy, double dx) { return IsEqual(dx, 0) ? VERTICAL_SLOPE : (py - sy) / dx; }

}  // namespace

void SweepTriangulation::FillRightBasin(FrontNode* node)
{
    const SweepPoint& p = Point(node->vertex);
    FrontNode* c = RightOf(node);
    FrontNode* s = c ? RightOf(c) : nullptr;
    if (!s || !RightOf(s) || !(s->y < c->y)) return;
    if (!(DropSlope(p.y, s->y, s->x - p.x) > BASIN_SLOPE)) return;

    FrontNode *g = c, *rim = s, *n = RightOf(s);
    if (!IsLeftTurn(g->x, g->y, rim->x, rim->y, n->x, n->y)) return;
    do {
        g = rim, rim = n, n = RightOf(n);
    } while (n && IsLeftTurn(g->x, g->y, rim->x, rim->y, n->x, n->y));

    FrontNode* m = c;
    while (m->next != rim && m->next->y < m->y) m = m->next;
    if (observer) TellBasin(node->vertex, c->vertex, rim->vertex);
    FillValley(m->prev, m, m->next, c, rim);
}

void SweepTriangulation::FillLeftBasin(FrontNode* node)
{
    const SweepPoint& p = Point(node->vertex);
    FrontNode* c = LeftOf(node);
    FrontNode* s = c ? LeftOf(c) : nullptr;
    if (!s || !LeftOf(s) || !(s->y < c->y)) return;
    if (!(DropSlope(p.y, s->y, p.x - s->x) > BASIN_SLOPE)) return;

    FrontNode *g = c, *rim = s, *n = LeftOf(s);
    if (!IsRightTurn(g->x, g->y, rim->x, rim->y, n->x, n->y)) return;
    do {
        g = rim, rim = n, n = LeftOf(n);
        // A valley that reaches the left end of the front stays open.
        if (!n) return;
    } while (IsRightTurn(g->x, g->y, rim->x, rim->y, n->x, n->y));

    FrontNode* b = rim;
    while (b->next != c && b->next->y < b->y) b = b->next;
    FrontNode *u, *m;
    if (b != rim)
        m = b, u = b->prev;
    else
        u = rim, m = rim->next;
    if (observer) TellBasin(node->vertex, rim->vertex, c->vertex);
    FillValley(u, m, m->next, rim, c);
}

// Cuts off the valley between the nodes left and right, starting with the
// triangle u, m, v at its bottom and growing toward the higher side, until
// one node is left between left and right.
void SweepTriangulation::FillValley(FrontNode* u, FrontNode* m, FrontNode* v, FrontNode* left, FrontNode* right)
{
    if (IsEqual(u->y, m->y) || (u == left && v == right)) return;
    for (;;) {
        CutOffFrontNode(u, m, v);
        if (u == left) {
            if (v == right) return;
            m = v, v = v->next;
            if (v == right) return;
        } else if (v == right) {
            m = u, u = u->prev;
            if (u == left) return;
        } else if (u->prev->y > v->next->y) {
            m = u, u = u->prev;
        } else {
            m = v, v = v->next;
        }
    }
}

}  // namespace delmesh
