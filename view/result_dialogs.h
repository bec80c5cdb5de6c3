#pragma once
// The result dialogs of the timing commands. The command fills the fields,
// the platform opens the dialog, and OnInitDialog writes the figures into the
// edit boxes: integers in decimal, times through FormatTime.

#include <cstdint>

#include <delmesh/commands/time_triangulation.h>
#include <delmesh/platform/dialogs.h>

namespace delmesh {

class SweepDialog1 : public ModalDialog {
public:
    const DialogTemplate& Template() const override;
    int OnInitDialog(DialogControls& controls) override;
    int DoModal(Dialogs& dialogs) { return dialogs.DoModal(*this); }
    void Fill(const SweepTiming& timing);

    int32_t numPoints = 0;
    int64_t numTriangles = 0;
    int64_t numSwaps = 0;
    double sortTime = 0.0;
    double sweepTime = 0.0;
    double totalTime = 0.0;
};

class VexaDialog1 : public ModalDialog {
public:
    const DialogTemplate& Template() const override;
    int OnInitDialog(DialogControls& controls) override;
    int DoModal(Dialogs& dialogs) { return dialogs.DoModal(*this); }
    void Fill(const VexaTiming& timing);

    int32_t numPoints = 0;
    int64_t numTests = 0;
    int64_t numSwaps = 0;
    double initTime = 0.0;
    double triangulationTime = 0.0;
    double totalTime = 0.0;
};

}  // namespace delmesh
