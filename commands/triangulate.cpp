#include "commands/triangulate.h"

#include "geometry/random15.h"
#include "results/my_cpu_time.h"

MeshView RunSweep(SweepTriangulation& sweep, const PointSet& points, PhaseTimes* times)
{
    MyCPUTime first, second;
    first.Start();
    int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs.data(), points.ys.data());
    first.Stop();
    second.Start();
    sweep.TriangulateSweep(firstPending);
    second.Stop();
    if (times) *times = {first.GetSeconds(), second.GetSeconds()};
    return sweep.Mesh();
}

void RunVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaResult& result)
{
    MyCPUTime first, second;
    first.Start();
    if (seed) {
        Random15& random = SharedRandom();
        random.Seed(*seed);
        result.inputIndex = VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data(), random);
    } else {
        result.inputIndex = VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data());
    }
    vexa.BuildVexa(points.count, points.xs.data(), points.ys.data(), points.minX, points.minY, points.maxX,
                   points.maxY);
    first.Stop();
    second.Start();
    vexa.TriangulateVexa();
    second.Stop();
    result.times = {first.GetSeconds(), second.GetSeconds()};
    result.mesh = vexa.Mesh(result.inputIndex.data());
}
