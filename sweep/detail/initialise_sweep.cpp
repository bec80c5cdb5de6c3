#include <utility>

#include <delmesh/points/point_set.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

int32_t SweepTriangulation::InitialiseSweep(int32_t count, const double* xs, const double* ys)
{
    // Whatever an earlier run left is freed here, so a forgotten release
    // costs nothing but the time.
    ReleaseSweep();
    swapCount = 0;
    triangleCount = 0;
    coincidenceSteps = 0;
    yOrder = 0;
    invariantFailure.clear();
    if (count < 2) {
        // One point makes no triangle but stays a vertex: the mesh files
        // promise that vertex v is input point v.
        sweepPointCount = count > 0 ? 1 : 0;
        if (count == 1) {
            sweepPoints = NewLargeArray<SweepPoint>(1);
            sweepPoints[0] = SweepPoint{0, xs[0], ys[0]};
        }
        return sweepPointCount;
    }

    BeginWorkPhase(progress, WorkPhase::Sorting, count);
    xMinOfRun = EMPTY_BOX_MIN;
    xMaxOfRun = EMPTY_BOX_MAX;
    for (int32_t t = 0; t < count; ++t) {
        if (xs[t] < xMinOfRun) xMinOfRun = xs[t];
        if (xs[t] > xMaxOfRun) xMaxOfRun = xs[t];
    }
    // Left uninitialised on purpose: records become valid as they are written.
    // Until then the sort works in the block: pages touched for the first
    // time cost as much as the sort itself, and these are touched anyway.
    sweepTriangles = NewLargeArray<SweepTriangle>(2 * static_cast<size_t>(count));
    if (!SortByYRanks(count, xs, ys, sweepTriangles.get())) {
        WarmTriangles(count);
        sweepPoints = NewLargeArray<SweepPoint>(count);
        for (int32_t t = 0; t < count; ++t) sweepPoints[t] = SweepPoint{t, xs[t], ys[t]};
        SortPointsByY(0, count - 1);
    }
    // Of the two lowest points on one level the one with the larger x leads.
    if (sweepPoints[0].y == sweepPoints[1].y && sweepPoints[1].x > sweepPoints[0].x)
        std::swap(sweepPoints[0], sweepPoints[1]);

    sweepPointCount = count;
    if (count == 2) return 2;

    int32_t firstPending = SeedTriangles();
    if (checkInvariants && invariantFailure.empty()) {
        std::string failure = CheckInvariants();
        if (!failure.empty()) invariantFailure = "after the seed: " + failure;
    }
    return firstPending;
}

void SweepTriangulation::WarmTriangles(int32_t count)
{
    if (!sweepTriangles) return;
    triangleWarmer.Start(sweepTriangles.get(), 2 * static_cast<size_t>(count) * sizeof(SweepTriangle));
    triangleWarmMark = 0;
}

void SweepTriangulation::ReleaseSweep()
{
    triangleWarmer.Finish();
    sweepPoints.reset();
    sweepTriangles.reset();
    front.reset();
    lowerChain.Clear();
    chainNodes.clear();
}

}  // namespace delmesh
