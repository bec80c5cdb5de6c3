#include <delmesh/view/delmesh_view.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/points/random15.h>

namespace delmesh {

CommandOutcome CDelmeshView::OnCompare(ComparisonRequest request, const ComparisonShown& show)
{
    outcome = {};
    // Esc or Cancel ends the comparison, even within a run, with what it
    // measured before, which is then shown like a complete one.
    request.stopRequested = [this] { return progress.cancelRequested.load(); };
    request.work = &progress;
    std::vector<InputComparison> comparisons;
    CommandError error;
    comparedSweepWork.clear();
    comparedVexaWork.clear();
    Run(
        [&] {
            error = RunComparison(points, request, comparisons);
            if (error || progress.cancelRequested) return;
            // Where each algorithm's work went, on all the points; a stop
            // here leaves the table as it is, without the histogram.
            try {
                comparedSweepWork =
                    CountWorkPerPoint(WatchedAlgorithm::Sweep, ArraysOf(points), std::nullopt, &progress);
                comparedVexaWork = CountWorkPerPoint(WatchedAlgorithm::Vexa, ArraysOf(points),
                                                     settings.seed ? *settings.seed : ClockSeed(), &progress);
            } catch (const WorkCancelled&) {
                comparedSweepWork.clear();
                comparedVexaWork.clear();
            }
        },
        [&] {
            if (error)
                ShowError(error);
            else
                show(comparisons);
        });
    return outcome;
}

}  // namespace delmesh
