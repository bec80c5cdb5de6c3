#include <delmesh/sweep/sweep.h>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/sweep/detail/run_sweep.h>

namespace delmesh {

MeshView RunSweepSteps(SweepTriangulation& sweep, const PointArrays& points, PhaseTimes* times)
{
    PhaseStopwatch first, second;
    try {
        first.Start();
        int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs, points.ys);
        first.Stop();
        second.Start();
        sweep.TriangulateSweep(firstPending);
        second.Stop();
    } catch (const WorkCancelled&) {
        // Half a run is of no use to anybody; its memory goes at once.
        sweep.ReleaseSweep();
        throw;
    }
    if (times) *times = {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
    MeshView mesh = sweep.Mesh();
    mesh.heights = points.zs;
    return mesh;
}

SweepResult::SweepResult() = default;
SweepResult::~SweepResult() = default;
SweepResult::SweepResult(SweepResult&&) noexcept = default;
SweepResult& SweepResult::operator=(SweepResult&&) noexcept = default;

MeshView SweepResult::Mesh() const
{
    if (!steps) return {};
    MeshView mesh = steps->Mesh();
    mesh.heights = heights;
    return mesh;
}

SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options)
{
    SweepResult result;
    result.steps = std::make_unique<SweepTriangulation>();
    result.steps->progress = options.progress;
    result.steps->observer = options.observer;
    RunSweepSteps(*result.steps, points, &result.times);
    result.heights = points.zs;
    return result;
}

}  // namespace delmesh
