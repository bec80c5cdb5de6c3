#include <cstdio>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/commands/constrained_mesh_to_file.h>
#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/points/random15.h>

namespace delmesh {

namespace {

struct MeshOptions {
    InputOptions input;
    std::string output;
    std::string algorithm = "sweep";
    int64_t seed = -1;
    bool ascii = false;
    bool convexHull = false;
};

// A graph's mesh: the domain's triangles, and what the segments needed.
void RunConstrainedMesh(const MeshOptions& options, int& exitStatus)
{
    const bool vexa = options.algorithm == "vexa";
    const uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    ConstrainedWritten written;
    CommandError error = ConstrainedMeshToFile(options.input.input, vexa ? MeshAlgorithm::Vexa : MeshAlgorithm::Sweep,
                                               seed, options.convexHull, options.output, {options.ascii}, written);
    if (!Succeeded(error, options.input, exitStatus)) return;
    MeshFormat format = MeshFormat::Obj;
    MeshFormatForPath(options.output, format);
    const NodeElePaths pair = NodeElePair(options.output);
    std::string files =
        format == MeshFormat::Node ? pair.node + ", " + pair.ele + " and " + written.poly : options.output;
    std::printf("wrote %d points and %d triangles (%s, constrained) to %s\n", written.points, written.triangles,
                options.algorithm.c_str(), files.c_str());
    std::printf("%s\n", written.summary.c_str());
    if (written.made > 0) std::printf("%d vertices made where segments cross follow the input's\n", written.made);
}

void RunMeshCommand(const MeshOptions& options, int& exitStatus)
{
    if (IsPslgPath(options.input.input)) {
        RunConstrainedMesh(options, exitStatus);
        return;
    }
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    const bool vexa = options.algorithm == "vexa";
    uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    MeshWritten written;
    CommandError error = MeshToFile(points, vexa ? MeshAlgorithm::Vexa : MeshAlgorithm::Sweep, seed, options.output,
                                    {options.ascii}, written);
    if (!Succeeded(error, options.input, exitStatus)) return;
    MeshFormat format = MeshFormat::Obj;
    MeshFormatForPath(options.output, format);
    const NodeElePaths pair = NodeElePair(options.output);
    std::string files = format == MeshFormat::Node ? pair.node + " and " + pair.ele : options.output;
    std::printf("wrote %d points and %d triangles (%s) to %s%s\n", written.points, written.triangles,
                options.algorithm.c_str(), files.c_str(), written.merged.c_str());
    if (written.givenUp > 0) std::printf("%d points were given up and are in no triangle\n", written.givenUp);
}

void AddMeshCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<MeshOptions>();
    CLI::App* cmd = app.add_subcommand(
        "mesh", "a triangulation written in the format the output's extension names (.ply .obj .off .node/.ele .svg)");
    AddInputOptions(cmd, options->input, false);
    cmd->add_option("--output", options->output, "the mesh file: .ply, .obj, .off, .node or .ele (both), .svg")
        ->required()
        ->check([](const std::string& path) {
            MeshFormat format;
            return MeshFormatForPath(path, format) ? std::string()
                                                   : std::string(
                                                         "the output must end in .ply, .obj, .off, .node, "
                                                         ".ele or .svg");
        });
    cmd->add_option("--algorithm", options->algorithm, "the triangulation that makes the mesh")
        ->capture_default_str()
        ->check(CLI::IsMember({"sweep", "vexa"}));
    cmd->add_option("--seed", options->seed, "seed of the Vexa shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->add_flag("--ascii", options->ascii, "PLY as text instead of binary little-endian doubles");
    cmd->add_flag("--convex-hull", options->convexHull,
                  "for a .poly or GeoJSON graph: keep the whole convex hull, holes still removed (as Triangle's -c)");
    cmd->callback([options, &exitStatus] { RunMeshCommand(*options, exitStatus); });
}

const CommandRegistration registration(95, AddMeshCommand);

}  // namespace

}  // namespace delmesh
