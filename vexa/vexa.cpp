#include <delmesh/vexa/vexa.h>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/points/point_set.h>
#include <delmesh/points/random15.h>
#include <delmesh/vexa/detail/run_vexa.h>

namespace delmesh {

namespace {

void RunTimed(VexaTriangulation& vexa, int32_t count, double* xs, double* ys, const VexaBox& box,
              std::optional<uint32_t> seed, PhaseTimes& times, std::vector<int32_t>& inputIndex)
{
    PhaseStopwatch first, second;
    first.Start();
    BeginWorkPhase(vexa.progress, WorkPhase::Shuffling, count);
    if (seed) {
        Random15& random = SharedRandom();
        random.Seed(*seed);
        inputIndex = VexaTriangulation::ShufflePoints(count, xs, ys, random);
    } else {
        inputIndex = VexaTriangulation::ShufflePoints(count, xs, ys);
    }
    if (vexa.observer) {
        WorkEvent event{WorkEventKind::PointsShuffled};
        event.list = inputIndex.data();
        event.listCount = static_cast<int32_t>(inputIndex.size());
        vexa.observer->OnWorkEvent(event);
    }
    BeginWorkPhase(vexa.progress, WorkPhase::Building, count);
    vexa.BuildVexa(count, xs, ys, box.minX, box.minY, box.maxX, box.maxY);
    first.Stop();
    second.Start();
    vexa.TriangulateVexa();
    second.Stop();
    times = {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
}

}  // namespace

std::vector<int32_t> RunVexaSteps(VexaTriangulation& vexa, int32_t count, double* xs, double* ys, const VexaBox& box,
                                  std::optional<uint32_t> seed, PhaseTimes& times)
{
    std::vector<int32_t> inputIndex;
    try {
        RunTimed(vexa, count, xs, ys, box, seed, times, inputIndex);
    } catch (const WorkCancelled&) {
        vexa.ReleaseVexa();
        throw;
    }
    return inputIndex;
}

VexaResult::VexaResult() = default;
VexaResult::~VexaResult() = default;
VexaResult::VexaResult(VexaResult&&) noexcept = default;
VexaResult& VexaResult::operator=(VexaResult&&) noexcept = default;

MeshView VexaResult::Mesh() const
{
    if (!steps) return {};
    MeshView mesh = steps->Mesh(inputIndex.data());
    mesh.heights = heights;
    return mesh;
}

VexaResult TriangulateVexa(const PointArrays& points, std::optional<uint32_t> seed, const VexaOptions& options)
{
    // The grid spans the box a load gives, so that the same points give the
    // same mesh here as from a file; the shuffle works on copies.
    PointSet own;
    own.count = points.count;
    own.xs.assign(points.xs, points.xs + points.count);
    own.ys.assign(points.ys, points.ys + points.count);
    // A point set holds one element past the last point.
    own.xs.push_back(0.0);
    own.ys.push_back(0.0);
    BoxAsLoaded(own);
    VexaResult result;
    result.steps = std::make_unique<VexaTriangulation>();
    result.steps->progress = options.progress;
    result.steps->observer = options.observer;
    result.inputIndex = RunVexaSteps(*result.steps, own.count, own.xs.data(), own.ys.data(),
                                     {own.minX, own.minY, own.maxX, own.maxY}, seed, result.times);
    result.heights = points.zs;
    return result;
}

}  // namespace delmesh
