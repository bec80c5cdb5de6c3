#include <delmesh/commands/stress_passes.h>

#include <delmesh/check/mesh_check.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/points/random15.h>
#include <delmesh/commands/stress_run.h>

namespace delmesh {

std::string CheckStressPass(const MeshView& mesh)
{
    CheckReport report = CheckMesh(mesh);
    return report.ok ? std::string() : report.failure;
}

StressOutcome RunStressPasses(PointSet& points, uint32_t seed, std::optional<int64_t> passes, const StressCheck& check,
                              WorkProgress* progress)
{
    Random15 random;
    random.Seed(seed);
    PrepareStressPoints(points);
    StressOutcome outcome;
    if (progress) {
        progress->total.store(passes ? *passes : 0, std::memory_order_relaxed);
        progress->phase.store(WorkPhase::StressPasses, std::memory_order_relaxed);
    }
    for (int64_t pass = 0; !passes || pass < *passes; ++pass) {
        // Every pass: one takes a fraction of a millisecond, and the count
        // is what the user watches.
        if (progress) {
            progress->done.store(pass, std::memory_order_relaxed);
            if (progress->cancelRequested.load(std::memory_order_relaxed)) {
                // The record is there for a pass that failed; a run the user
                // ended has none.
                RemoveStressRecord();
                outcome.stopped = true;
                return outcome;
            }
        }
        std::string error;
        // A pass that cannot be recorded would leave nothing to study if it
        // failed, which is the whole point of the run.
        if (!RecordStressPass(pass, points, random, &error)) {
            outcome.error = CommandError::Failed(error);
            return outcome;
        }
        const SweepResult result = RunSweep(points);
        std::string failure = check ? check(result.Mesh()) : std::string();
        if (!failure.empty()) {
            outcome.error = CommandError::Failed("Pass " + std::to_string(pass) + " failed: " + failure +
                                                 " (points in " + STRESS_POINTS_FILE + ")");
            return outcome;
        }
        outcome.passesDone = pass + 1;
    }
    return outcome;
}

}  // namespace delmesh
