#include <delmesh/view/dialog_templates.h>

#include <delmesh/view/resources.h>

namespace delmesh {

namespace {
constexpr ControlKind STATIC = ControlKind::Static;
constexpr ControlKind EDIT = ControlKind::Edit;
// Used by both result dialogs, so moving it here moves it in both. It ends at 196 + 14 = 210,
// inside their height of 225. The About box has a button of its own at another place.
const DialogControl OK_BUTTON{ControlKind::DefaultButton, IDOK, "OK", 117, 196, 50, 14};

// What the program is, for whoever opens the About box first.
constexpr const char* ABOUT_PROGRAM =
    "Delmesh builds the Delaunay triangulation of a set of points in the plane with two algorithms: a sweep-line "
    "that sorts the points and sweeps across them, and Vexa, which inserts them in random order through a "
    "two-level uniform grid. It times both, checks their results and compares them with CGAL's triangulation.";

// The timing dialogs: their figures in one column, each label level with
// its figure, the times apart from the counts.
constexpr int LABEL_X = 30, LABEL_WIDTH = 96, FIGURE_X = 130, FIGURE_WIDTH = 107, FIGURE_HEIGHT = 12;

// A label and the figure beside it, on the row whose top is y.
void AddRow(std::vector<DialogControl>& controls, const char* label, int id, int y)
{
    controls.push_back({STATIC, ID_NONE, label, LABEL_X, y + 2, LABEL_WIDTH, FIGURE_HEIGHT - 2});
    controls.push_back({EDIT, id, "", FIGURE_X, y, FIGURE_WIDTH, FIGURE_HEIGHT});
}

// Titled by the command that shows it, not "Dialog".
DialogTemplate TimingDialog(int id, const char* command, const DialogControl& heading, const char* firstPhase,
                            const char* secondPhase, int secondId, const char* counted, int countedId)
{
    DialogTemplate dialog{id, command, "MS Sans Serif", 8, 293, 225, {}};
    std::vector<DialogControl>& controls = dialog.controls;
    controls.push_back(heading);
    AddRow(controls, "No of points", IDC_POINTS, 38);
    AddRow(controls, firstPhase, IDC_FIRST_PHASE, 63);
    AddRow(controls, secondPhase, secondId, 81);
    AddRow(controls, "Total time (s)", IDC_TOTAL_TIME, 99);
    AddRow(controls, counted, countedId, 135);
    AddRow(controls, "No of Swaps", IDC_SWAPS, 153);
    controls.push_back(OK_BUTTON);
    return dialog;
}

}  // namespace

const DialogTemplate& SweepDialogTemplate()
{
    static const DialogTemplate dialog = TimingDialog(
        IDD_SWEEP_DIALOG, "CPU_Sweep", {STATIC, ID_NONE, "Sweep-line triangulation algorithm", 97, 14, 120, 11},
        "Time for sorting (s)", "Time for sweeping (s)", IDC_SWEEP_TIME, "No of Triangles", IDC_TRIANGLES);
    return dialog;
}

const DialogTemplate& VexaDialogTemplate()
{
    static const DialogTemplate dialog =
        TimingDialog(IDD_VEXA_DIALOG, "CPU_Vexa",
                     {STATIC, ID_NONE, "Triangulation using two-level uniform subdivision", 83, 15, 164, 12},
                     "Initialisation time (s)", "Triangulation time (s)", IDC_TRIANGULATION_TIME,
                     "No of Point-in-Triangle tests", IDC_TESTS);
    return dialog;
}

const DialogTemplate& AboutDialogTemplate()
{
    static const DialogTemplate dialog{
        IDD_ABOUTBOX,
        "About Delmesh",
        "MS Sans Serif",
        8,
        276,
        // As tall as its texts: the two version lines in line, the button
        // below the last one.
        160,
        {
            {ControlKind::Icon, ID_NONE, "128", 11, 17, 21, 20},
            {STATIC, ID_NONE, "Vexa Delaunay Triangulation Version 1.0", 51, 14, 185, 11},
            {STATIC, ID_NONE, "Sweep-line Delaunay Triangulation Version 1.0", 51, 26, 185, 11},
            {STATIC, ID_NONE, ABOUT_PROGRAM, 51, 45, 210, 64},
            {STATIC, ID_NONE, "Delmesh " DELMESH_VERSION, 51, 115, 185, 11},
            {ControlKind::DefaultButton, IDOK, "OK", 113, 136, 50, 14},
        }};
    return dialog;
}

}  // namespace delmesh
