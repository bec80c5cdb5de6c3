#include "app/resources.h"
#include "cli/command_view_session.h"

namespace {

void AddCpuSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<ViewOptions>();
    CLI::App* cmd = app.add_subcommand(
        "cpu-sweep", "CPU_Sweep: times the sweep-line triangulation, prints the figures, writes triangSweep.cpu");
    AddViewOptions(cmd, *options, false);
    cmd->callback([options, &exitStatus] {
        ViewSession session(*options);
        if (session.Load(exitStatus)) session.Run(ID_CPU_SWEEP, exitStatus);
    });
}

const CommandRegistration registration(40, AddCpuSweepCommand);

}  // namespace
