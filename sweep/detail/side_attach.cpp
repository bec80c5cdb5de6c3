#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Points beyond either end of the front widen the region sideways: they are
// joined to the end front edge when they see it, and to every lower-chain
// edge they see from outside, wrapping the chain from that end.
//
// The edge between P and the chain node the wrap has reached is on neither
// the front nor the chain until P is pushed onto the chain; it is tracked as
// the open edge, whose owner legalisation keeps up to date, so EdgeOwner
// needs no search. The triangles made here are legalised across every inner
// edge they have, so the result is Delaunay next to these points too.

int32_t SweepTriangulation::EdgeOwner(int32_t u, int32_t w) const
{
    if (IsOpenEdge(u, w)) return openEdgeOwner;
    for (int32_t t = triangleCount - 1; t >= 0; --t) {
        const SweepTriangle& r = sweepTriangles[t];
        if (!r.BTF) continue;
        bool hasU = r.i == u || r.j == u || r.k == u;
        bool hasW = r.i == w || r.j == w || r.k == w;
        if (hasU && hasW) return t;
    }
    return -1;
}

void SweepTriangulation::AttachBeyondRight(int32_t a)
{
    const SweepPoint& p = Point(a);
    FrontNode* r = front->StartAtRightEnd();
    FrontNode* s = front->StepLeft();
    if (!s || CoincidesWithFront(a, r)) return;

    bool joined = false;
    if (IsRightTurn(p.x, p.y, r->x, r->y, s->x, s->y)) {
        const int32_t t = triangleCount;
        const int32_t below = s->triangle;
        sweepTriangles[t] = SweepTriangle{a, r->vertex, s->vertex, -1, -1, below, true};
        LinkNeighbour(sweepTriangles[below], s->vertex, r->vertex, t);
        if (observer) TellMade(t);
        openEdgeU = r->vertex, openEdgeW = a, openEdgeOwner = t;
        front->RemoveLast();
        front->Insert(p.x, p.y, a, t);
        Legalise(below, t);
        triangleCount = t + 1;
        joined = true;
        FillLeft(s->next);
    } else {
        // Seeing no edge at all takes a region without width at this end;
        // a node here would name a triangle that is never made.
        const FrontNode* last = lowerChain.Last();
        const FrontNode* before = last->prev;
        if (!before || !IsRightTurn(p.x, p.y, before->x, before->y, last->x, last->y)) return;
        front->Insert(p.x, p.y, a, triangleCount);
    }

    WrapLowerChain(a, joined, true);
}

void SweepTriangulation::AttachBeyondLeft(int32_t a)
{
    const SweepPoint& p = Point(a);
    FrontNode* r = front->StartAtLeftEnd();
    FrontNode* s = front->StepRight();
    if (!s) return;
    bool removeFirst = true;
    // P continuing a vertical run at the left end goes on top of it, and the
    // run stays in the front. A run is a rising pair of exactly P's x that P
    // does not see from outside: x a few EPS apart makes a leaning edge, and
    // a P that sees it must be joined to it; walking on would reach a falling
    // edge of the front that P cannot see, and P would be lost.
    while (r->x == s->x && s->y > r->y && !IsLeftTurn(p.x, p.y, r->x, r->y, s->x, s->y)) {
        if (r->x != p.x) break;
        FrontNode* n = front->StepRight();
        removeFirst = false;
        if (!n) return;
        r = s;
        s = n;
    }
    if (CoincidesWithFront(a, front->head->next)) return;

    bool joined = false;
    if (IsLeftTurn(p.x, p.y, r->x, r->y, s->x, s->y)) {
        const int32_t t = triangleCount;
        const int32_t below = r->triangle;
        sweepTriangles[t] = SweepTriangle{a, s->vertex, r->vertex, -1, -1, below, true};
        LinkNeighbour(sweepTriangles[below], r->vertex, s->vertex, t);
        if (observer) TellMade(t);
        if (removeFirst) {
            openEdgeU = r->vertex, openEdgeW = a, openEdgeOwner = t;
            front->RemoveFirst();
        }
        // With r gone P must become the first node, left of s. InsertLeftmost
        // would put it on top of the nodes of s's x, above the edge P was
        // just joined to; Insert puts it before them.
        if (removeFirst && p.x == s->x)
            front->Insert(p.x, p.y, a, t);
        else
            front->InsertLeftmost(p.x, p.y, a, t);
        Legalise(below, t);
        triangleCount = t + 1;
        joined = true;
        FillRight(s->prev);
    } else {
        const FrontNode* first = lowerChain.First();
        const FrontNode* after = first->next;
        if (!removeFirst || !after || !IsLeftTurn(p.x, p.y, after->x, after->y, first->x, first->y)) return;
        front->InsertLeftmost(p.x, p.y, a, triangleCount);
    }
    if (removeFirst) WrapLowerChain(a, joined, false);
}

void SweepTriangulation::WrapLowerChain(int32_t a, bool joined, bool atRight)
{
    const SweepPoint& p = Point(a);
    // The wrap walks inward from the chain's end. Going the other way mirrors
    // the turn P sees an edge by and the corner order of the clockwise
    // triangle; the edge's owner stays with its left node.
    FrontNode* FrontNode::*inward = atRight ? &FrontNode::prev : &FrontNode::next;
    const int seen = atRight ? -1 : 1;
    FrontNode* end = atRight ? lowerChain.Last() : lowerChain.First();
    for (FrontNode* q = end->*inward; q && TurnSign(p.x, p.y, q->x, q->y, end->x, end->y) == seen; q = end->*inward) {
        const int32_t d = joined ? EdgeOwner(end->vertex, a) : -1;
        const int32_t t = triangleCount;
        const int32_t inside = (atRight ? q : end)->triangle;
        sweepTriangles[t] = atRight ? SweepTriangle{a, q->vertex, end->vertex, -1, d, inside, true}
                                    : SweepTriangle{a, end->vertex, q->vertex, d, -1, inside, true};
        openEdgeU = q->vertex, openEdgeW = a, openEdgeOwner = t;
        if (d != -1) LinkNeighbour(sweepTriangles[d], end->vertex, a, t);
        LinkNeighbour(sweepTriangles[inside], end->vertex, q->vertex, t);
        if (observer) TellMade(t);
        Legalise(inside, t);
        UpdateBoundaryFlag(sweepTriangles[inside]);
        Legalise(d, t);
        triangleCount = t + 1;
        joined = true;
        if (atRight)
            ChainPopBack();
        else
            ChainPopFront();
        end = q;
    }
    const int32_t owner = joined ? EdgeOwner(end->vertex, a) : -1;
    if (atRight)
        ChainPushBack(a, owner);
    else
        ChainPushFront(a, owner);
    openEdgeU = openEdgeW = openEdgeOwner = -1;
}

}  // namespace delmesh
