#include <cstdio>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/store_triangulation.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

namespace {

struct StoreOptions {
    InputOptions input;
    std::string output = STORE_FILE;
    std::string dump;
};

void RunStore(const StoreOptions& options, int& exitStatus)
{
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    SweepResult result;
    if (!Succeeded(StoreSweep(points, options.output, result, options.dump), options.input, exitStatus)) return;
    const MeshView mesh = result.Mesh();
    std::printf("wrote %d points and %d triangles to %s%s\n", mesh.pointCount, mesh.triangleCount,
                options.output.c_str(), MergedNote(mesh).c_str());
    if (!options.dump.empty())
        std::printf("wrote TRIANGLES.TXT, SkipEntries.txt, AFLow.txt and DCL.txt to %s\n", options.dump.c_str());
}

void AddStoreCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<StoreOptions>();
    CLI::App* cmd = app.add_subcommand("store", "ExecuteAndStore: the sweep-line triangulation written as Output.trn");
    AddInputOptions(cmd, options->input, false);
    cmd->add_option("--output", options->output, "file to write")->capture_default_str();
    cmd->add_option("--dump", options->dump,
                    "also write the diagnostic files of the run (TRIANGLES.TXT, SkipEntries.txt, AFLow.txt, "
                    "DCL.txt) into this folder")
        ->check(CLI::ExistingDirectory);
    cmd->callback([options, &exitStatus] { RunStore(*options, exitStatus); });
}

const CommandRegistration registration(10, AddStoreCommand);

}  // namespace

}  // namespace delmesh
