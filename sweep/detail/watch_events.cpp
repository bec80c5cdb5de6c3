/*
 * Hands the steps of the sweep to the attached observer as events. Each function dereferences
 * observer untested, so the caller checks it first. TellMade and TellSplit read the corners back
 * from sweepTriangles, so those slots must be written before the call, while TellFlip builds both
 * triangles from the vertices it is given.
 */
#include <vector>

#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void SweepTriangulation::TellSeed(int32_t pointsTaken) const { observer->OnSeedMade(SeedMade{pointsTaken}); }

void SweepTriangulation::TellTaken(int32_t a) const { observer->OnPointTaken(PointTaken{a}); }

void SweepTriangulation::TellCopy(int32_t a) const { observer->OnCopyMerged(CopyMerged{a, -1}); }

void SweepTriangulation::TellBasin(int32_t a, int32_t leftEnd, int32_t rightEnd) const
{
    observer->OnBasinFilled(BasinFilled{a, leftEnd, rightEnd});
}

void SweepTriangulation::TellChain(int32_t v, ChainChange change) const
{
    observer->OnChainChanged(ChainChanged{v, change});
}

void SweepTriangulation::TellFrontCleared() const { observer->OnFrontCleared(FrontCleared{}); }

void SweepTriangulation::TellHullClosed() const { observer->OnHullClosed(HullClosed{}); }

void SweepTriangulation::TellMade(int32_t first, int32_t count) const
{
    // One triangle at a time but for the seed's fans.
    WorkTriangle one;
    std::vector<WorkTriangle> many;
    WorkTriangle* written = &one;
    // A single triangle stays in the local variable, so the common case leaves the vector empty.
    if (count > 1) {
        many.resize(static_cast<size_t>(count));
        written = many.data();
    }
    for (int32_t t = 0; t < count; ++t) {
        const SweepTriangle& r = sweepTriangles[first + t];
        written[t] = WorkTriangle{first + t, r.i, r.j, r.k};
    }
    observer->OnTriangleMade(TriangleMade{{written, count}});
}

void SweepTriangulation::TellSplit(int32_t below, int32_t added) const
{
    // SplitFlatEdge has by now rewritten the two slots as (L, P, h) and (P, R, h), and no flip has
    // touched them yet.
    const SweepTriangle &r = sweepTriangles[below], &s = sweepTriangles[added];
    const WorkTriangle written[2] = {{below, r.i, r.j, r.k}, {added, s.i, s.j, s.k}};
    observer->OnTriangleMade(TriangleMade{{written, 2}});
}

void SweepTriangulation::TellFlip(int32_t a, int32_t b, int32_t l, int32_t o, int32_t t, int32_t m) const
{
    // Both triangles hold t and m, the new shared edge; l goes to slot a and o to slot b.
    const WorkTriangle written[2] = {{a, t, l, m}, {b, t, m, o}};
    observer->OnEdgeFlipped(EdgeFlipped{l, o, t, m, {written, 2}});
}

}  // namespace delmesh
