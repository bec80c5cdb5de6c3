/*
 * Triangulates the input and writes the mesh in the format named by --output-format or by the
 * output's extension. RunMeshCommand settles the format first, so a bad combination of options is
 * refused before any input is read. It then splits: a graph goes to RunConstrainedMesh, which
 * leaves the reading to ConstrainedMeshToFile, while plain points are loaded here and passed to
 * MeshToFile. Both paths end in a JSON line on stdout or in status lines, and only after the mesh
 * was written.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <delmesh/cli/input_options.h>
#include <delmesh/cli/json_text.h>
#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/streams.h>
#include <delmesh/commands/constrained_mesh_to_file.h>
#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/points/random15.h>

namespace delmesh {

namespace {

// What the parser fills and the run reads. The convexHull flag matters only to the constrained
// path.
struct MeshOptions {
    InputOptions input;
    std::string output;
    std::string algorithm = "sweep";
    // Negative means "not given", and the clock then supplies the seed; 0 is a seed like any
    // other.
    int64_t seed = -1;
    bool ascii = false;
    std::string outputFormat;  // empty: by the output's extension
    bool json = false;
    bool convexHull = false;
};

const std::vector<std::string> MESH_FORMAT_NAMES = {"ply", "obj", "off", "node", "svg"};

// Puts a dot before the name and asks the extension lookup, so "obj" is resolved as ".obj" and
// names and extensions cannot drift apart. A name the lookup refuses would leave Ply, so callers
// must pass one from MESH_FORMAT_NAMES, as the option's check ensures.
MeshFormat NamedMeshFormat(const std::string& name)
{
    MeshFormat format = MeshFormat::Ply;
    MeshFormatForPath("." + name, format);
    return format;
}

const char* MeshFormatName(MeshFormat format)
{
    // Without a default case, a compiler can warn when a new format is not handled here. The empty
    // string is reached only by a value outside the cases.
    switch (format) {
    case MeshFormat::Obj:
        return "obj";
    case MeshFormat::Ply:
        return "ply";
    case MeshFormat::Off:
        return "off";
    case MeshFormat::Node:
        return "node";
    case MeshFormat::Svg:
        return "svg";
    }
    return "";
}

// The format the mesh goes out in: --output-format, else the output's
// extension. Standard output has no extension, and a .node/.ele pair is two
// files, which no one stream holds.
MeshFormat OutputFormat(const MeshOptions& options)
{
    MeshFormat format = MeshFormat::Ply;
    // The explicit name wins over the extension: out.dat with --output-format obj is written as
    // OBJ, and so is out.ply.
    if (!options.outputFormat.empty()) {
        format = NamedMeshFormat(options.outputFormat);
    } else if (IsStandardStream(options.output)) {
        throw CLI::ValidationError("--output", "standard output (-) has no extension: give --output-format");
    } else if (!MeshFormatForPath(options.output, format)) {
        throw CLI::ValidationError("--output",
                                   "the output must end in .ply, .obj, .off, .node, .ele or .svg, "
                                   "or --output-format must name the format");
    }
    // With a stream, only an explicit --output-format node gets this far, because a missing format
    // was refused above.
    if (format == MeshFormat::Node && IsStandardStream(options.output))
        throw CLI::ValidationError("--output", "a .node/.ele pair is two files: it cannot go to standard output");
    if (options.json && IsStandardStream(options.output))
        throw CLI::ValidationError("--json", "the mesh goes to standard output (-): the JSON would be mixed into it");
    return format;
}

// A graph's mesh: the domain's triangles, and what the segments needed.
// The fields every mesh run's JSON line starts with.
JsonObject MeshJson(const MeshOptions& options, const std::string& files, MeshFormat format, int32_t points,
                    int32_t triangles)
{
    // Returned unfinished: each caller adds the fields of its own kind of run before taking the
    // line. The files text is meant for reading and can name several files in one string.
    JsonObject json;
    json.Text("command", "mesh");
    json.Text("input", options.input.input);
    json.Text("algorithm", options.algorithm);
    json.Text("output", files);
    json.Text("format", MeshFormatName(format));
    json.Number("points", points);
    json.Number("triangles", triangles);
    return json;
}

void RunConstrainedMesh(const MeshOptions& options, MeshFormat format, int& exitStatus)
{
    const bool vexa = options.algorithm == "vexa";
    // The option's range keeps a given seed within 32 bits, so the cast loses nothing.
    const uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    ConstrainedWritten written;
    MeshFileOptions fileOptions{options.ascii};
    fileOptions.format = format;
    fileOptions.progress = CommandProgress();
    CommandError error =
        ConstrainedMeshToFile(options.input.input, vexa ? MeshAlgorithm::Vexa : MeshAlgorithm::Sweep, seed,
                              options.convexHull, WritablePath(options.output), fileOptions, written);
    // The counts and names in written are used only past this point, once the command has
    // succeeded.
    if (!Succeeded(error, options.input, exitStatus)) return;
    // Computed for every format but used only for Node, where the output names one file of the
    // pair and the message must name both, along with the .poly file.
    const NodeElePaths pair = NodeElePairOf(options.output);
    std::string files =
        format == MeshFormat::Node ? pair.node + ", " + pair.ele + " and " + written.poly : options.output;
    if (options.json) {
        JsonObject json = MeshJson(options, files, format, written.points, written.triangles);
        json.Number("made_at_crossings", written.made);
        json.Text("segments", written.summary);
        std::fputs(json.Line().c_str(), stdout);
        return;
    }
    Status("wrote %d points and %d triangles (%s, constrained) to %s\n", written.points, written.triangles,
           options.algorithm.c_str(), files.c_str());
    Status("%s\n", written.summary.c_str());
    // These extra vertices come after the input's, so the numbers of the input's own points still
    // hold in the mesh.
    if (written.made > 0) Status("%d vertices made where segments cross follow the input's\n", written.made);
}

void RunMeshCommand(const MeshOptions& options, int& exitStatus)
{
    // Must stay ahead of the loading: it throws on options that do not fit together, and nothing
    // has been read or written by then.
    const MeshFormat format = OutputFormat(options);
    // The path of the input decides, not its content.
    if (IsPslgPath(options.input.input)) {
        RunConstrainedMesh(options, format, exitStatus);
        return;
    }
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    const bool vexa = options.algorithm == "vexa";
    uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    MeshWritten written;
    MeshFileOptions fileOptions{options.ascii};
    fileOptions.format = format;
    fileOptions.progress = CommandProgress();
    CommandError error = MeshToFile(points, vexa ? MeshAlgorithm::Vexa : MeshAlgorithm::Sweep, seed,
                                    WritablePath(options.output), fileOptions, written);
    if (!Succeeded(error, options.input, exitStatus)) return;
    const NodeElePaths pair = NodeElePairOf(options.output);
    std::string files = format == MeshFormat::Node ? pair.node + " and " + pair.ele : options.output;
    if (options.json) {
        JsonObject json = MeshJson(options, files, format, written.points, written.triangles);
        // Both counts are in the JSON even when they are 0, whereas the text mentions points given
        // up only when there are some.
        json.Number("merged", written.mergedCount);
        json.Number("given_up", written.givenUp);
        std::fputs(json.Line().c_str(), stdout);
        return;
    }
    // The merged text is appended directly to the file names, so it has to bring its own
    // separator.
    Status("wrote %d points and %d triangles (%s) to %s%s\n", written.points, written.triangles,
           options.algorithm.c_str(), files.c_str(), written.merged.c_str());
    if (written.givenUp > 0) Status("%d points were given up and are in no triangle\n", written.givenUp);
}

void AddMeshCommand(CLI::App& app, int& exitStatus)
{
    // The parser keeps references into this object, including its nested input options, and the
    // callback's copy of the pointer keeps it alive until the command runs.
    auto options = std::make_shared<MeshOptions>();
    CLI::App* cmd = app.add_subcommand(
        "mesh", "a triangulation written in the format the output's extension names (.ply .obj .off .node/.ele .svg)");
    AddInputOptions(cmd, options->input, false);
    cmd->add_option("-o,--output", options->output,
                    "the mesh file: .ply, .obj, .off, .node or .ele (both), .svg; - for standard output")
        ->required();
    cmd->add_option("--output-format", options->outputFormat,
                    "write the mesh in this format, whatever the output's extension (needed for -)")
        ->check(CLI::IsMember(MESH_FORMAT_NAMES));
    cmd->add_option("-a,--algorithm", options->algorithm, "the triangulation that makes the mesh")
        ->capture_default_str()
        ->check(CLI::IsMember({"sweep", "vexa"}));
    cmd->add_option("-s,--seed", options->seed, "seed of the Vexa shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->add_flag("--ascii", options->ascii, "PLY as text instead of binary little-endian doubles");
    cmd->add_flag("--json", options->json, "say what was written as one JSON object on stdout");
    cmd->add_flag("--convex-hull", options->convexHull,
                  "for a .poly or GeoJSON graph: keep the whole convex hull, holes still removed (as Triangle's -c)");
    // The callback runs during parsing, so a ValidationError thrown by OutputFormat leaves through
    // the parser like any other usage error.
    cmd->callback([options, &exitStatus] { RunMeshCommand(*options, exitStatus); });
}

const CommandRegistration registration(95, AddMeshCommand);

}  // namespace

}  // namespace delmesh
