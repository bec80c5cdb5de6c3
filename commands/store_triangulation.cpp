#include <delmesh/commands/store_triangulation.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/sweep/front/front_dumps.h>
#include <delmesh/io/triangulation_file_writer.h>

namespace delmesh {

CommandError StoreSweep(SweepTriangulation& sweep, const PointSet& points, const std::string& path,
                        const std::string& dumpFolder)
{
    MeshView mesh = RunSweep(sweep, points);
    std::string error;
    try {
        // A stop while the file is written leaves the one before as it was.
        if (!WriteTriangulation(mesh, path, &error, sweep.progress)) return CommandError::Failed(error);
    } catch (const WorkCancelled&) {
        sweep.ReleaseSweep();
        throw;
    }
    if (dumpFolder.empty()) return {};
    if (!DumpTriangles(mesh, PathInFolder(dumpFolder, "TRIANGLES.TXT"), &error) ||
        !sweep.DumpFrontFiles(dumpFolder, &error))
        return CommandError::Failed(error);
    return {};
}

}  // namespace delmesh
