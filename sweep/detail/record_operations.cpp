#include <delmesh/sweep/detail/sweep_records.h>

#include <vector>

#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void LinkNeighbour(SweepTriangle& t, int32_t u, int32_t v, int32_t neighbour)
{
    if ((u == t.i && v == t.j) || (u == t.j && v == t.i))
        t.ij = neighbour;
    else if ((u == t.j && v == t.k) || (u == t.k && v == t.j))
        t.jk = neighbour;
    else
        t.ki = neighbour;
    UpdateBoundaryFlag(t);
}

void UpdateBoundaryFlag(SweepTriangle& t) { t.BTF = t.ij == -1 || t.jk == -1 || t.ki == -1; }

void SweepTriangulation::Tell(WorkEventKind kind, int32_t point, int32_t a, int32_t b) const
{
    WorkEvent event{kind};
    event.point = point;
    event.a = a;
    event.b = b;
    observer->OnWorkEvent(event);
}

void SweepTriangulation::TellMade(int32_t first, int32_t count) const
{
    // One triangle at a time but for the seed's fans.
    WorkTriangle one;
    std::vector<WorkTriangle> many;
    WorkTriangle* writes = &one;
    if (count > 1) {
        many.resize(static_cast<size_t>(count));
        writes = many.data();
    }
    for (int32_t t = 0; t < count; ++t) {
        const SweepTriangle& r = sweepTriangles[first + t];
        writes[t] = WorkTriangle{first + t, r.i, r.j, r.k};
    }
    WorkEvent event{WorkEventKind::TriangleMade};
    event.point = count > 0 ? sweepTriangles[first].i : -1;
    event.writes = writes;
    event.writeCount = count;
    observer->OnWorkEvent(event);
}

void SweepTriangulation::TellSplit(int32_t a, int32_t below, int32_t added) const
{
    const SweepTriangle &r = sweepTriangles[below], &s = sweepTriangles[added];
    const WorkTriangle writes[2] = {{below, r.i, r.j, r.k}, {added, s.i, s.j, s.k}};
    WorkEvent event{WorkEventKind::TriangleMade};
    event.point = a;
    event.writes = writes;
    event.writeCount = 2;
    observer->OnWorkEvent(event);
}

void SweepTriangulation::TellFlip(int32_t a, int32_t b, int32_t l, int32_t o, int32_t t, int32_t m) const
{
    const WorkTriangle writes[2] = {{a, t, l, m}, {b, t, m, o}};
    WorkEvent event{WorkEventKind::EdgeFlipped};
    event.a = l, event.b = o, event.c = t, event.d = m;
    event.writes = writes;
    event.writeCount = 2;
    observer->OnWorkEvent(event);
}

void SweepTriangulation::NewFront()
{
    front.reset(new BucketedFront(sweepPointCount, xMinOfRun, xMaxOfRun));
    front->observer = observer;
    if (observer) Tell(WorkEventKind::FrontCleared, -1);
}

}  // namespace delmesh
