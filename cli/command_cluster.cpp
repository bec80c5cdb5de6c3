#include "app/resources.h"
#include "cli/command_view_session.h"

namespace {

void AddClusterCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<ViewOptions>();
    CLI::App* cmd = app.add_subcommand("cluster", "DoClustering: the short triangles of the sweep-line triangulation");
    AddViewOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        ViewSession session(*options);
        if (session.Load(exitStatus) && session.Run(ID_DO_CLUSTERING, exitStatus)) session.SaveImage(exitStatus);
    });
}

const CommandRegistration registration(60, AddClusterCommand);

}  // namespace
