/*
 * Triangulates a point set with the chosen algorithm and passes the mesh to one shared writer,
 * which fills in the caller's figures only once the file is written. An empty set is refused
 * before any run.
 */
#include <delmesh/commands/mesh_to_file.h>

#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/mesh/merged_copies.h>

namespace delmesh {

namespace {

CommandError Write(const MeshView& mesh, const std::string& path, const MeshFileOptions& options, MeshWritten& written)
{
    std::string error;
    if (!WriteMeshFile(mesh, path, options, &error)) return CommandError::Failed(error);
    written = {mesh.pointCount, mesh.triangleCount, mesh.counters.givenUp, MergedNote(mesh),
               CountMergedCopies(mesh).merged};
    return {};
}

}  // namespace

CommandError MeshToFile(const PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                        const std::string& path, const MeshFileOptions& options, MeshWritten& written)
{
    if (points.count == 0) return CommandError::NoPoints();
    if (algorithm == MeshAlgorithm::Sweep) {
        SweepOptions run;
        run.progress = options.progress;
        // The sweep result is a temporary that lives until Write returns, so the mesh view taken
        // from it stays valid for the whole call.
        return Write(RunSweep(points, run).Mesh(), path, options, written);
    }
    VexaOptions run;
    run.seed = seed;
    run.progress = options.progress;
    return Write(RunVexa(points, run).Mesh(), path, options, written);
}

}  // namespace delmesh
