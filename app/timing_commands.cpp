/*
 * Times each triangulation in two phases, shows the figures in a dialog and writes them to a
 * report file. The phases must run in order, since the second works on what the first has set up.
 * Both commands read their counters before releasing the algorithm, and the closing message
 * depends on whether the report was written. Neither draws a mesh.
 */
#include <memory>

#include "app/delmesh_view.h"
#include "app/resources.h"
#include "app/result_dialogs.h"
#include "results/my_cpu_time.h"
#include "results/timing_report.h"
#include "geometry/text_file_writer.h"

void CDelmeshView::OnCpuSweep()
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
        return;
    }
    points.drawPoints = 0;
    auto t1 = std::make_unique<MyCPUTime>();
    auto t2 = std::make_unique<MyCPUTime>();
    t1->Start();
    // The returned value is the starting point that TriangulateSweep needs, so it is carried
    // across the two stopwatches.
    int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs.data(), points.ys.data());
    t1->Stop();
    t2->Start();
    sweep.TriangulateSweep(firstPending);
    t2->Stop();

    SweepDialog1 dialog;
    dialog.sortTime = t1->GetSeconds();
    dialog.numPoints = points.count;
    dialog.sweepTime = t2->GetSeconds();
    // The sum of the two phases; time spent between the stopwatches is not part of it.
    dialog.totalTime = t1->GetSeconds() + t2->GetSeconds();
    dialog.numTriangles = sweep.GetTriangleCount();
    dialog.numSwaps = sweep.GetSwapCount();
    dialog.DoModal(dialogs);

    std::string error;
    bool written =
        WriteTextFile(SWEEP_REPORT_FILE, SweepReportText({points.count, t1->GetSeconds(), t2->GetSeconds()}), &error);
    // Released only now, because the triangle and swap counts were still read from sweep for the
    // dialog.
    sweep.ReleaseSweep();
    // Claiming results in a file that is not there would report a failure as
    // success.
    if (written)
        dialogs.MessageBox(SWEEP_TIMING_DONE);
    else
        ShowProblem(error);
}

void CDelmeshView::OnCpuVexa()
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
        return;
    }
    auto t1 = std::make_unique<MyCPUTime>();
    t1->Start();
    // Shuffled before BuildVexa receives the coordinates, and inside the first stopwatch, so its
    // cost counts as initialisation.
    ShuffleForVexa();
    vexa.BuildVexa(points.count, points.xs.data(), points.ys.data(), points.minX, points.minY, points.maxX,
                   points.maxY);
    t1->Stop();
    points.drawPoints = 0;
    auto t2 = std::make_unique<MyCPUTime>();
    t2->Start();
    vexa.TriangulateVexa();
    t2->Stop();

    VexaDialog1 dialog;
    dialog.initTime = t1->GetSeconds();
    dialog.numPoints = points.count;
    dialog.triangulationTime = t2->GetSeconds();
    dialog.totalTime = t1->GetSeconds() + t2->GetSeconds();
    dialog.numTests = vexa.GetPointInTriangleTests();
    dialog.numSwaps = vexa.GetVexaSwapCount();
    dialog.DoModal(dialogs);

    // Filled by position, so the values must stay in the order of the struct's fields.
    VexaTimingReport report{points.count,
                            t1->GetSeconds(),
                            t2->GetSeconds(),
                            vexa.GetPointInTriangleTests(),
                            vexa.GetNextClosestSearches(),
                            vexa.GetTestedPoints()};
    std::string error;
    bool written = WriteTextFile(VEXA_REPORT_FILE, VexaReportText(report), &error);
    vexa.ReleaseVexa();
    if (written)
        dialogs.MessageBox(VEXA_TIMING_DONE);
    else
        ShowProblem(error);
}
