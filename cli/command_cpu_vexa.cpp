#include "app/resources.h"
#include "cli/command_view_session.h"

namespace {

void AddCpuVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<ViewOptions>();
    CLI::App* cmd = app.add_subcommand(
        "cpu-vexa", "CPU_Vexa: times the Vexa triangulation, prints the figures, writes triangulationF.cpu");
    AddViewOptions(cmd, *options, false);
    cmd->callback([options, &exitStatus] {
        ViewSession session(*options);
        if (session.Load(exitStatus)) session.Run(ID_CPU_VEXA, exitStatus);
    });
}

const CommandRegistration registration(50, AddCpuVexaCommand);

}  // namespace
