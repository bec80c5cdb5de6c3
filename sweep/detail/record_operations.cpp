/*
 * Keeps a triangle's neighbour links and its BTF flag in agreement, and starts the front over the
 * run's x range.
 */
#include <delmesh/sweep/detail/sweep_records.h>

#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void LinkNeighbour(SweepTriangle& t, int32_t u, int32_t v, int32_t neighbour)
{
    // Either direction of the edge matches; any other pair falls through to ki, so u and v must be
    // corners of t.
    if ((u == t.i && v == t.j) || (u == t.j && v == t.i))
        t.ij = neighbour;
    else if ((u == t.j && v == t.k) || (u == t.k && v == t.j))
        t.jk = neighbour;
    else
        t.ki = neighbour;
    UpdateBoundaryFlag(t);
}

void UpdateBoundaryFlag(SweepTriangle& t) { t.BTF = t.ij == -1 || t.jk == -1 || t.ki == -1; }

void SweepTriangulation::NewFront()
{
    front.reset(new BucketedFront(sweepPointCount, xMinOfRun, xMaxOfRun));
    front->observer = observer;
    if (observer) TellFrontCleared();
}

}  // namespace delmesh
