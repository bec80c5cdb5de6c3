#include "app/delmesh_view.h"
#include "results/stress_run.h"

void CDelmeshView::OnStressRun()
{
    Random15& random = SharedRandom();
    random.Seed(settings.seed ? *settings.seed : ClockSeed());
    PrepareStressPoints(points);
    stressPassesDone = 0;
    for (int64_t pass = 0; !settings.stressPasses || pass < *settings.stressPasses; ++pass) {
        std::string error;
        // A pass that cannot be recorded would leave nothing to study if it
        // failed, which is the whole point of the run.
        if (!RecordStressPass(pass, points, random, &error)) {
            ShowProblem(error);
            return;
        }
        RunSweep();
        std::string failure = settings.stressCheck ? settings.stressCheck(points, sweep) : std::string();
        sweep.ReleaseSweep();
        if (!failure.empty()) {
            ShowProblem("Pass " + std::to_string(pass) + " failed: " + failure + " (points in " + STRESS_POINTS_FILE +
                        ")");
            return;
        }
        stressPassesDone = pass + 1;
    }
}
