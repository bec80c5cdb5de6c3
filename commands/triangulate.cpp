#include "commands/triangulate.h"

#include "geometry/random15.h"
#include "results/my_cpu_time.h"

MeshView RunSweep(SweepTriangulation& sweep, const PointSet& points, PhaseTimes* times)
{
    MyCPUTime first, second;
    try {
        first.Start();
        int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs.data(), points.ys.data());
        first.Stop();
        second.Start();
        sweep.TriangulateSweep(firstPending);
        second.Stop();
    } catch (const WorkCancelled&) {
        // Half a run is of no use to anybody; its memory goes at once.
        sweep.ReleaseSweep();
        throw;
    }
    if (times) *times = {first.GetSeconds(), second.GetSeconds()};
    MeshView mesh = sweep.Mesh();
    if (!points.zs.empty()) mesh.heights = points.zs.data();
    return mesh;
}

namespace {

void RunVexaSteps(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaResult& result)
{
    MyCPUTime first, second;
    first.Start();
    BeginWorkPhase(vexa.progress, WorkPhase::Shuffling, points.count);
    if (seed) {
        Random15& random = SharedRandom();
        random.Seed(*seed);
        result.inputIndex = VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data(), random);
    } else {
        result.inputIndex = VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data());
    }
    // The shuffle moves x and y only; each height is fetched from its input
    // place, not shuffled alongside, so the shuffle draws what it always drew.
    result.inputHeights.clear();
    if (!points.zs.empty()) {
        result.inputHeights.swap(points.zs);
        points.zs.resize(result.inputHeights.size());
        for (int32_t p = 0; p < points.count; ++p) points.zs[p] = result.inputHeights[result.inputIndex[p]];
    }
    BeginWorkPhase(vexa.progress, WorkPhase::Building, points.count);
    vexa.BuildVexa(points.count, points.xs.data(), points.ys.data(), points.minX, points.minY, points.maxX,
                   points.maxY);
    first.Stop();
    second.Start();
    vexa.TriangulateVexa();
    second.Stop();
    result.times = {first.GetSeconds(), second.GetSeconds()};
}

}  // namespace

void RunVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaResult& result)
{
    try {
        RunVexaSteps(vexa, points, seed, result);
    } catch (const WorkCancelled&) {
        vexa.ReleaseVexa();
        throw;
    }
    result.mesh = vexa.Mesh(result.inputIndex.data());
    if (!result.inputHeights.empty()) result.mesh.heights = result.inputHeights.data();
}
