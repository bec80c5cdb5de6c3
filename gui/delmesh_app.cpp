#include <delmesh/gui/delmesh_app.h>

#include <delmesh/gui/action_names.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QBuffer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <delmesh/view/command_table.h>
#include <delmesh/view/resources.h>
#include <delmesh/io/point_file.h>
#include <delmesh/gui/view_export.h>
#include <delmesh/gui/about_dlg.h>
#include <delmesh/gui/application_icon.h>
#include <delmesh/gui/file_menu_additions.h>
#include <delmesh/gui/keys_and_mouse.h>
#include <delmesh/gui/point_file_drop.h>
#include <delmesh/gui/view_context_menu.h>
#include <delmesh/gui/view_menu.h>
#include <delmesh/gui/work_histogram.h>
#include <delmesh/gui/workbench_command_line.h>

namespace delmesh {

namespace {
// Open offers the point files first, then any file; each is read as points
// by its extension.
const FileDialogRequest OPEN_DOCUMENT_REQUEST{FileDialogKind::Open, "", "", POINT_FILES_FILTER,
                                              FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};

// The menu text of a command without its mnemonic, or its id for the
// commands no menu names.
std::string CommandName(int id)
{
    for (const MenuPopup& popup : MainMenu())
        for (const MenuItem& item : popup.items)
            if (item.id == id && item.text) return QString::fromUtf8(item.text).remove('&').toStdString();
    return "command " + std::to_string(id);
}
}  // namespace

CDelmeshApp::CDelmeshApp(ViewSettings settings)
    : viewSettings(std::move(settings)), dialogs(APPLICATION_TITLE), recentFiles(RECENT_FILE_COUNT)
{
}

CDelmeshApp::~CDelmeshApp() = default;

bool CDelmeshApp::InitInstance(const QStringList& arguments, std::string* error)
{
    SetRegistryKey(SETTINGS_KEY);
    LoadStdProfileSettings();

    frame = std::make_unique<CMainFrame>([this](int id) { OnCmdMsg(id); });
    const QIcon icon = ApplicationIcon();
    frame->setWindowIcon(icon);
    dialogs.SetIcon(IDI_APPLICATION_ICON, icon);
    dialogs.SetOwner(frame.get());
    viewSettings.pointsLoaded = [this](const std::string& path) { OnPointsLoaded(path); };
    worker = std::make_unique<CommandWorker>();
    viewSettings.runner = worker->Runner();
    viewSettings.windowDrawsScene = true;
    viewSettings.workWanted = [this] { return navigator && navigator->Layers().work; };
    view = std::make_unique<CDelmeshView>(frame->ViewWindow(), dialogs, viewSettings);
    StartWorkIndicators();
    navigator = std::make_unique<SceneNavigator>(view->scene, frame->ViewWindow());
    view->scene.beforeChange = [this] {
        navigator->ReleaseScene();
        if (statistics) statistics->ReleaseScene();
    };
    navigator->SetEqualAspect(QSettings().value(EQUAL_ASPECT_KEY, true).toBool());
    frame->ViewWindow().SetPaintClient(navigator.get());
    navigator->InstallKeys(*frame);
    status = std::make_unique<WorkbenchStatus>(*frame->statusBar());
    status->SetCounts(0, 0);
    triangleStatus =
        std::make_unique<TriangleUnderPointer>(view->scene, *navigator, frame->ViewWindow(), *frame->statusBar());
    player = std::make_unique<WatchPlayer>(*frame, *navigator);
    // The result's triangles are not the ones played: neither the pointer's
    // nor a click's are looked up meanwhile.
    navigator->pointerMoved = [this](std::optional<WorldPoint> at) {
        status->SetPointer(at);
        triangleStatus->PointerAt(player->Active() ? std::nullopt : at);
    };
    selection = std::make_unique<SelectionPanel>(view->scene, *navigator, frame->ViewWindow(), *frame);
    navigator->clicked = [this](WorldPoint at) {
        if (!player->Active()) selection->Click(at);
    };
    // Esc stops running work; with none running, it ends a playback, drops
    // the points selected in Edit mode, leaves Edit mode, or else drops the
    // selection.
    workIndicator->whenIdle = [this] {
        if (player->Active())
            player->Leave();
        else if (editor && editor->Editing() && !editor->Selection().empty())
            editor->ClearSelection();
        else if (editor && editor->Editing())
            editor->SetEditing(false);
        else
            selection->Clear();
    };
    AddFileMenuItems({*frame, dialogs, view->scene, *navigator, *triangleStatus, [this] { return view->points.count; },
                      [this](const std::string& path) { ExportMesh(path); }});
    QMenu* viewMenu = AddViewMenu(
        *frame, *navigator, *triangleStatus, [](bool on) { QSettings().setValue(EQUAL_ASPECT_KEY, on); },
        [this] { view->CountWorkOfResult(); });
    QAction* panel = selection->Dock().toggleViewAction();
    panel->setText("&Selection Panel");
    panel->setShortcut(QKeySequence("Ctrl+8"));
    viewMenu->addAction(panel);
    statistics = std::make_unique<StatisticsPanel>(view->scene, *frame);
    QAction* figures = statistics->Dock().toggleViewAction();
    figures->setText("S&tatistics Panel");
    figures->setShortcut(QKeySequence("Ctrl+9"));
    viewMenu->addAction(figures);
    {
        // The right-click menu: the View menu's layers and File's Export
        // View..., the very same actions.
        auto named = [this](const char* name) { return frame->findChild<QAction*>(name); };
        auto* clearSelection = new QAction("Clear &Selection", frame.get());
        QObject::connect(clearSelection, &QAction::triggered, frame.get(), [this] { selection->Clear(); });
        SetViewContextMenu(frame->ViewWindow(),
                           {navigator->FitAction(), nullptr, named(POINTS_LAYER_ACTION), named(EDGES_LAYER_ACTION),
                            named(FILL_LAYER_ACTION), named(VORONOI_LAYER_ACTION), nullptr, clearSelection,
                            named(EXPORT_VIEW_ACTION)});
    }
    {
        PointEditor::Hooks hooks;
        hooks.runAgain = [this](int id) {
            const std::string name = CommandName(id);
            currentCommand = name;
            QElapsedTimer clock;
            clock.start();
            const CommandOutcome outcome = view->OnCommand(id).value_or(CommandOutcome{});
            navigator->KeepCamera();
            AfterCommand(name, outcome, clock.nsecsElapsed() / 1e9);
        };
        hooks.showPoints = [this](const std::string& note) {
            view->ShowEditedPoints();
            navigator->KeepCamera();
            AfterCommand("Edit", 0.0);
            if (!note.empty()) frame->statusBar()->showMessage(QString::fromStdString(note));
        };
        hooks.title = [this] { return document.GetTitle(); };
        hooks.saved = [this](const std::string& path) {
            // The edited points are now that file's; their history stays.
            document.OnOpenDocument(path);
            status->SetFile(path);
            status->SetCommand("Save Points As", 0.0,
                               QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
        };
        editor = std::make_unique<PointEditor>(*frame, *view, *navigator, dialogs, *worker, std::move(hooks));
        // Edit mode's Delete Points ends the right-click menu, for a
        // selection made with the mouse in hand.
        auto* separator = new QAction(&frame->ViewWindow());
        separator->setSeparator(true);
        frame->ViewWindow().addAction(separator);
        frame->ViewWindow().addAction(editor->DeleteAction());
        QMenu* file = qobject_cast<QMenu*>(frame->RecentFilesMenu().parent());
        if (file) {
            auto* save = new QAction("Save Points &As...", file);
            save->setShortcut(QKeySequence("Ctrl+Shift+S"));
            QObject::connect(save, &QAction::triggered, file, [this] {
                if (!worker->Busy()) editor->SaveAs();
            });
            file->insertAction(frame->RecentFilesMenu().menuAction(), save);
        }
    }
    new PointFileDrop(*frame, [this](const std::string& path) { OpenDocumentFile(path); });
    frame->mayClose = [this] { return editor->MayDrop(); };
    frame->closing = [this] {
        // The work would outlive the window it reports to.
        worker->StopAndWait();
        SaveWindowPlace();
    };
    frame->ShowRecentFiles(recentFiles.Files(), [this](const std::string& path) { OpenDocumentFile(path); });
    {
        QSettings settings;
        frame->restoreGeometry(settings.value(WINDOW_GEOMETRY_KEY).toByteArray());
        dialogs.SetFolder(settings.value(LAST_FOLDER_KEY).toString().toStdString());
    }

    WorkbenchCommandLine commandLine;
    if (!ParseWorkbenchCommandLine(arguments, commandLine, error)) return false;
    for (const std::string& answer : commandLine.fileDialogAnswers) dialogs.AnswerFileDialog(answer);
    OnFileNew();
    frame->show();
    // After the window is up, so that a file that cannot be loaded is
    // reported in it.
    if (!commandLine.documentPath.empty()) OpenDocumentFile(commandLine.documentPath);
    RunCommandsLater(commandLine.commands, commandLine.windowImagePath);
    return true;
}

void CDelmeshApp::SetRegistryKey(const char* key)
{
    QCoreApplication::setOrganizationName(key);
    QCoreApplication::setApplicationName(APPLICATION_TITLE);
}

void CDelmeshApp::LoadStdProfileSettings()
{
    QSettings settings;
    recentFiles.ReadList(settings);
}

void CDelmeshApp::RunCommandsLater(const std::vector<int>& commands, const std::string& windowImagePath)
{
    if (commands.empty() && windowImagePath.empty()) return;
    // Delivered through the event loop once the window is up, as command
    // messages posted to the frame would be.
    QTimer::singleShot(0, frame.get(), [this, commands, windowImagePath] {
        for (int id : commands) {
            // A user chooses the next command from a window that has caught
            // up with its repaints; a repaint still pending would otherwise
            // wipe out what the command draws.
            frame->ViewWindow().UpdateWindow();
            OnCmdMsg(id);
        }
        if (!windowImagePath.empty()) {
            // The saved image is the exact picture, not one on its way.
            navigator->SetDrawAtOnce(true);
            frame->ViewWindow().InvalidateRect(true);
            // The status bar's fields are laid out again once their new texts
            // are seen; before that a longer text is shown cut.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // As every file we write: a failed save leaves no half image
            // under the name, and a device or a pipe is written in place.
            QBuffer image;
            image.open(QIODevice::WriteOnly);
            std::string why = "cannot be drawn";
            if (!frame->grab().save(&image, "png") || !WritePictureFile(windowImagePath, image.data(), &why)) {
                std::fprintf(stderr, "delmesh-workbench: %s: cannot save the window image: %s\n",
                             windowImagePath.c_str(), why.c_str());
                QCoreApplication::exit(1);
                return;
            }
            OnAppExit();
        }
    });
}

bool CDelmeshApp::OnCmdMsg(int id)
{
    // One command at a time; the menus say so, and keys or a second path in
    // must not get round them. An undo while the mesh follows an edit is
    // the edits' own: the editor stops that run and starts the next.
    const bool undoingEdit = id == ID_EDIT_UNDO && editor && editor->Rerunning();
    if (worker && worker->Busy() && id != ID_APP_EXIT && id != ID_APP_ABOUT && id != ID_KEYS_AND_MOUSE && !undoingEdit)
        return true;
    if ((id == ID_LOAD_PNT || id == ID_LOAD_DAT || id == ID_GENERATE_POINTS || id == ID_FILE_NEW) && editor &&
        !editor->MayDrop())
        return true;
    QElapsedTimer clock;
    clock.start();
    // About may open while work runs, which the status bar still names.
    const std::string name = CommandName(id);
    if (!worker || !worker->Busy()) currentCommand = name;
    // Any other command ends a playback: what it shows is its own.
    if (player && id != ID_APP_ABOUT && id != ID_KEYS_AND_MOUSE) player->Leave();
    if (std::optional<CommandOutcome> outcome = view ? view->OnCommand(id) : std::nullopt) {
        if (editor && id == ID_GENERATE_POINTS && !outcome->declined && !outcome->stopped) editor->Forget();
        // A command declined at its dialog did nothing to report; one that
        // ran work reports the work, not the dialogs around it.
        if (!outcome->declined) AfterCommand(name, *outcome, clock.nsecsElapsed() / 1e9);
        if (outcome->recording) {
            selection->Clear();
            player->Start(std::move(outcome->recording));
        }
        return true;
    }
    switch (id) {
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_EDIT_UNDO:
        editor->Undo();
        return true;
    case ID_KEYS_AND_MOUSE:
        ShowKeysAndMouse(*frame);
        return true;
    case ID_APP_EXIT:
        OnAppExit();
        return true;
    case ID_COMPARE_LOADED:
    case ID_COMPARE_SERIES: {
        // Its time is the whole command's, dialogs and windows included.
        CommandOutcome compared = OnCompare(id == ID_COMPARE_SERIES);
        compared.workSeconds.reset();
        AfterCommand(name, compared, clock.nsecsElapsed() / 1e9);
        return true;
    }
    case ID_COMPARE_MESHES:
        OnCompareMeshes();
        AfterCommand(name, clock.nsecsElapsed() / 1e9);
        return true;
    default:
        return false;
    }
}

void CDelmeshApp::OnFileNew()
{
    document.OnNewDocument();
    frame->UpdateTitle(document.GetTitle());
    if (editor) editor->Forget();
    if (status) status->SetFile(document.GetTitle());
}

void CDelmeshApp::OnFileOpen()
{
    std::string path;
    if (dialogs.RunFileDialog(OPEN_DOCUMENT_REQUEST, path)) OpenDocumentFile(path);
}

bool CDelmeshApp::OpenDocumentFile(const std::string& path)
{
    if (worker->Busy()) return false;
    if (editor && !editor->MayDrop()) return false;
    player->Leave();
    QElapsedTimer clock;
    clock.start();
    const std::string name = CommandName(PointFormatForPath(path) == PointFormat::Dat ? ID_LOAD_DAT : ID_LOAD_PNT);
    currentCommand = name;
    CommandError error;
    const CommandOutcome outcome = view->LoadPointsFrom(path, PointFormatForPath(path), &error);
    AfterCommand(name, outcome, clock.nsecsElapsed() / 1e9);
    return !error;
}

void CDelmeshApp::OnPointsLoaded(const std::string& path)
{
    document.OnOpenDocument(path);
    frame->UpdateTitle(document.GetTitle());
    if (editor) editor->Forget();
    recentFiles.Add(document.GetPathName());
    QSettings settings;
    recentFiles.WriteList(settings);
    frame->ShowRecentFiles(recentFiles.Files(), [this](const std::string& recent) { OpenDocumentFile(recent); });
    status->SetFile(path);
    // The next file dialog opens where these points came from, also when
    // they came from the command line, a drop or the recent files.
    dialogs.SetFolder(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
}

void CDelmeshApp::ExportMesh(const std::string& path)
{
    if (worker->Busy()) return;
    const std::string name = "Export Mesh";
    currentCommand = name;
    const CommandOutcome outcome = view->ExportMesh(path);
    if (outcome.workSeconds) AfterCommand(name, outcome, 0.0);
}

void CDelmeshApp::AfterCommand(const std::string& name, double seconds)
{
    AfterCommand(name, CommandOutcome{}, seconds);
}

void CDelmeshApp::AfterCommand(const std::string& name, const CommandOutcome& outcome, double clockSeconds)
{
    const double seconds = outcome.workSeconds.value_or(clockSeconds);
    const Scene& scene = view->scene;
    navigator->FollowScene();
    selection->FollowScene();
    statistics->FollowScene();
    const bool mesh = scene.content == Scene::Content::Mesh;
    status->SetCounts(view->points.count, mesh ? scene.TriangleCount() : 0, mesh ? view->mergedNote : std::string());
    if (outcome.failed)
        status->SetRefused(name);
    else
        status->SetCommand(
            name + (outcome.stopped ? " (stopped)" : ""), seconds,
            outcome.writtenFile.empty()
                ? std::string()
                : QFileInfo(QString::fromStdString(outcome.writtenFile)).absoluteFilePath().toStdString());
    if (!dialogs.Folder().empty()) {
        QSettings settings;
        settings.setValue(LAST_FOLDER_KEY, QString::fromStdString(dialogs.Folder()));
    }
}

void CDelmeshApp::StartWorkIndicators()
{
    worker->requestStop = [this] { view->progress.cancelRequested = true; };
    workIndicator = std::make_unique<WorkIndicator>(*frame, view->progress, worker->requestStop);
    busyFrame = std::make_unique<BusyFrame>(*frame, frame->RecentFilesMenu());
    worker->workingChanged = [this](bool working) {
        if (working) {
            // Undo stays within reach of the edit whose mesh is at work.
            busyFrame->Enter(editor && editor->Rerunning() ? editor->UndoAction() : nullptr);
            workIndicator->Show();
            if (status) status->SetWorking(currentCommand);
        } else {
            workIndicator->Hide();
            busyFrame->Leave();
            if (status) status->SetWorking({});
        }
    };
}

void CDelmeshApp::SaveWindowPlace()
{
    QSettings settings;
    settings.setValue(WINDOW_GEOMETRY_KEY, frame->saveGeometry());
}

void CDelmeshApp::OnAppAbout()
{
    CAboutDlg about;
    dialogs.DoModal(about);
}

void CDelmeshApp::OnAppExit() { frame->close(); }

CommandOutcome CDelmeshApp::OnCompare(bool series)
{
    ComparisonRequest request;
    request.name = document.GetTitle();
    request.series = series;
    return view->OnCompare(request,
                           [this](const std::vector<InputComparison>& comparisons) { ShowComparison(comparisons); });
}

void CDelmeshApp::OnCompareMeshes()
{
    if (view->points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED, MESSAGE_OK | MESSAGE_ICON_WARNING);
        return;
    }
    // The work reads its own copy: nothing the window holds changes under it.
    auto points = std::make_shared<PointSet>(view->points);
    auto pair = std::make_shared<MeshPair>();
    // The status bar's progress and Cancel (and Esc) reach the runs
    // through the view's record, as for its own commands.
    view->progress.Reset();
    WorkProgress* progress = &view->progress;
    worker->Run([points, pair, progress] { MakeMeshPair(*points, *pair, progress); },
                [this, pair](std::exception_ptr failure) {
                    if (failure) {
                        std::string why = "Compare Meshes: not enough memory for both meshes";
                        try {
                            std::rethrow_exception(failure);
                        } catch (const WorkCancelled&) {
                            return;  // cancelled: nothing to show or say
                        } catch (const std::bad_alloc&) {
                        } catch (const std::exception& e) {
                            why = std::string("Compare Meshes: ") + e.what();
                        }
                        dialogs.MessageBox(why, MESSAGE_OK | MESSAGE_ICON_WARNING);
                        return;
                    }
                    if (!meshComparison) meshComparison = std::make_unique<MeshComparisonWindow>(frame.get());
                    meshComparison->Show(std::move(*pair));
                });
}

void CDelmeshApp::ShowComparison(const std::vector<InputComparison>& comparisons)
{
    if (!compareWindow) {
        const FileDialogRequest saveCsv{FileDialogKind::Save, "csv", "compare.csv", "CSV Files (*.csv)|*.csv|",
                                        FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
        compareWindow = std::make_unique<CompareWindow>(
            frame.get(), [this, saveCsv](std::string& path) { return dialogs.RunFileDialog(saveCsv, path); },
            [this](const std::string& error) { dialogs.MessageBox(error, MESSAGE_OK | MESSAGE_ICON_WARNING); });
    }
    std::vector<WorkSeries> work;
    if (!view->comparedSweepWork.empty())
        work.push_back({"sweep (flips)", QColor(220, 40, 40), view->comparedSweepWork});
    if (!view->comparedVexaWork.empty())
        work.push_back({"Vexa (points tested + flips)", QColor(0, 150, 60), view->comparedVexaWork});
    compareWindow->Show(comparisons, std::move(work));
}

}  // namespace delmesh
