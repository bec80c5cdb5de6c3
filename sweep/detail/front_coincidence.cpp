#include "geometry/tolerance.h"
#include "sweep/detail/sweep_triangulation.h"

// Both the insertion into the front and the attachments beyond its ends
// pass over a point that is a copy of one already on the front; the test
// lives apart from both so that they need not call into each other.

bool SweepTriangulation::CoincidesWithFront(int32_t a, const FrontNode* near) const
{
    const SweepPoint& p = Point(a);
    auto same = [&](const FrontNode* n) { return IsSamePoint(p.x, p.y, n->x, n->y) == 1; };
    if (same(near)) return true;
    for (const FrontNode* n = near->prev; n->vertex != -1 && IsEqual(n->x, p.x); n = n->prev)
        if (same(n)) return true;
    for (const FrontNode* n = near->next; n->vertex != -1 && IsEqual(n->x, p.x); n = n->next)
        if (same(n)) return true;
    return false;
}
