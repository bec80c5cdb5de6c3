#include <delmesh/commands/mesh_quality.h>

#include <delmesh/commands/triangulate.h>

namespace delmesh {

CommandError MeasureMeshQuality(const PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                MeshStatistics& statistics)
{
    if (points.count == 0) return CommandError::NoPoints();
    if (algorithm == MeshAlgorithm::Sweep) {
        statistics = MeasureMesh(RunSweep(points).Mesh());
        return {};
    }
    VexaOptions run;
    run.seed = seed;
    statistics = MeasureMesh(RunVexa(points, run).Mesh());
    return {};
}

}  // namespace delmesh
