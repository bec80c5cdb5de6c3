/*
 * Runs the sweep, keeps its result for the caller, then writes the triangulation file and, given a
 * folder, the diagnostic files. The first write that fails ends the call, leaving the files
 * already written in place.
 */
#include <delmesh/commands/store_triangulation.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/triangulation_file_writer.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

namespace {

// name inside folder.
std::string PathInFolder(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

}  // namespace

CommandError StoreSweep(const PointSet& points, const std::string& path, SweepResult& result,
                        const std::string& dumpFolder, const SweepOptions& options)
{
    result = RunSweep(points, options);
    const MeshView mesh = result.Mesh();
    std::string error;
    // A stop while the file is written leaves the one before as it was.
    if (!WriteTriangulation(mesh, path, &error, options.progress)) return CommandError::Failed(error);
    // Past this line the folder name is not empty, which PathInFolder needs because it looks at
    // the last character.
    if (dumpFolder.empty()) return {};
    if (!DumpTriangles(mesh, PathInFolder(dumpFolder, TRIANGLE_DUMP_FILE), &error)) return CommandError::Failed(error);
    for (const SweepDumpFile& dump : result.FrontDumps())
        if (!WriteTextFile(PathInFolder(dumpFolder, dump.name), dump.text, &error)) return CommandError::Failed(error);
    return {};
}

}  // namespace delmesh
