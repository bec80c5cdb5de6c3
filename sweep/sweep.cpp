/*
 * Runs one triangulation and wraps it in a movable result that owns the whole run.
 * TriangulateSweep sorts and seeds, hands the first pending position on to the sweep, and times
 * both phases; the accessors then read the kept run and return empty values when there is none.
 */
#include <delmesh/sweep/sweep.h>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>
#include <delmesh/sweep/front/front_dumps.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

// Defined here because the unique_ptr can delete a SweepTriangulation only where that type is
// complete; the header merely declares it.
SweepResult::SweepResult() = default;
SweepResult::~SweepResult() = default;
SweepResult::SweepResult(SweepResult&&) noexcept = default;
SweepResult& SweepResult::operator=(SweepResult&&) noexcept = default;

MeshView SweepResult::Mesh() const
{
    if (!run) return {};
    MeshView mesh = run->Mesh();
    // The run is given only xs and ys, so the caller's heights join the mesh here, as a borrowed
    // pointer.
    mesh.heights = heights;
    return mesh;
}

std::vector<SweepDumpFile> SweepResult::FrontDumps() const
{
    if (!run || !run->Front()) return {};
    return {{BUCKET_DUMP_FILE, BucketEntriesText(*run->Front())},
            {FRONT_DUMP_FILE, FrontText(*run->Front())},
            {LOWER_CHAIN_DUMP_FILE, LowerChainText(run->Chain())}};
}

const std::string& SweepResult::InvariantFailure() const
{
    static const std::string none;
    return run ? run->invariantFailure : none;
}

SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options)
{
    SweepResult result;
    result.run = std::make_unique<SweepTriangulation>();
    SweepTriangulation& sweep = *result.run;
    sweep.progress = options.progress;
    sweep.observer = options.observer;
    sweep.checkInvariants = options.checkInvariants;
    PhaseStopwatch first, second;
    first.Start();
    int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs, points.ys);
    first.Stop();
    second.Start();
    sweep.TriangulateSweep(firstPending);
    second.Stop();
    result.times = {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
    result.heights = points.zs;
    return result;
}

}  // namespace delmesh
