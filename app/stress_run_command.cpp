/*
 * Runs the configured stress passes on the view's points, records how many were done and shows any
 * error.
 */
#include "app/delmesh_view.h"
#include "commands/stress_passes.h"
#include "geometry/random15.h"

void CDelmeshView::OnStressRun()
{
    // Zeroed first, so an exception cannot leave the previous run's count standing.
    stressPassesDone = 0;
    StressOutcome outcome = RunStressPasses(points, sweep, settings.seed ? *settings.seed : ClockSeed(),
                                            settings.stressPasses, settings.stressCheck);
    stressPassesDone = outcome.passesDone;
    ShowError(outcome.error);
}
