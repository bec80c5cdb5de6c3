#include <delmesh/view/delmesh_view.h>

#include <chrono>
#include <new>

#include <delmesh/view/command_table.h>
#include <delmesh/view/resources.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/store_triangulation.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/mesh/clustering.h>
#include <delmesh/points/random15.h>

namespace delmesh {

CDelmeshView::CDelmeshView(Window& window, Dialogs& dialogs, ViewSettings settings)
    : settings(std::move(settings)), window(window), dialogs(dialogs)
{
}

CDelmeshView::~CDelmeshView() { ReleasePoints(points); }

std::optional<CommandOutcome> CDelmeshView::OnCommand(int id)
{
    for (const ViewCommand& command : ViewCommands()) {
        if (command.id == id) {
            outcome = {};
            try {
                (this->*command.handler)();
            } catch (const std::bad_alloc&) {
                ReportOutOfMemory();
            }
            return std::move(outcome);
        }
    }
    return std::nullopt;
}

void CDelmeshView::ReportOutOfMemory()
{
    // The points stay loaded; a run's own memory went with its result.
    ShowProblem(NOT_ENOUGH_MEMORY);
    window.InvalidateRect(true);
}

void CDelmeshView::Run(CommandWork work, std::function<void()> apply)
{
    progress.Reset();
    outcome.stopped = false;
    const auto started = std::chrono::steady_clock::now();
    auto complete = [this, started, apply = std::move(apply)](std::exception_ptr failure) {
        outcome.workSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        try {
            if (failure) std::rethrow_exception(failure);
            apply();
        } catch (const WorkCancelled&) {
            // The work kept what it made to itself and the commands released
            // the algorithms: there is nothing to undo.
            outcome.stopped = true;
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory();
        }
    };
    if (settings.runner)
        settings.runner(std::move(work), std::move(complete));
    else
        RunInPlace(std::move(work), std::move(complete));
}

void CDelmeshView::ShowProblem(const std::string& text) { dialogs.MessageBox(text, MESSAGE_OK | MESSAGE_ICON_WARNING); }

std::unique_ptr<DeviceContext> CDelmeshView::ClearDrawArea()
{
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    drawArea = window.GetParentClientRect();
    dc->FillRect(drawArea, Brush{dc->GetBkColor()});
    return dc;
}

void CDelmeshView::DrawNewScene()
{
    if (settings.windowDrawsScene) return window.InvalidateRect(true);
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    DrawScene(*dc, scene, scene.box, drawArea.right, drawArea.bottom);
    window.ReleaseDC(std::move(dc));
}

void CDelmeshView::OnDraw(DeviceContext& dc)
{
    // The window may have changed size since the picture was drawn; the
    // scene is drawn again to fill it as it is now.
    PixelRect area = window.GetParentClientRect();
    DrawScene(dc, scene, scene.box, area.right, area.bottom);
}

void CDelmeshView::OnLoadPnt() { LoadPointFile({"pnt", "2D Points (*.pnt)|*.pnt", PointFormat::Pnt}); }

void CDelmeshView::OnLoadDat() { LoadPointFile({"dat", "2D Points (*.dat)|*.dat", PointFormat::Dat}); }

void CDelmeshView::LoadPointFile(const LoadKind& kind)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.defaultExtension = kind.defaultExtension;
    request.fileName = "input";
    request.filter = kind.filter;
    request.flags = FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT;
    std::string path;
    // A cancelled load keeps the points and their box.
    if (!dialogs.RunFileDialog(request, path)) {
        outcome.declined = true;
        return;
    }

    LoadPointsFrom(path, kind.format);
}

CommandOutcome CDelmeshView::LoadPointsFrom(const std::string& path, PointFormat format, CommandError* failure)
{
    outcome = {};
    // Read into a set of its own, which replaces the points only once it is
    // complete: the window goes on drawing the old ones meanwhile.
    PointSet loaded;
    SceneIndex index;
    CommandError error = CommandError::Stopped();
    Run(
        [&] {
            error = LoadPoints(loaded, path, format, &progress);
            if (!error && settings.windowDrawsScene)
                index = BuildPointIndex(loaded.xs.data(), loaded.ys.data(), loaded.count);
        },
        [&] { ShowLoaded(loaded, std::move(index), error, path); });
    if (failure) *failure = error;
    return outcome;
}

void CDelmeshView::ShowLoaded(PointSet& loaded, SceneIndex index, const CommandError& error, const std::string& path)
{
    if (error) {
        // A refused file changes nothing: the points, their mesh and the
        // picture stay as they were, and a result that took a long run to
        // make is not lost to a wrong file.
        outcome.failed = error.problem == CommandProblem::Failed;
        ShowError(error);
        window.InvalidateRect(true);
        return;
    }
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    points = std::move(loaded);
    drawPoints = 1;
    lastAlgorithm = 0;
    ShowCrosses(scene, points, std::move(index));
    // The next paint shows what the view now holds, rather than the cleared
    // area.
    window.InvalidateRect(true);
    window.ReleaseDC(std::move(dc));
    if (settings.pointsLoaded) settings.pointsLoaded(path);
}

namespace {

// What a finished run leaves the window, made on the worker: counting the
// merged points passes over every triangle.
CompactMesh CompactWithNote(const MeshView& mesh, std::string& note)
{
    note = MergedNote(mesh);
    return Compact(mesh);
}

}  // namespace

