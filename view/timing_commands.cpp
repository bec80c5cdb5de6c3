#include <delmesh/view/delmesh_view.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/commands/time_triangulation.h>

namespace delmesh {

void CDelmeshView::OnCpuSweep()
{
    SweepTiming timing;
    CommandError error;
    Run([&] { error = TimeSweep(sweep, points, timing); },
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
                dialogs.MessageBox(SWEEP_TIMING_DONE);
        });
}

void CDelmeshView::OnCpuVexa()
{
    VexaTiming timing;
    CommandError error;
    // Timed on a copy, which the run shuffles: it becomes the points only
    // when the run is complete.
    PointSet shuffled = points;
    Run([&] { error = TimeVexa(vexa, shuffled, settings.seed, timing); },
        [&] {
            if (error.problem != CommandProblem::NoPoints) {
                points = std::move(shuffled);
                drawPoints = 0;
                VexaDialog1 dialog;
                dialog.Fill(timing);
                dialog.DoModal(dialogs);
            }
            if (error)
                ShowError(error);
            else
                dialogs.MessageBox(VEXA_TIMING_DONE);
        });
}

}  // namespace delmesh
