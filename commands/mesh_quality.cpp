#include <delmesh/commands/mesh_quality.h>

#include <delmesh/commands/triangulate.h>

namespace delmesh {

CommandError MeasureMeshQuality(const PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                MeshStatistics& statistics)
{
    if (points.count == 0) return CommandError::NoPoints();
    if (algorithm == MeshAlgorithm::Sweep) {
        statistics = MeasureMesh(RunSweep(points).Mesh());
    } else {
        VexaOptions run;
        run.seed = seed;
        statistics = MeasureMesh(RunVexa(points, run).Mesh());
    }
    // The angles and ratios would be exact, but an area of 0 for triangles
    // that are none is no figure to report.
    if (statistics.areasBelowRange > 0)
        return CommandError::Failed(std::to_string(statistics.areasBelowRange) + " of the " +
                                    std::to_string(statistics.triangles) +
                                    " triangles have an area below the smallest double (2.2e-308): scale the "
                                    "points up to measure them");
    return {};
}

}  // namespace delmesh
