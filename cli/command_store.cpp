/*
 * Loads a point file, has the sweep-line triangulation stored in an output file, with diagnostic
 * files on request, and reports the result as status lines or as one JSON object. AddStoreCommand
 * fills a shared StoreOptions that RunStore reads once parsing is done. Nothing is reported as
 * written until StoreSweep has succeeded.
 */
#include <cstdio>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/json_text.h>
#include <delmesh/cli/streams.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/store_triangulation.h>
#include <delmesh/mesh/merged_copies.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

namespace {

struct StoreOptions {
    InputOptions input;
    std::string output = STORE_FILE;
    std::string dump;
    bool json = false;
};

void RunStore(const StoreOptions& options, int& exitStatus)
{
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    // The conflict lies between two options, so a check on either one alone could not find it. It
    // is thrown before StoreSweep runs, so no triangulation has gone out yet.
    if (options.json && IsStandardStream(options.output))
        throw CLI::ValidationError("--json",
                                   "the triangulation goes to standard output (-): the JSON would be mixed "
                                   "into it");
    SweepOptions run;
    run.progress = CommandProgress();
    SweepResult result;
    if (!Succeeded(StoreSweep(points, WritablePath(options.output), result, options.dump, run), options.input,
                   exitStatus))
        return;
    // result stays in scope to the end of the function, for as long as the view taken from it is
    // read.
    const MeshView mesh = result.Mesh();
    if (options.json) {
        JsonObject json;
        json.Text("command", "store");
        json.Text("input", options.input.input);
        json.Text("output", options.output);
        json.Number("points", mesh.pointCount);
        json.Number("triangles", mesh.triangleCount);
        json.Number("merged", CountMergedCopies(mesh).merged);
        json.Real("copy_tolerance", mesh.copyTolerance);
        // The key is left out when no folder was given, so a reader of the JSON must treat it as
        // optional.
        if (!options.dump.empty()) json.Text("dump", options.dump);
        std::fputs(json.Line().c_str(), stdout);
        return;
    }
    Status("wrote %d points and %d triangles to %s%s\n", mesh.pointCount, mesh.triangleCount, options.output.c_str(),
           MergedNote(mesh).c_str());
    if (!options.dump.empty())
        Status("wrote TRIANGLES.TXT, SkipEntries.txt, AFLow.txt and DCL.txt to %s\n", options.dump.c_str());
}

void AddStoreCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<StoreOptions>();
    CLI::App* cmd = app.add_subcommand("store", "ExecuteAndStore: the sweep-line triangulation written as Output.trn");
    // The last argument is false here, where nothing is drawn, and true in sweep and vexa, which
    // make a picture.
    AddInputOptions(cmd, options->input, false);
    // capture_default_str takes the value the field holds at this moment for the help text, so the
    // default has to be set before this call, as the member initializer does.
    cmd->add_option("-o,--output", options->output, "file to write, - for standard output")->capture_default_str();
    cmd->add_option("--dump", options->dump,
                    "also write the diagnostic files of the run (TRIANGLES.TXT, SkipEntries.txt, AFLow.txt, "
                    "DCL.txt) into this folder")
        ->check(CLI::ExistingDirectory);
    cmd->add_flag("--json", options->json, "say what was written as one JSON object on stdout");
    cmd->callback([options, &exitStatus] { RunStore(*options, exitStatus); });
}

const CommandRegistration registration(10, AddStoreCommand);

}  // namespace

}  // namespace delmesh
