#include <delmesh/vexa/vexa.h>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/points/random15.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// Defaulted here because the header only forward-declares VexaTriangulation, and unique_ptr needs
// the complete type to destroy it.
VexaResult::VexaResult() = default;
VexaResult::~VexaResult() = default;
VexaResult::VexaResult(VexaResult&&) noexcept = default;
VexaResult& VexaResult::operator=(VexaResult&&) noexcept = default;

MeshView VexaResult::Mesh() const
{
    if (!run) return {};
    MeshView mesh = run->Mesh(inputIndex.data());
    mesh.heights = heights;
    return mesh;
}

namespace {

// Adds a run's search counters to the caller's totals however the run ends.
class TotalsKeeper {
public:
    TotalsKeeper(VexaTriangulation& vexa, VexaCounterTotals* totals) : vexa(vexa), totals(totals)
    {
        if (totals) vexa.StartCountersFrom(*totals);
    }
    ~TotalsKeeper()
    {
        if (totals) *totals = vexa.CounterTotals();
    }
    TotalsKeeper(const TotalsKeeper&) = delete;
    TotalsKeeper& operator=(const TotalsKeeper&) = delete;

private:
    VexaTriangulation& vexa;
    VexaCounterTotals* totals;
};

}  // namespace

VexaResult TriangulateVexa(const PointArrays& points, const VexaOptions& options)
{
    const int32_t count = points.count;
    const PointBox box = options.box ? *options.box : LoadedBox(points.xs, points.ys, count);
    VexaResult result;
    // The shuffle works on the result's own copies, which hold one element
    // past the last point, as a point set does.
    result.xs.assign(points.xs, points.xs + count);
    result.ys.assign(points.ys, points.ys + count);
    result.xs.push_back(0.0);
    result.ys.push_back(0.0);
    result.run = std::make_unique<VexaTriangulation>();
    VexaTriangulation& vexa = *result.run;
    vexa.progress = options.progress;
    vexa.observer = options.observer;
    const TotalsKeeper keeper(vexa, options.totals);

    // A generator of the run's own, so that runs on other threads draw
    // nothing from it.
    Random15 random;
    random.Seed(options.seed ? *options.seed : ClockSeed());
    PhaseStopwatch first, second;
    first.Start();
    BeginWorkPhase(vexa.progress, WorkPhase::Shuffling, count);
    result.inputIndex = VexaTriangulation::ShufflePoints(count, result.xs.data(), result.ys.data(), random);
    if (vexa.observer)
        vexa.observer->OnPointsShuffled(
            PointsShuffled{{result.inputIndex.data(), static_cast<int32_t>(result.inputIndex.size())}});
    BeginWorkPhase(vexa.progress, WorkPhase::Building, count);
    vexa.BuildVexa(count, result.xs.data(), result.ys.data(), box.minX, box.minY, box.maxX, box.maxY);
    first.Stop();
    second.Start();
    vexa.TriangulateVexa();
    second.Stop();
    result.times = {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
    result.heights = points.zs;
    return result;
}

}  // namespace delmesh
