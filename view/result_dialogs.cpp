/*
 * Turns the timing record of a finished run into dialog text in two steps: Fill copies the record
 * into the dialog's fields, and OnInitDialog formats those fields when the dialog opens. Fill has
 * to come before DoModal, as a dialog opened without it shows its zero defaults.
 */
#include <delmesh/view/result_dialogs.h>

#include <string>

#include <delmesh/view/dialog_templates.h>
#include <delmesh/measure/format_time.h>

namespace delmesh {

const DialogTemplate& SweepDialog1::Template() const { return SweepDialogTemplate(); }

int SweepDialog1::OnInitDialog(DialogControls& controls)
{
    controls.SetDlgItemText(IDC_POINTS, std::to_string(numPoints));
    // Both dialogs use this box for their first phase: the sort time here, the initialisation time
    // in VexaDialog1.
    controls.SetDlgItemText(IDC_FIRST_PHASE, FormatTime(sortTime));
    controls.SetDlgItemText(IDC_SWEEP_TIME, FormatTime(sweepTime));
    controls.SetDlgItemText(IDC_TOTAL_TIME, FormatTime(totalTime));
    controls.SetDlgItemText(IDC_TRIANGLES, std::to_string(numTriangles));
    controls.SetDlgItemText(IDC_SWAPS, std::to_string(numSwaps));
    return 1;
}

const DialogTemplate& VexaDialog1::Template() const { return VexaDialogTemplate(); }

int VexaDialog1::OnInitDialog(DialogControls& controls)
{
    controls.SetDlgItemText(IDC_POINTS, std::to_string(numPoints));
    controls.SetDlgItemText(IDC_FIRST_PHASE, FormatTime(initTime));
    controls.SetDlgItemText(IDC_TRIANGULATION_TIME, FormatTime(triangulationTime));
    controls.SetDlgItemText(IDC_TOTAL_TIME, FormatTime(totalTime));
    controls.SetDlgItemText(IDC_TESTS, std::to_string(numTests));
    controls.SetDlgItemText(IDC_SWAPS, std::to_string(numSwaps));
    return 1;
}

void SweepDialog1::Fill(const SweepTiming& timing)
{
    sortTime = timing.report.initialisationSeconds;
    numPoints = timing.report.pointCount;
    sweepTime = timing.report.triangulationSeconds;
    // The total is the sum of the two phases, not a measurement of its own: 0.5 s and 1.5 s show
    // as 2.0 s. Time spent outside both phases is not in it.
    totalTime = sortTime + sweepTime;
    numTriangles = timing.triangles;
    numSwaps = timing.swaps;
}

void VexaDialog1::Fill(const VexaTiming& timing)
{
    initTime = timing.report.initialisationSeconds;
    numPoints = timing.report.pointCount;
    triangulationTime = timing.report.triangulationSeconds;
    totalTime = initTime + triangulationTime;
    numTests = timing.report.pointInTriangleTests;
    numSwaps = timing.swaps;
}

}  // namespace delmesh
