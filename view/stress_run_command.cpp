#include <delmesh/view/delmesh_view.h>
#include <delmesh/commands/stress_passes.h>
#include <delmesh/points/random15.h>

namespace delmesh {

void CDelmeshView::OnStressRun()
{
    stressPassesDone = 0;
    const uint32_t seed = settings.seed ? *settings.seed : ClockSeed();
    // The passes, not the fifty points of each, are what the user watches;
    // stopped, the run keeps the points the user had.
    PointSet passPoints;
    StressOutcome passes;
    Run([&] { passes = RunStressPasses(passPoints, seed, settings.stressPasses, settings.stressCheck, &progress); },
        [&] {
            if (passes.stopped) {
                outcome.stopped = true;
            } else {
                points = std::move(passPoints);
                meshEdits.Forget();
            }
            stressPassesDone = passes.passesDone;
            ShowError(passes.error);
        });
}

}  // namespace delmesh
