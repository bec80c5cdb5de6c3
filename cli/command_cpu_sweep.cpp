#include <cstdio>

#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/cli/input_options.h>
#include <delmesh/platform/dialog_text.h>

namespace delmesh {

namespace {

void AddCpuSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand(
        "cpu-sweep", "CPU_Sweep: times the sweep-line triangulation, prints the figures, writes triangSweep.cpu");
    AddInputOptions(cmd, *options, false);
    cmd->callback([options, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        SweepTiming timing;
        CommandError error = TimeSweep(points, timing);
        if (error.problem != CommandProblem::NoPoints) {
            SweepDialog1 dialog;
            dialog.Fill(timing);
            std::fputs(DialogText(dialog).c_str(), stdout);
        }
        if (Succeeded(error, *options, exitStatus)) std::printf("%s\n", SWEEP_TIMING_DONE);
    });
}

const CommandRegistration registration(40, AddCpuSweepCommand);

}  // namespace

}  // namespace delmesh
