#include "app/resources.h"
#include "cli/command_view_session.h"

namespace {

void AddSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<ViewOptions>();
    CLI::App* cmd = app.add_subcommand("sweep", "Execute_Sweep: the sweep-line triangulation, drawn as in the view");
    AddViewOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        ViewSession session(*options);
        if (session.Load(exitStatus) && session.Run(ID_EXECUTE_SWEEP, exitStatus)) session.SaveImage(exitStatus);
    });
}

const CommandRegistration registration(20, AddSweepCommand);

}  // namespace
