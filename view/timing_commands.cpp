#include <delmesh/view/delmesh_view.h>

#include <filesystem>
#include <string>

#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/commands/time_triangulation.h>
#include <delmesh/commands/triangulate.h>

namespace delmesh {

namespace {

// The closing words as the command has always said them, and the folder
// the report went to: "Terminated" alone reads like a failure, and the
// current folder is seldom the one the user has in mind.
std::string TimingDone(const char* done)
{
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    if (failed) return done;
    return std::string(done) + "\n\nThe timing is complete; the report is in " + folder.string() + ".";
}

}  // namespace

void CDelmeshView::OnCpuSweep()
{
    SweepTiming timing;
    CommandError error;
    Run([&] { error = TimeSweep(points, timing, &progress); },
        [&] {
            if (error.problem != CommandProblem::NoPoints) {
                drawPoints = 0;
                SweepDialog1 dialog;
                dialog.Fill(timing);
                dialog.DoModal(dialogs);
            }
            if (error)
                ShowError(error);
            else
                dialogs.MessageBox(TimingDone(SWEEP_TIMING_DONE));
        });
}

void CDelmeshView::OnCpuVexa()
{
    VexaTiming timing;
    CommandError error;
    // The points take the run's order only when the run is complete.
    std::vector<int32_t> order;
    Run(
        [&] {
            VexaOptions options;
            options.progress = &progress;
            options.seed = settings.seed;
            options.totals = &vexaTotals;
            error = TimeVexa(points, options, timing, &order);
        },
        [&] {
            if (error.problem != CommandProblem::NoPoints) {
                TakeShuffledOrder(points, order);
                drawPoints = 0;
                VexaDialog1 dialog;
                dialog.Fill(timing);
                dialog.DoModal(dialogs);
            }
            if (error)
                ShowError(error);
            else
                dialogs.MessageBox(TimingDone(VEXA_TIMING_DONE));
        });
}

}  // namespace delmesh
