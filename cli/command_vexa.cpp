/*
 * Runs the seeded Vexa triangulation on a point file, draws the mesh, writes it to a file if
 * asked, and reports the run's counters. AddVexaCommand binds the options, and its callback
 * completes them with what is known only after parsing before it calls RunVexaCommand. The picture
 * is drawn before the triangulation is written but saved last.
 */
#include <cstdio>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/picture.h>
#include <delmesh/cli/streams.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/points/random15.h>
#include <delmesh/io/triangulation_file_writer.h>

namespace delmesh {

namespace {

struct VexaCommandOptions {
    InputOptions input;
    std::string output;
    bool outputGiven = false;  // --output "" is a name, an empty one, not no file
    int64_t seed = -1;
};

void RunVexaCommand(const VexaCommandOptions& options, int& exitStatus)
{
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    if (points.count == 0) {
        // Called for its report and exit status; the result is not needed, since an empty set ends
        // the command here either way.
        Succeeded(CommandError::NoPoints(), options.input, exitStatus);
        return;
    }
    uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    VexaOptions run;
    run.seed = seed;
    run.progress = CommandProgress();
    const VexaResult result = RunVexa(points, run);
    const MeshView mesh = result.Mesh();
    Picture picture(options.input);
    picture.Show(mesh, FILLED_MESH, points);
    std::string error;
    // Without --output the write is skipped. A failed write returns before the status line and
    // before picture.Save, so no picture is saved either.
    if (options.outputGiven && !WriteTriangulation(mesh, WritablePath(options.output), &error))
        return ReportFailure(exitStatus, error);
    const MeshCounters& c = mesh.counters;
    // Variadic arguments are not converted to fit the format, so each %lld needs its cast to long
    // long.
    Status(
        "vexa: %d points, %d triangles, %lld point-in-triangle tests, %lld next-closest searches, "
        "%lld tested points, %lld swaps, %d given up, %lld walked%s\n",
        points.count, mesh.triangleCount, static_cast<long long>(c.pointInTriangleTests),
        static_cast<long long>(c.nextClosestSearches), static_cast<long long>(c.testedPoints),
        static_cast<long long>(c.swaps), c.givenUp, static_cast<long long>(c.walked), MergedNote(mesh).c_str());
    picture.Save(exitStatus);
}

void AddVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<VexaCommandOptions>();
    CLI::App* cmd = app.add_subcommand(
        "vexa",
        "Execute_Vexa: the Vexa triangulation, drawn as in the view; --output writes it in the Output.trn layout");
    AddInputOptions(cmd, options->input, true);
    // The option is kept because its value alone cannot tell an empty name from no name; the
    // parser owns it, so the plain pointer can be captured.
    CLI::Option* output =
        cmd->add_option("-o,--output", options->output, "write the triangulation to this file, - for standard output");
    cmd->add_option("-s,--seed", options->seed, "seed of the shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, output, &exitStatus] {
        // The count is known only after parsing, hence here: --output "" gives 1 and leaves the
        // string empty, while no --output gives 0.
        options->outputGiven = output->count() > 0;
        RunVexaCommand(*options, exitStatus);
    });
}

const CommandRegistration registration(30, AddVexaCommand);

}  // namespace

}  // namespace delmesh
