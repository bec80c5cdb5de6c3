#include <delmesh/commands/mesh_quality.h>

#include <delmesh/commands/triangulate.h>

namespace delmesh {

CommandError MeasureMeshQuality(PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                MeshStatistics& statistics)
{
    if (points.count == 0) return CommandError::NoPoints();
    if (algorithm == MeshAlgorithm::Sweep) {
        SweepTriangulation sweep;
        statistics = MeasureMesh(RunSweep(sweep, points));
        sweep.ReleaseSweep();
        return {};
    }
    VexaTriangulation vexa;
    VexaRun result;
    RunVexa(vexa, points, seed, result);
    statistics = MeasureMesh(result.mesh);
    vexa.ReleaseVexa();
    return {};
}

}  // namespace delmesh
