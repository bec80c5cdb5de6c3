#include <cstdio>

#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/cli/input_options.h>
#include <delmesh/platform/dialog_text.h>

namespace delmesh {

namespace {

void AddCpuVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand(
        "cpu-vexa", "CPU_Vexa: times the Vexa triangulation, prints the figures, writes triangulationF.cpu");
    AddInputOptions(cmd, *options, false);
    cmd->callback([options, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        VexaOptions run;
        run.seed = std::nullopt;
        VexaTiming timing;
        CommandError error = TimeVexa(points, run, timing);
        if (error.problem != CommandProblem::NoPoints) {
            VexaDialog1 dialog;
            dialog.Fill(timing);
            std::fputs(DialogText(dialog).c_str(), stdout);
        }
        if (Succeeded(error, *options, exitStatus)) std::printf("%s\n", VEXA_TIMING_DONE);
    });
}

const CommandRegistration registration(50, AddCpuVexaCommand);

}  // namespace

}  // namespace delmesh
