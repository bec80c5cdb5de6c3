#include <delmesh/view/dialog_templates.h>

#include <delmesh/view/resources.h>

namespace delmesh {

namespace {
constexpr ControlKind STATIC = ControlKind::Static;
constexpr ControlKind EDIT = ControlKind::Edit;
const DialogControl OK_BUTTON{ControlKind::DefaultButton, IDOK, "OK", 117, 196, 50, 14};

// What the program is, for whoever opens the About box first.
constexpr const char* ABOUT_PROGRAM =
    "Delmesh builds the Delaunay triangulation of a set of points in the plane with two algorithms: a sweep-line "
    "that sorts the points and sweeps across them, and Vexa, which inserts them in random order through a "
    "two-level uniform grid. It times both, checks their results and compares them with CGAL's triangulation.";
}  // namespace

const DialogTemplate& SweepDialogTemplate()
{
    static const DialogTemplate dialog{IDD_SWEEP_DIALOG,
                                       "Dialog",
                                       "MS Sans Serif",
                                       8,
                                       293,
                                       225,
                                       {
                                           {STATIC, ID_NONE, "Sweep-line triangulation algorithm", 97, 14, 120, 11},
                                           {STATIC, ID_NONE, "No of points", 30, 41, 48, 11},
                                           {EDIT, IDC_POINTS, "", 87, 41, 119, 12},
                                           {STATIC, ID_NONE, "Time for sorting (s)", 30, 66, 72, 13},
                                           {EDIT, IDC_FIRST_PHASE, "", 109, 63, 107, 12},
                                           {STATIC, ID_NONE, "Time for sweeping (s)", 30, 82, 69, 12},
                                           {EDIT, IDC_SWEEP_TIME, "", 109, 81, 107, 12},
                                           {STATIC, ID_NONE, "Total time (s)", 27, 102, 69, 12},
                                           {EDIT, IDC_TOTAL_TIME, "", 109, 100, 107, 12},
                                           {STATIC, ID_NONE, "No of Triangles", 31, 137, 56, 10},
                                           {EDIT, IDC_TRIANGLES, "", 105, 137, 107, 12},
                                           {STATIC, ID_NONE, "No of Swaps", 31, 153, 69, 11},
                                           {EDIT, IDC_SWAPS, "", 105, 154, 107, 12},
                                           OK_BUTTON,
                                       }};
    return dialog;
}

const DialogTemplate& VexaDialogTemplate()
{
    static const DialogTemplate dialog{
        IDD_VEXA_DIALOG,
        "Dialog",
        "MS Sans Serif",
        8,
        293,
        225,
        {
            {STATIC, ID_NONE, "Triangulation using two-level uniform subdivision", 83, 15, 164, 12},
            {STATIC, ID_NONE, "No of points", 29, 38, 48, 11},
            {EDIT, IDC_POINTS, "", 88, 38, 119, 12},
            {STATIC, ID_NONE, "Initialisation time (s)", 30, 66, 72, 13},
            {EDIT, IDC_FIRST_PHASE, "", 109, 63, 107, 12},
            {STATIC, ID_NONE, "Triangulation time (s)", 30, 82, 69, 12},
            {EDIT, IDC_TRIANGULATION_TIME, "", 109, 81, 107, 12},
            {STATIC, ID_NONE, "Total time (s)", 27, 102, 69, 12},
            {EDIT, IDC_TOTAL_TIME, "", 109, 100, 107, 12},
            {STATIC, ID_NONE, "No of Point-in-Triangle tests", 29, 137, 94, 10},
            {EDIT, IDC_TESTS, "", 121, 135, 107, 12},
            {STATIC, ID_NONE, "No of Swaps", 31, 153, 69, 11},
            {EDIT, IDC_SWAPS, "", 123, 153, 107, 12},
            OK_BUTTON,
        }};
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
        229,
        {
            {ControlKind::Icon, ID_NONE, "128", 11, 17, 21, 20},
            {STATIC, ID_NONE, "Vexa Delaunay Triangulation Version 1.0", 52, 14, 185, 11},
            {STATIC, ID_NONE, "Sweep-line Delaunay Triangulation Version 1.0", 51, 26, 185, 17},
            {STATIC, ID_NONE, ABOUT_PROGRAM, 51, 48, 210, 64},
            {STATIC, ID_NONE, "Delmesh " DELMESH_VERSION, 51, 118, 185, 11},
            {ControlKind::DefaultButton, IDOK, "OK", 95, 169, 50, 14},
        }};
    return dialog;
}

}  // namespace delmesh
