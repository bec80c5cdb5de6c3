#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/sweep/detail/facing_corners.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Cascades of flips can be as long as the input is large, so the pending
// checks live on an explicit stack instead of the call stack. They are pushed
// in reverse so that they run in the same order as nested calls would; that
// order decides which diagonal cocircular points end up with and how many
// flips are counted.
void SweepTriangulation::Legalise(TriangleIndex a, TriangleIndex b)
{
    legaliseStack.clear();
    int32_t first = a, second = b;
    for (;;) {
        int32_t outer[4];  // bJK, bKI, aKI, aJK
        if (FlipIfIllegal(first, second, outer)) {
            legaliseStack.emplace_back(second, outer[3]);
            legaliseStack.emplace_back(first, outer[2]);
            legaliseStack.emplace_back(second, outer[1]);
            // (first, outer[0]) would be pushed last and popped at once. Most
            // checks flip nothing and so never touch the stack at all.
            second = outer[0];
            continue;
        }
        if (legaliseStack.empty()) return;
        first = legaliseStack.back().first;
        second = legaliseStack.back().second;
        legaliseStack.pop_back();
    }
}

bool SweepTriangulation::FlipIfIllegal(int32_t a, int32_t b, int32_t outer[4])
{
    if (a == -1 || b == -1 || a == b) return false;
    SweepTriangle& ta = sweepTriangles[a];
    SweepTriangle& tb = sweepTriangles[b];
    // The corners are read where they lie; a flip rewrites both records,
    // and without one they are left turned as the rotating test left them
    // (callers find the shared edge at A's i-j, and the output keeps its
    // corner order).
    const FacingTurns turns = FindFacingTurns(ta, tb);
    const SweepTriangle turnedA = Turned(ta, turns.a), turnedB = Turned(tb, turns.b);
    auto leaveTurned = [&] {
        ta = turnedA;
        tb = turnedB;
        return false;
    };
    if (!turns.facing) return leaveTurned();
    const int32_t l = turnedA.i, o = turnedA.j, t = turnedA.k, m = turnedB.k;
    const SweepPoint &pl = Point(l), &po = Point(o), &pt = Point(t), &pm = Point(m);
    // Flip only when m lies strictly inside the circle by the exact sign:
    // cocircular quadruples keep their edge, so two diagonals never flip back
    // and forth, and a nearly cocircular one is judged by its true sign rather
    // than against an absolute threshold, which left non-Delaunay edges in
    // small or finely spaced sets. NaN never flips.
    if (ExactInCircleSign(pl.x, pl.y, po.x, po.y, pt.x, pt.y, pm.x, pm.y) >= 0) return leaveTurned();
    // Rounding can put m inside the circle when l, o, t, m do not form a
    // convex quadrilateral; the flip would turn a triangle over and can
    // start a cascade that never ends.
    if (ExactOrientationSign(pt.x, pt.y, pl.x, pl.y, pm.x, pm.y) >= 0 ||
        ExactOrientationSign(pt.x, pt.y, pm.x, pm.y, po.x, po.y) >= 0)
        return leaveTurned();

    ++swapCount;
    const int32_t aKI = turnedA.ki, aJK = turnedA.jk, bJK = turnedB.jk, bKI = turnedB.ki;
    ta = SweepTriangle{t, l, m, aKI, b, bJK, false};
    tb = SweepTriangle{t, m, o, a, aJK, bKI, false};
    if (observer) TellFlip(a, b, l, o, t, m);
    if (bJK != -1) ReplaceNeighbour(sweepTriangles[bJK], b, a);
    if (aJK != -1) ReplaceNeighbour(sweepTriangles[aJK], a, b);
    UpdateBoundaryFlag(ta);
    UpdateBoundaryFlag(tb);
    // The outer edges l-m and o-t changed owner; on the boundary the node
    // that carries them must name the new one.
    if (ta.BTF) RefreshBoundaryEdges(a);
    if (tb.BTF) RefreshBoundaryEdges(b);

    outer[0] = bJK;
    outer[1] = bKI;
    outer[2] = aKI;
    outer[3] = aJK;
    return true;
}

void SweepTriangulation::RefreshBoundaryEdges(int32_t x)
{
    const SweepTriangle& t = sweepTriangles[x];
    auto refresh = [&](int32_t u, int32_t v) {
        if (IsOpenEdge(u, v)) {
            openEdgeOwner = x;
            return;
        }
        if (!front->SetEdgeTriangle(Point(u).x, u, v, x)) SetChainEdgeTriangle(u, v, x);
    };
    const int32_t i = t.i, j = t.j, k = t.k;
    if (t.ij == -1) refresh(i, j);
    if (t.jk == -1) refresh(j, k);
    if (t.ki == -1) refresh(k, i);
}

}  // namespace delmesh
