/*
 * Holds three constant tables, each built on the first call of its function and returned by
 * reference, so callers may keep the reference. They are tied together only by command ids: a menu
 * item or accelerator carries an id, and CDelmeshView::OnCommand looks that id up among the view's
 * commands to find the handler.
 */
#include <delmesh/view/command_table.h>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/view/resources.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

const std::vector<ViewCommand>& ViewCommands()
{
    // OnCommand runs the first entry whose id matches, so a second entry for the same id would
    // never run. ID_STRESS_RUN is here without a menu item.
    static const std::vector<ViewCommand> commands = {
        {ID_LOAD_PNT, &CDelmeshView::OnLoadPnt},
        {ID_LOAD_DAT, &CDelmeshView::OnLoadDat},
        {ID_GENERATE_POINTS, &CDelmeshView::OnGeneratePoints},
        {ID_EXECUTE_VEXA, &CDelmeshView::OnExecuteVexa},
        {ID_EXECUTE_SWEEP, &CDelmeshView::OnExecuteSweep},
        {ID_EXECUTE_AND_STORE, &CDelmeshView::OnExecuteAndStore},
        {ID_CPU_VEXA, &CDelmeshView::OnCpuVexa},
        {ID_CPU_SWEEP, &CDelmeshView::OnCpuSweep},
        {ID_DO_CLUSTERING, &CDelmeshView::OnDoClustering},
        {ID_STRESS_RUN, &CDelmeshView::OnStressRun},
        {ID_WATCH_SWEEP, &CDelmeshView::OnWatchSweep},
        {ID_WATCH_VEXA, &CDelmeshView::OnWatchVexa},
    };
    return commands;
}

const std::vector<MenuPopup>& MainMenu()
{
    // Exit, the three comparisons and the Help items have no entry in ViewCommands(), so OnCommand
    // returns nullopt for them and the caller must handle them. A separator's text is null: test
    // the id before reading it. Mnemonics must differ within a popup too; under Triangulation they
    // are V, S, A, E and W.
    static const std::vector<MenuPopup> menu = {
        {"&File", {{ID_LOAD_PNT, "Load PNT"}, {ID_LOAD_DAT, "Load DAT"}, {0, nullptr}, {ID_APP_EXIT, "E&xit"}}},
        // Each popup has an Alt letter of its own; the texts read as they
        // always have.
        {"&Random", {{ID_GENERATE_POINTS, "Generate Points"}}},
        {"&Triangulation",
         {{ID_EXECUTE_VEXA, "Execute_&Vexa"},
          {ID_EXECUTE_SWEEP, "Execute_&Sweep"},
          {ID_EXECUTE_AND_STORE, "Execute&AndStore"},
          {0, nullptr},
          // In the order of the runs above them.
          {ID_WATCH_VEXA, "Watch V&exa"},
          {ID_WATCH_SWEEP, "&Watch Sweep"}}},
        {MEASUREMENT_MENU_WITH_KEY, {{ID_CPU_VEXA, "CPU_Vexa"}, {ID_CPU_SWEEP, "CPU_Sweep"}}},
        {"C&lustering", {{ID_DO_CLUSTERING, "DoClustering"}}},
        // After the menus the workbench always had; Help stays last, where
        // users look for it.
        {"&Compare",
         {{ID_COMPARE_LOADED, "Compare on Loaded Points"},
          {ID_COMPARE_SERIES, "Compare Size Series"},
          {ID_COMPARE_MESHES, "Compare Meshes"}}},
        {"&Help", {{ID_KEYS_AND_MOUSE, "&Keys and Mouse"}, {ID_APP_ABOUT, "&About Delmesh..."}}},
    };
    return menu;
}

const std::vector<Accelerator>& Accelerators()
{
    // One id may have two sequences, as Ctrl+Z and Alt+Backspace both give ID_EDIT_UNDO, so a
    // search by id finds only the first.
    static const std::vector<Accelerator> keys = {
        {"Ctrl+N", ID_FILE_NEW},       {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+Z", ID_EDIT_UNDO},      {"Alt+Backspace", ID_EDIT_UNDO}, {"Ctrl+X", ID_EDIT_CUT},
        {"Shift+Delete", ID_EDIT_CUT}, {"Ctrl+C", ID_EDIT_COPY},        {"Ctrl+Insert", ID_EDIT_COPY},
        {"Ctrl+V", ID_EDIT_PASTE},     {"Shift+Insert", ID_EDIT_PASTE}, {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
    };
    return keys;
}

}  // namespace delmesh
