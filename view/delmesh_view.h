#pragma once
// The view: the one place where every user action lands. It owns the point
// set and the drawing extent, runs each command from start to end (its long
// part through the runner it is given), and draws into its window through
// the platform layer only, so the desktop shell, the command line and the
// tests all drive the same handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/view/command_runner.h>
#include <delmesh/view/drawing.h>
#include <delmesh/view/run_comparison.h>
#include <delmesh/view/scene.h>
#include <delmesh/commands/command_error.h>
#include <delmesh/commands/stress_passes.h>
#include <delmesh/io/point_file.h>
#include <delmesh/points/point_set.h>
#include <delmesh/points/random_points.h>
#include <delmesh/texts/program_texts.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/vexa/vexa.h>
#include <delmesh/watch/watch_recording.h>
#include <delmesh/platform/dialogs.h>
#include <delmesh/platform/window.h>

namespace delmesh {

// What the desktop workbench fixes and the command line and tests may set.
struct ViewSettings {
    int32_t generateCount = GENERATED_POINT_COUNT;
    // Seeds the generation, the Vexa shuffle and the stress run; unset, each
    // command seeds from the clock.
    std::optional<uint32_t> seed;
    // Passes of the stress run; unset, it runs until the application is ended.
    std::optional<int64_t> stressPasses;
    // When set, every stress pass is judged and the run stops at the first
    // failing set, whose files stay on disk.
    StressCheck stressCheck;
    // The file "ExecuteAndStore" writes.
    std::string storeFile = STORE_FILE;
    // Told now and then how many points the generation has made.
    std::function<void(int32_t)> generateProgress;
    // Told the path of every point file loaded.
    std::function<void(const std::string&)> pointsLoaded;
    // Where the commands' work runs; unset, in place (RunInPlace). A runner
    // returns once the completion has run.
    CommandRunner runner;
    // On, a new picture is left to the window's own repaint (which draws it
    // through the scene's index, away from the commands' thread), and every
    // result is indexed where its work runs; off, the command draws it
    // whole, as the command line does.
    bool windowDrawsScene = false;
    // Whether the work per point is wanted as soon as a result is in (its
    // layer is on). Counting it is a second run of the algorithm, as long
    // as the first at ten million points, so otherwise it waits until asked
    // for (CountWorkOfResult).
    std::function<bool()> workWanted;
};

// What a command did, for the shell to report.
struct CommandOutcome {
    // Declined at its first dialog: it did nothing at all.
    bool declined = false;
    // Stopped on request: the points, the picture and the files are as they
    // were.
    bool stopped = false;
    // Refused (a file that cannot be read): likewise, nothing changed.
    bool failed = false;
    // How long its work took, from its start to its result: not the dialogs
    // before it nor those that show its result. Empty when it ran no work.
    std::optional<double> workSeconds;
    // The file it wrote, to say where it went; empty when it wrote none.
    std::string writtenFile;
    // The run a Watch command recorded, for the window to play back.
    std::shared_ptr<const WatchRecording> recording;
};

class CDelmeshView : public PaintClient {
public:
    CDelmeshView(Window& window, Dialogs& dialogs, ViewSettings settings = {});
    ~CDelmeshView() override;
    CDelmeshView(const CDelmeshView&) = delete;
    CDelmeshView& operator=(const CDelmeshView&) = delete;

    // Runs the handler of a command id and says what it did; nothing when
    // the view has no handler for it.
    std::optional<CommandOutcome> OnCommand(int id);

    // The paint handler: the last picture drawn, from the scene, at the
    // window's present size.
    void OnDraw(DeviceContext& dc) override;

