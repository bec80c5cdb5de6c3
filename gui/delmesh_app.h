#pragma once
// The application: sets up the settings, the document, the frame and the
// view, processes the command line, and handles the commands that reach
// neither the view nor the document: New, Open, About and Exit. Every point
// file loaded, however it was chosen, names the document and joins the
// recent files; the window's place and the last folder outlive it.

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/gui/busy_frame.h>
#include <delmesh/gui/command_worker.h>
#include <delmesh/gui/compare_window.h>
#include <delmesh/gui/delmesh_doc.h>
#include <delmesh/gui/main_frame.h>
#include <delmesh/gui/mesh_comparison_window.h>
#include <delmesh/gui/point_editor.h>
#include <delmesh/gui/recent_file_list.h>
#include <delmesh/gui/scene_navigator.h>
#include <delmesh/gui/selection_panel.h>
#include <delmesh/gui/statistics_panel.h>
#include <delmesh/gui/triangle_under_pointer.h>
#include <delmesh/gui/watch_player.h>
#include <delmesh/gui/work_indicator.h>
#include <delmesh/gui/workbench_status.h>
#include <delmesh/platform/qt/qt_dialogs.h>

namespace delmesh {

class CDelmeshApp {
public:
    // A QApplication must exist first. The settings reach the view.
    explicit CDelmeshApp(ViewSettings settings = {});
    virtual ~CDelmeshApp();
    CDelmeshApp(const CDelmeshApp&) = delete;
    CDelmeshApp& operator=(const CDelmeshApp&) = delete;

    // False when start-up fails (a document that cannot be opened, a command
    // line that is not understood, with the reason in *error); the
    // application then ends.
    bool InitInstance(const QStringList& arguments, std::string* error);

    // A command from the menu, an accelerator or the command line, offered
    // to the view, then the document and the frame (which handle none), then
    // the application. False when nobody handles it.
    bool OnCmdMsg(int id);

    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    void OnAppExit();
    // Loads the point file (".dat" as Load DAT, anything else as Load PNT);
    // a file that cannot be loaded is reported in the window and false, as
    // is a load the user stopped or one asked for while a command works.
    bool OpenDocumentFile(const std::string& path);
    // Compares the algorithms on the loaded points (or on a size series of
    // them) and shows the Compare window.
    CommandOutcome OnCompare(bool series);
    // Both algorithms on the loaded points, on the worker, shown side by
    // side with what differs between them.
    void OnCompareMeshes();

    CMainFrame& MainFrame() { return *frame; }
    // Null until the first comparison.
    CompareWindow* Comparison() { return compareWindow.get(); }
    // Null until the first Compare Meshes.
    MeshComparisonWindow* MeshComparison() { return meshComparison.get(); }
    CDelmeshView& View() { return *view; }
    CDelmeshDoc& Document() { return document; }
    QtDialogs& Dialogs() { return dialogs; }
    const RecentFileList& RecentFiles() const { return recentFiles; }
    SceneNavigator& Navigator() { return *navigator; }
    WorkbenchStatus& Status() { return *status; }
    TriangleUnderPointer& TriangleStatus() { return *triangleStatus; }
    SelectionPanel& Selection() { return *selection; }
    StatisticsPanel& Statistics() { return *statistics; }
    CommandWorker& Worker() { return *worker; }
    WorkIndicator& Work() { return *workIndicator; }
    WatchPlayer& Player() { return *player; }
    PointEditor& Editor() { return *editor; }

    // Where the window's place and the file dialogs' folder are kept.
    static constexpr const char* WINDOW_GEOMETRY_KEY = "Settings/Window Geometry";
    static constexpr const char* LAST_FOLDER_KEY = "Settings/Last Folder";
    // Whether the view keeps a world unit as long across as up.
    static constexpr const char* EQUAL_ASPECT_KEY = "Settings/Equal Aspect";

private:
    void SetRegistryKey(const char* key);
    void LoadStdProfileSettings();
    void RunCommandsLater(const std::vector<int>& commands, const std::string& windowImagePath);
    void OnPointsLoaded(const std::string& path);
    // After every command: the status bar, and the folder a dialog chose.
    // The time is the outcome's work, else the clock's.
    void AfterCommand(const std::string& name, const CommandOutcome& outcome, double clockSeconds);
    void AfterCommand(const std::string& name, double seconds);
    // Export Mesh..., once its file is chosen.
    void ExportMesh(const std::string& path);
    void SaveWindowPlace();
    // The status bar's progress and stop button, the busy cursor and the
    // greyed commands while the worker runs.
    void StartWorkIndicators();
    void ShowComparison(const std::vector<InputComparison>& comparisons);

    ViewSettings viewSettings;
    QtDialogs dialogs;
    CDelmeshDoc document;
    RecentFileList recentFiles;
    // The view draws into the frame's widget, so it goes first.
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CDelmeshView> view;
    std::unique_ptr<SceneNavigator> navigator;
    std::unique_ptr<WorkbenchStatus> status;
    std::unique_ptr<TriangleUnderPointer> triangleStatus;
    std::unique_ptr<SelectionPanel> selection;
    std::unique_ptr<StatisticsPanel> statistics;
    std::unique_ptr<WatchPlayer> player;
    std::unique_ptr<CompareWindow> compareWindow;
    std::unique_ptr<MeshComparisonWindow> meshComparison;
    // Runs the view's work; goes before the view, whose state its thread uses.
    std::unique_ptr<CommandWorker> worker;
    std::unique_ptr<WorkIndicator> workIndicator;
    std::unique_ptr<BusyFrame> busyFrame;
    std::unique_ptr<PointEditor> editor;
    // The command chosen last, which the status bar names while it works.
    std::string currentCommand;
};

}  // namespace delmesh
