#pragma once
// The dialog templates of the workbench: the two result dialogs (142, 143)
// and the About box (100), in dialog units.

#include <delmesh/platform/dialog_template.h>

namespace delmesh {

// Edit boxes of the result dialogs.
constexpr int IDC_POINTS = 1002;
constexpr int IDC_FIRST_PHASE = 1005;
constexpr int IDC_SWEEP_TIME = 1006;
constexpr int IDC_TOTAL_TIME = 1007;
constexpr int IDC_TRIANGLES = 1008;
constexpr int IDC_SWAPS = 1009;
constexpr int IDC_TRIANGULATION_TIME = 1010;
constexpr int IDC_TESTS = 1011;

const DialogTemplate& SweepDialogTemplate();
const DialogTemplate& VexaDialogTemplate();
const DialogTemplate& AboutDialogTemplate();

}  // namespace delmesh
