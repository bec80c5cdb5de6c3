#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Both the insertion into the front and the attachments beyond its ends
// pass over a point that is a copy of one already on the front; the test
// lives apart from both so that they need not call into each other.

bool SweepTriangulation::CoincidesWithFront(int32_t a, const FrontNode* near)
{
    const SweepPoint& p = Point(a);
    auto same = [&](const FrontNode* n) { return IsSamePoint(p.x, p.y, n->x, n->y) == 1; };
    auto inRun = [&](const FrontNode* n) { return n->vertex != -1 && IsEqual(n->x, p.x) == 1; };
    if (same(near)) return true;
    // The copy, if any, is a node of x within EPS of P's beside near. A
    // column of points of one x can keep all of them on the front, so the
    // walk along that run is taken in step with a walk over the points
    // swept before P whose y is within EPS of P's: every copy is among both,
    // and whichever walk ends first answers.
    const FrontNode* l = near->prev;
    const FrontNode* r = near->next;
    bool leftOpen = inRun(l), rightOpen = inRun(r);
    bool levelOpen = false;
    int32_t v = a - 1;
    // Once the front has its index the two walks start together.
    const int64_t askAt = front->walkBeforeIndex;
    for (int64_t step = front->VerticesIndexed() ? askAt : 0; leftOpen || rightOpen; ++step) {
        ++coincidenceSteps;
        if (leftOpen) {
            if (same(l)) return true;
            l = l->prev;
            leftOpen = inRun(l);
        }
        if (rightOpen) {
            if (same(r)) return true;
            r = r->next;
            rightOpen = inRun(r);
        }
        if (step == askAt && PointsInYOrder() && front->IndexVertices()) {
            levelOpen = true;
            if (!(v >= 0 && IsEqual(Point(v).y, p.y))) return false;
        }
        if (levelOpen) {
            const FrontNode* n = front->NodeOfVertex(v);
            if (n != nullptr && same(n) && IsBesideInRun(near, n, p.x)) return true;
            --v;
            if (!(v >= 0 && IsEqual(Point(v).y, p.y))) return false;
        }
    }
    return false;
}

bool SweepTriangulation::IsBesideInRun(const FrontNode* near, const FrontNode* n, double x) const
{
    // The front is sorted by x, so the nodes between near and n lie between
    // n's x and that of near's neighbour on n's side, and both are within
    // EPS of x: so is every node between, and the walk reaches n.
    if (n == near) return false;
    if (n->x < near->x) return n == near->prev || IsEqual(near->prev->x, x);
    if (n->x > near->x) return n == near->next || IsEqual(near->next->x, x);
    return true;
}

bool SweepTriangulation::PointsInYOrder()
{
    // Sorted points never go down; NaN, which the sort cannot place, would.
    if (yOrder == 0) {
        yOrder = 1;
        for (int32_t v = 1; v < sweepPointCount && yOrder == 1; ++v)
            if (!(sweepPoints[v - 1].y <= sweepPoints[v].y)) yOrder = -1;
    }
    return yOrder == 1;
}

}  // namespace delmesh
