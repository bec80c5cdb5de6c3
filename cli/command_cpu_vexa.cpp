/*
 * Times the Vexa triangulation on the loaded points and prints its figures as dialog text or as
 * one JSON line. The callback loads the input, sets up the run, calls TimeVexa and prints from the
 * one VexaTiming it filled. The error is reported after the figures.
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

std::string TimingJson(const InputOptions& options, const VexaTiming& timing)
{
    JsonObject json;
    json.Text("command", "cpu-vexa");
    json.Text("input", options.input);
    json.Number("points", timing.report.pointCount);
    json.Real("initialisation_seconds", timing.report.initialisationSeconds);
    json.Real("triangulation_seconds", timing.report.triangulationSeconds);
    // The search counters come from the report, while the swaps are kept beside it in the timing
    // itself.
    json.Number("point_in_triangle_tests", timing.report.pointInTriangleTests);
    json.Number("next_closest_searches", timing.report.nextClosestSearches);
    json.Number("tested_points", timing.report.testedPoints);
    json.Number("swaps", timing.swaps);
    json.Text("report", "triangulationF.cpu");
    return json.Line();
}

void AddCpuVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    auto json = std::make_shared<bool>(false);
    CLI::App* cmd = app.add_subcommand(
        "cpu-vexa", "CPU_Vexa: times the Vexa triangulation, prints the figures, writes triangulationF.cpu");
    AddInputOptions(cmd, *options, false);
    cmd->add_flag("--json", *json, "the figures as one JSON object on stdout instead of the dialog's text");
    cmd->callback([options, json, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        VexaOptions run;
        // This command offers no seed option, so the run is explicitly given none.
        run.seed = std::nullopt;
        run.progress = CommandProgress();
        VexaTiming timing;
        CommandError error = TimeVexa(points, run, timing);
        // Figures are withheld only when there were no points. After another problem they are
        // printed first, and the failure follows through Succeeded.
        if (error.problem != CommandProblem::NoPoints) {
            VexaDialog1 dialog;
            dialog.Fill(timing);
            std::fputs(*json ? TimingJson(*options, timing).c_str() : DialogText(dialog).c_str(), stdout);
        }
        if (Succeeded(error, *options, exitStatus)) Status("%s\n", VEXA_TIMING_DONE);
    });
}

const CommandRegistration registration(50, AddCpuVexaCommand);

}  // namespace

}  // namespace delmesh