void CDelmeshView::OnExecuteVexa()
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
    } else {
        // The points take the run's order (as a run leaves them) only when
        // the run is complete.
        std::vector<int32_t> order;
        // The clock seed an unseeded shuffle would draw, drawn here so that
        // the work can be counted on the same order afterwards.
        const uint32_t seed = settings.seed ? *settings.seed : ClockSeed();
        bool shown = false;
        CompactMesh mesh;
        std::string note;
        SceneIndex index;
        Run(
            [&] {
                VexaOptions options;
                options.progress = &progress;
                options.seed = seed;
                options.totals = &vexaTotals;
                {
                    // The algorithm's own records go first: the index is
                    // built from the compact copy.
                    VexaResult result = RunVexa(points, options);
                    mesh = CompactWithNote(result.Mesh(), note);
                    order = result.InputIndex();
                }
                index = IndexFor(mesh);
            },
            [&] {
                TakeShuffledOrder(points, order);
                shown = true;
                drawPoints = 0;
                lastAlgorithm = ID_EXECUTE_VEXA;
                mergedNote = std::move(note);
                ShowMesh(scene, std::move(mesh), FILLED_MESH, Box(), std::move(index));
                DrawNewScene();
            });
        if (shown) OfferWork(WatchedAlgorithm::Vexa, seed);
    }
}

void CDelmeshView::OnExecuteSweep()
{
    ShowSweepResult([](const PointSet&) { return OUTLINED_MESH; });
    if (scene.content == Scene::Content::Mesh && !outcome.stopped) lastAlgorithm = ID_EXECUTE_SWEEP;
}

void CDelmeshView::ShowEditedPoints()
{
    drawPoints = 1;
    mergedNote.clear();
    SceneIndex index;
    if (settings.windowDrawsScene) index = BuildPointIndex(points.xs.data(), points.ys.data(), points.count);
    ShowCrosses(scene, points, std::move(index));
    window.InvalidateRect(true);
}

// The sweep's result in the style the points ask for (the clusters' depends
// on their extent).
void CDelmeshView::ShowSweepResult(MeshStyle (*styleFor)(const PointSet& points))
{
    CompactMesh mesh;
    std::string note;
    SceneIndex index;
    Run(
        [&] {
            SweepOptions options;
            options.progress = &progress;
            mesh = CompactWithNote(RunSweep(points, options).Mesh(), note);
            index = IndexFor(mesh);
        },
        [&] {
            mergedNote = std::move(note);
            ShowMesh(scene, std::move(mesh), styleFor(points), Box(), std::move(index));
            DrawNewScene();
        });
    if (!outcome.stopped && scene.content == Scene::Content::Mesh) OfferWork(WatchedAlgorithm::Sweep, std::nullopt);
}

void CDelmeshView::OnWatchSweep() { Watch(WatchedAlgorithm::Sweep); }

void CDelmeshView::OnWatchVexa() { Watch(WatchedAlgorithm::Vexa); }

void CDelmeshView::Watch(WatchedAlgorithm algorithm)
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
        return;
    }
    std::string refused;
    WatchRecording recording;
    bool recorded = false;
    Run(
        [&] {
            try {
                recording = RecordRun(algorithm, ArraysOf(points), settings.seed, &progress);
                recorded = true;
            } catch (const WatchRefused& refusal) {
                refused = refusal.what();
            }
        },
        [&] {
            if (!refused.empty()) return ShowProblem(refused);
            if (recorded) outcome.recording = std::make_shared<const WatchRecording>(std::move(recording));
        });
}

void CDelmeshView::OnExecuteAndStore()
{
    CommandError error;
    Run(
        [&] {
            SweepOptions options;
            options.progress = &progress;
            SweepResult result;
            error = StoreSweep(points, settings.storeFile, result, "", options);
        },
        [&] {
            ShowError(error);
            if (!error) outcome.writtenFile = settings.storeFile;
        });
}

CommandOutcome CDelmeshView::ExportMesh(const std::string& path)
{
    outcome = {};
    if (scene.content != Scene::Content::Mesh) return outcome;
    bool written = false;
    std::string error;
    Run(
        [&] {
            MeshFileOptions options;
            options.progress = &progress;
            written = WriteMeshFile(ViewOf(scene.mesh), path, options, &error);
        },
        [&] {
            if (written)
                outcome.writtenFile = path;
            else
                ShowProblem(error);
        });
    return outcome;
}

void CDelmeshView::OnDoClustering()
{
    ShowSweepResult([](const PointSet& points) { return ClusterStyle(ClusterThreshold(points.minX, points.maxX)); });
}

void CDelmeshView::ShowError(const CommandError& error)
{
    if (error.problem == CommandProblem::NoPoints)
        dialogs.MessageBox(POINTS_NOT_LOADED);
    else if (error.problem == CommandProblem::Failed)
        ShowProblem(error.message);
}

SceneIndex CDelmeshView::IndexFor(const CompactMesh& mesh) const
{
    return settings.windowDrawsScene ? BuildSceneIndex(mesh) : SceneIndex{};
}

WorldBox CDelmeshView::Box() const { return {points.minX, points.minY, points.maxX, points.maxY}; }

}  // namespace delmesh
