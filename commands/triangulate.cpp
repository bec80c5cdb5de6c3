#include <delmesh/commands/triangulate.h>

#include <delmesh/sweep/detail/run_sweep.h>
#include <delmesh/vexa/detail/run_vexa.h>

namespace delmesh {

PointArrays ArraysOf(const PointSet& points)
{
    return {points.xs.data(), points.ys.data(), points.zs.empty() ? nullptr : points.zs.data(), points.count};
}

MeshView RunSweep(SweepTriangulation& sweep, const PointSet& points, PhaseTimes* times)
{
    return RunSweepSteps(sweep, ArraysOf(points), times);
}

void RunVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaRun& run)
{
    run.inputIndex = RunVexaSteps(vexa, points.count, points.xs.data(), points.ys.data(),
                                  {points.minX, points.minY, points.maxX, points.maxY}, seed, run.times);
    // The shuffle moves x and y only; each height is fetched from its input
    // place, not shuffled alongside, so the shuffle draws what it always drew.
    run.inputHeights.clear();
    if (!points.zs.empty()) {
        run.inputHeights.swap(points.zs);
        points.zs.resize(run.inputHeights.size());
        for (int32_t p = 0; p < points.count; ++p) points.zs[p] = run.inputHeights[run.inputIndex[p]];
    }
    run.mesh = vexa.Mesh(run.inputIndex.data());
    if (!run.inputHeights.empty()) run.mesh.heights = run.inputHeights.data();
}

}  // namespace delmesh
