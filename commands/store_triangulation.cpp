/*
 * Runs a sweep, stores its triangulation and, when a folder is named, dumps the run's diagnostics
 * there.
 */
#include "commands/store_triangulation.h"

#include "commands/triangulate.h"
#include "sweep/front/front_dumps.h"
#include "io/triangulation_file_writer.h"

CommandError StoreSweep(SweepTriangulation& sweep, const PointSet& points, const std::string& path,
                        const std::string& dumpFolder)
{
    MeshView mesh = RunSweep(sweep, points);
    std::string error;
    try {
        // A stop while the file is written leaves the one before as it was.
        if (!WriteTriangulation(mesh, path, &error, sweep.progress)) return CommandError::Failed(error);
    } catch (const WorkCancelled&) {
        // A stopped run leaves the caller nothing to read, so it is released here; on the ordinary
        // returns sweep keeps its result.
        sweep.ReleaseSweep();
        throw;
    }
    if (dumpFolder.empty()) return {};
    // The first dump that fails ends the dumping; the triangulation written above stays.
    if (!DumpTriangles(mesh, PathInFolder(dumpFolder, "TRIANGLES.TXT"), &error) ||
        !sweep.DumpFrontFiles(dumpFolder, &error))
        return CommandError::Failed(error);
    return {};
}
