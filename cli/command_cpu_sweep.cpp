/*
 * Times the sweep-line triangulation on the loaded points and prints the figures, either as the
 * text of the result dialog or as one JSON line. The callback loads the input, runs TimeSweep and
 * prints before it looks at the error as a whole, so figures can come out even when the command
 * then reports a failure.
 */
#include <cstdio>

#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/cli/input_options.h>
#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/json_text.h>
#include <delmesh/cli/streams.h>
#include <delmesh/platform/dialog_text.h>

namespace delmesh {

namespace {

std::string TimingJson(const InputOptions& options, const SweepTiming& timing)
{
    JsonObject json;
    json.Text("command", "cpu-sweep");
    json.Text("input", options.input);
    json.Number("points", timing.report.pointCount);
    json.Real("initialisation_seconds", timing.report.initialisationSeconds);
    json.Real("triangulation_seconds", timing.report.triangulationSeconds);
    json.Number("triangles", timing.triangles);
    json.Number("swaps", timing.swaps);
    json.Text("report", "triangSweep.cpu");
    return json.Line();
}

void AddCpuSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    auto json = std::make_shared<bool>(false);
    CLI::App* cmd = app.add_subcommand(
        "cpu-sweep", "CPU_Sweep: times the sweep-line triangulation, prints the figures, writes triangSweep.cpu");
    AddInputOptions(cmd, *options, false);
    cmd->add_flag("--json", *json, "the figures as one JSON object on stdout instead of the dialog's text");
    cmd->callback([options, json, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        SweepTiming timing;
        CommandError error = TimeSweep(points, timing, CommandProgress());
        // Only the lack of points suppresses the figures. Any other problem still prints them, and
        // Succeeded deals with the error afterwards.
        if (error.problem != CommandProblem::NoPoints) {
            SweepDialog1 dialog;
            dialog.Fill(timing);
            // The strings are temporaries that live until fputs returns, so the pointers must not
            // be kept beyond this statement.
            std::fputs(*json ? TimingJson(*options, timing).c_str() : DialogText(dialog).c_str(), stdout);
        }
        if (Succeeded(error, *options, exitStatus)) Status("%s\n", SWEEP_TIMING_DONE);
    });
}

const CommandRegistration registration(40, AddCpuSweepCommand);

}  // namespace

}  // namespace delmesh
