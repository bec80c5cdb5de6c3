/*
 * Registers the sweep command, whose callback passes the parsed options to DrawSweepResult with a
 * function that answers OUTLINED_MESH for any point set, so the style never depends on the input.
 */
#include <delmesh/cli/input_options.h>
#include <delmesh/cli/picture.h>

namespace delmesh {

namespace {

void AddSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand("sweep", "Execute_Sweep: the sweep-line triangulation, drawn as in the view");
    AddInputOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        DrawSweepResult(*options, exitStatus, [](const PointSet&) { return OUTLINED_MESH; });
    });
}

const CommandRegistration registration(20, AddSweepCommand);

}  // namespace

}  // namespace delmesh
