#include "view/delmesh_view.h"

void CDelmeshView::OnCompare(ComparisonRequest request, const ComparisonShown& show)
{
    // Esc or Cancel ends the comparison, even within a run, with what it
    // measured before, which is then shown like a complete one.
    request.stopRequested = [this] { return progress.cancelRequested.load(); };
    request.work = &progress;
    std::vector<InputComparison> comparisons;
    CommandError error;
    Run([&] { error = RunComparison(points, request, comparisons); },
        [&] {
            if (error)
                ShowError(error);
            else
                show(comparisons);
        });
}
