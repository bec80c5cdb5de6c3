#include "commands/store_triangulation.h"

#include "commands/triangulate.h"
#include "sweep/front/front_dumps.h"
#include "io/triangulation_file_writer.h"

CommandError StoreSweep(SweepTriangulation& sweep, const PointSet& points, const std::string& path,
                        const std::string& dumpFolder)
{
    MeshView mesh = RunSweep(sweep, points);
    try {
        // The last moment a stop leaves the file as it was.
        BeginWorkPhase(sweep.progress, WorkPhase::Writing, 0);
    } catch (const WorkCancelled&) {
        sweep.ReleaseSweep();
        throw;
    }
    std::string error;
    if (!WriteTriangulation(mesh, path, &error)) return CommandError::Failed(error);
    if (dumpFolder.empty()) return {};
    if (!DumpTriangles(mesh, PathInFolder(dumpFolder, "TRIANGLES.TXT"), &error) ||
        !sweep.DumpFrontFiles(dumpFolder, &error))
        return CommandError::Failed(error);
    return {};
}