    void OnLoadPnt();
    void OnLoadDat();
    // A load without its file dialog: the file named on the command line,
    // opened as a document or chosen from the recent files. Stopped when
    // the user stopped it, with the points as they were.
    CommandOutcome LoadPointsFrom(const std::string& path, PointFormat format, CommandError* error = nullptr);
    void OnGeneratePoints();
    void OnExecuteVexa();
    void OnExecuteSweep();
    void OnExecuteAndStore();
    void OnCpuVexa();
    void OnCpuSweep();
    void OnDoClustering();
    void OnStressRun();
    // Record a run event by event on the worker, for the window to play;
    // sets beyond what a recording holds are refused with a message.
    // Counts the work per point of the result on show, unless it is counted
    // already or the result has none (no run, or one since replaced).
    void CountWorkOfResult();
    void OnWatchSweep();
    void OnWatchVexa();
    // The comparison on the loaded points, or on a size series of them: the
    // one command without a table entry, since its results go to a window
    // of the shell's own, through show.
    using ComparisonShown = std::function<void(const std::vector<InputComparison>&)>;
    CommandOutcome OnCompare(ComparisonRequest request, const ComparisonShown& show);
    // Writes the result on show to path, in the format its extension names
    // (io/mesh_files.h), as a command's work: on the worker, its progress
    // watched, the file named in the outcome once it is whole. A file that
    // cannot be written is reported; there is nothing to write without a
    // result.
    CommandOutcome ExportMesh(const std::string& path);

    // Takes a context for the window, reads the frame's client rectangle into
    // drawArea and fills it with the background colour. The caller draws with
    // the context and hands it back to the window.
    std::unique_ptr<DeviceContext> ClearDrawArea();
    // The picture a command shows: the scene it just made, on the cleared
    // area at the fit view, as every repaint that follows draws it.
    void DrawNewScene();

    PixelRect drawArea;
    PointSet points;
    int32_t drawPoints = 0;  // 1: a load left crosses of the points on the drawing
    // What the last command drew, for every repaint that follows.
    Scene scene;
    ViewSettings settings;
    // Passes the last stress run completed.
    int64_t stressPassesDone = 0;
    // How far the running command's work has come; setting its
    // cancelRequested stops the work at its next check, and the command then
    // leaves the points, the picture and the files as they were.
    WorkProgress progress;
    // The algorithm run last on these points, which an edit of them runs
    // again: 0 for none (a new set), else ID_EXECUTE_SWEEP or ID_EXECUTE_VEXA.
    int lastAlgorithm = 0;
    // The points as they are after an edit, as crosses, the algorithm's
    // result gone until it runs again.
    void ShowEditedPoints();

    // What the result on show merged as copies (MergedNote), for the status
    // bar; empty when it merged none.
    std::string mergedNote;
    // The work each point's insertion cost in each algorithm, on all the
    // loaded points, counted with the last comparison; empty when it was
    // stopped first.
    std::vector<int64_t> comparedSweepWork, comparedVexaWork;

private:
    struct LoadKind {
        const char* defaultExtension;
        const char* filter;
        PointFormat format;
    };
    void LoadPointFile(const LoadKind& kind);
    void ShowSweepResult(MeshStyle (*styleFor)(const PointSet& points));
    void Watch(WatchedAlgorithm algorithm);
    // The work each point of the result on show cost, counted on the worker
    // after the run, on the points as the run took them. The run's time and
    // outcome are kept as they were.
    void CountWork(WatchedAlgorithm algorithm, const PointSet& input, std::optional<uint32_t> seed);
    // Remembers the run of the result on show for counting its work, and
    // counts it at once when it is wanted.
    void OfferWork(WatchedAlgorithm algorithm, std::optional<uint32_t> seed);
    struct UncountedWork {
        WatchedAlgorithm algorithm;
        std::optional<uint32_t> seed;
        uint64_t generation;
    };
    std::optional<UncountedWork> uncountedWork;
    // Runs work through the runner, then apply (both algorithms watched by
    // progress); work that was stopped applies nothing, and work that ran
    // out of memory is told as such.
    void Run(CommandWork work, std::function<void()> apply);
    void ReportOutOfMemory();
    void ShowLoaded(PointSet& loaded, SceneIndex index, const CommandError& error, const std::string& path);
    // Tells the user, with the warning icon, what could not be done.
    void ShowProblem(const std::string& text);
    // "Points are not loaded" as a plain message, a failure with the warning
    // icon; nothing for no error.
    void ShowError(const CommandError& error);
    WorldBox Box() const;
    // The index of a new result, when the window draws through one.
    SceneIndex IndexFor(const CompactMesh& mesh) const;

    // What the running command did so far, handed back when it ends.
    CommandOutcome outcome;
    Window& window;
    Dialogs& dialogs;
    // The Vexa search counters, summed over every run of the view's life, as
    // the timing dialog has always shown them.
    VexaCounterTotals vexaTotals;
};

}  // namespace delmesh
