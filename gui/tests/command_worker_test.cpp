#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include <delmesh/commands/store_triangulation.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/io/point_file.h>
#include <delmesh/commands/stress_run.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Points in general position on the unit square, the same for a given count.
PointSet ScatteredPoints(int32_t count)
{
    PointSet points;
    points.count = count;
    // One element more than count; the loop below leaves it at zero.
    points.xs.assign(static_cast<size_t>(count) + 1, 0.0);
    points.ys.assign(static_cast<size_t>(count) + 1, 0.0);
    // A xorshift generator with a fixed start, so repeated calls with one count give identical
    // points and results can be compared.
    uint64_t state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd,
        // which gives values from 0 up to but not including 1.
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int32_t i = 0; i < count; ++i) {
        points.xs[i] = next();
        points.ys[i] = next();
    }
    // The bounds lie a little outside the unit square, so no point falls on them.
    points.minX = points.minY = -0.01;
    points.maxX = points.maxY = 1.01;
    return points;
}

// Bare names in a set, so two listings compare equal whatever order the directory is read in.
std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A file that cannot be opened reads as empty, so comparing with known text also shows that the
// file is still there.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the window looked like at one moment of the work.
struct WhileWorking {
    bool seen = false;
    // The defaults are the opposite of what the tests expect, so values that were never noted do
    // not pass for good ones.
    bool commandsEnabled = true;
    bool busyCursor = false;
    QString progress;
    QString stopButton;
    bool zoomed = false;
    QString status;
    bool progressWhole = false;  // the progress label as wide as its text
};

// Holds the work at its first report from the phase with some of it done:
// the test looks at the window while the work is known to be there, and asks
// it to stop before it could have ended, however fast it runs. The work goes
// on once the test lets go or asks it to stop (a window that closes waits for
// its work); a test that never looks lets it go after a minute and fails
// rather than hangs.
class WorkHold {
public:
    WorkHold(WorkProgress& progress, WorkPhase phase) : progress(progress)
    {
        progress.reported = [this, phase](const WorkProgress& at) {
            if (at.phase != phase || at.done == 0) return;
            std::unique_lock<std::mutex> lock(mutex);
            if (held) return;
            held = true;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            // The stop is asked for through the record, which tells no one.
            while (!released && !at.cancelRequested && std::chrono::steady_clock::now() < giveUp)
                letGo.wait_for(lock, std::chrono::milliseconds(1));
        };
    }
    ~WorkHold() { progress.reported = nullptr; }
    WorkHold(const WorkHold&) = delete;
    WorkHold& operator=(const WorkHold&) = delete;

    bool Held()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return held;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        letGo.notify_all();
    }

private:
    WorkProgress& progress;
    std::mutex mutex;
    std::condition_variable letGo;
    bool held = false;
    bool released = false;
};

}  // namespace

class CommandWorkerTest : public WorkbenchTest {
protected:
    // A small picture on screen, then many points behind it: the work takes
    // seconds, and whatever it might disturb is there to be compared.
    void PrepareBigSet(int32_t count)
    {
        LoadPoints(4);
        Choose("Triangulation", "Execute_Sweep");
        // Put straight into the view, so the scene and its generation still belong to the four
        // points.
        app->View().points = ScatteredPoints(count);
    }

    // Chooses the item; once its work has reached the phase and done some of
    // it, held there (and the status bar has caught up with it, when told
    // what it says), notes how the window looks, calls stop and lets the
    // work go on.
    WhileWorking ChooseAndStop(const QString& popup, const QString& item, WorkPhase phase,
                               const std::function<void()>& stop, const QString& progressSays = {})
    {
        WhileWorking seen;
        WorkHold hold(app->View().progress, phase);
        QTimer watcher;
        watcher.setInterval(1);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (seen.seen || !hold.Held()) return;
            if (!app->Work().Label().text().startsWith(progressSays)) return;
            seen.seen = true;
            seen.commandsEnabled =
                MenuItem("Triangulation", "Execute_Sweep")->isEnabled() || MenuItem("&File", "Load PNT")->isEnabled();
            seen.busyCursor = Frame().cursor().shape() == Qt::BusyCursor;
            seen.progress = app->Work().Label().text();
            seen.status = app->Status().Text();
            seen.progressWhole = app->Work().Label().width() >= app->Work().Label().sizeHint().width();
            seen.stopButton = app->Work().StopButton().isVisible() ? app->Work().StopButton().text() : QString();
            stop();
            hold.Release();
        });
        watcher.start();
        Choose(popup, item);
        watcher.stop();
        return seen;
    }

    void PressEscape() { QTest::keyClick(&Frame(), Qt::Key_Escape); }
    void ClickStop() { app->Work().StopButton().click(); }
};

TEST_F(CommandWorkerTest, WindowStaysAliveDuringAMillionPointSweepAndEscapeLeavesEverythingAsItWas)
{
    PrepareBigSet(1000000);
    std::ofstream("Output.trn") << "an earlier result\n";
    const std::vector<double> xs = app->View().points.xs;
    const uint64_t generation = app->View().scene.generation;
    const QImage picture = ViewPixels();
    const std::set<std::string> files = FilesIn(folder);

    WhileWorking seen = ChooseAndStop(
        "Triangulation", "ExecuteAndStore", WorkPhase::Sweeping,
        [&] {
            // The view still answers: it paints, and zooms.
            EXPECT_EQ(ViewPixels(), picture) << "the view does not paint while the work runs";
            QTest::keyClick(&Frame(), Qt::Key_Plus);
            QApplication::processEvents();
            EXPECT_FALSE(IsFit(app->Navigator().Camera())) << "the view does not zoom while the work runs";
            app->Navigator().Fit();
            PressEscape();
        },
        "Sweeping ");
    ASSERT_TRUE(seen.seen) << "the event loop stood still for the whole sweep";
    EXPECT_FALSE(seen.commandsEnabled);
    EXPECT_TRUE(seen.busyCursor);
    EXPECT_TRUE(seen.progress.startsWith("Sweeping ") && seen.progress.endsWith(" / 1,000,000 points"))
        << seen.progress.toStdString();
    EXPECT_EQ(seen.stopButton, "Cancel");

    EXPECT_FALSE(app->Worker().Busy());
    EXPECT_NE(app->Status().Text().toStdString().find("(stopped)"), std::string::npos);
    EXPECT_EQ(Contents("Output.trn"), "an earlier result\n");
    EXPECT_EQ(FilesIn(folder), files) << "a temporary file was left behind";
    EXPECT_EQ(app->View().points.xs, xs);
    EXPECT_EQ(app->View().scene.generation, generation);
    EXPECT_EQ(ViewPixels(), picture);
    EXPECT_TRUE(answerer.unexpected.empty()) << "a stopped command said something";
    EXPECT_NE(app->Status().Text().indexOf("ExecuteAndStore (stopped)"), -1) << app->Status().Text().toStdString();
    EXPECT_TRUE(MenuItem("Triangulation", "Execute_Sweep")->isEnabled()) << "the commands stay greyed";
    EXPECT_NE(Frame().cursor().shape(), Qt::BusyCursor);
    EXPECT_FALSE(app->Work().Label().isVisible());
}

// At the default width the progress reads whole, and the status bar names
// the command at work, not the verdict of the one stopped before it.
TEST_F(CommandWorkerTest, WhileWorkingTheStatusBarNamesTheCommandAndShowsTheProgressWhole)
{
    Frame().resize(1024, 700);
    PrepareBigSet(400000);
    // This first stop puts a "(stopped)" verdict in the status bar, which the next command has to
    // replace while it works.
    ChooseAndStop("Triangulation", "Execute_Vexa", WorkPhase::Inserting, [&] { ClickStop(); });
    EXPECT_NE(app->Status().Text().indexOf("Execute_Vexa (stopped)"), -1) << app->Status().Text().toStdString();
    // Waiting for a label that starts with "Sweeping " makes sure the indicator has caught up
    // before its width is measured.
    WhileWorking seen = ChooseAndStop(
        "Triangulation", "Execute_Sweep", WorkPhase::Sweeping, [&] { ClickStop(); }, "Sweeping ");
    ASSERT_TRUE(seen.seen);
    EXPECT_NE(seen.status.indexOf("Execute_Sweep: working"), -1) << seen.status.toStdString();
    EXPECT_EQ(seen.status.indexOf("(stopped)"), -1) << seen.status.toStdString();
    EXPECT_TRUE(seen.progressWhole) << seen.progress.toStdString();
    EXPECT_NE(app->Status().Text().indexOf("Execute_Sweep (stopped)"), -1) << app->Status().Text().toStdString();
}

TEST_F(CommandWorkerTest, EveryLongCommandStoppedMidwayLeavesPointsPictureAndFilesAsTheyWere)
{
    const int32_t count = 400000;
    {
        // A file to load: as large as the set the other commands work on.
        PointSet big = ScatteredPoints(count);
        ASSERT_TRUE(WritePointFile("big.pnt", count, big.xs.data(), big.ys.data()));
    }
    const struct {
        const char* popup;
        const char* item;
        WorkPhase phase;
        const char* existingFile;  // a file the command would write, there beforehand
        bool byEscape;
        bool byClosing;
    } cases[] = {
        {"Triangulation", "Execute_Vexa", WorkPhase::Inserting, nullptr, false, false},
        {"Clustering", "DoClustering", WorkPhase::Sweeping, nullptr, true, false},
        {"Meassurement", "CPU_Sweep", WorkPhase::Sweeping, "triangSweep.cpu", true, false},
        {"Meassurement", "CPU_Vexa", WorkPhase::Inserting, "triangulationF.cpu", false, false},
        {"&File", "Load PNT", WorkPhase::Reading, nullptr, true, false},
        {"Random", "Generate Points", WorkPhase::Generating, "generated.pnt", false, false},
        {"Random", "Generate Points", WorkPhase::Writing, "generated.pnt", true, false},
        {"Triangulation", "ExecuteAndStore", WorkPhase::Sweeping, "Output.trn", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " stopped while " + std::to_string(static_cast<int>(c.phase)));
        Start();
        PrepareBigSet(count);
        app->View().settings.generateCount = count;
        if (c.existingFile) std::ofstream(c.existingFile) << "kept\n";
        if (std::string(c.item) == "Load PNT") app->Dialogs().AnswerFileDialog((folder / "big.pnt").string());
        if (std::string(c.item) == "Generate Points")
            app->Dialogs().AnswerFileDialog((folder / "generated.pnt").string());
        const PointSet before = app->View().points;
        const uint64_t generation = app->View().scene.generation;
        const QImage picture = ViewPixels();
        const std::set<std::string> files = FilesIn(folder);

        WhileWorking seen = ChooseAndStop(c.popup, c.item, c.phase, [&] {
            if (c.byClosing)
                Frame().close();
            else if (c.byEscape)
                PressEscape();
            else
                ClickStop();
        });
        ASSERT_TRUE(seen.seen);
        EXPECT_FALSE(seen.commandsEnabled);
        EXPECT_FALSE(app->Worker().Busy());
        EXPECT_NE(app->Status().Text().toStdString().find("(stopped)"), std::string::npos);
        if (c.existingFile) {
            EXPECT_EQ(Contents(c.existingFile), "kept\n");
        }
        EXPECT_EQ(FilesIn(folder), files);
        EXPECT_EQ(app->View().points.count, before.count);
        EXPECT_EQ(app->View().points.xs, before.xs) << "the points moved";
        EXPECT_EQ(app->View().points.ys, before.ys);
        EXPECT_EQ(app->View().scene.generation, generation);
        if (!c.byClosing) {
            EXPECT_EQ(ViewPixels(), picture);
        }
        EXPECT_TRUE(answerer.unexpected.empty());
    }
}

TEST_F(CommandWorkerTest, WorkThatIsNotStoppedGivesWhatTheCommandGivesWithoutTheWorker)
{
    const int32_t count = 20000;
    PointSet points = ScatteredPoints(count);
    app->View().points = points;

    Choose("Triangulation", "ExecuteAndStore");
    SweepResult stored;
    ASSERT_FALSE(StoreSweep(points, "direct.trn", stored));
    EXPECT_EQ(Contents("Output.trn"), Contents("direct.trn"));
    // Where the file went is said, in full.
    const std::string wrote = ", wrote " + std::filesystem::absolute("Output.trn").string();
    EXPECT_NE(app->Status().Text().toStdString().find(wrote), std::string::npos) << app->Status().Text().toStdString();

    // The run leaves the points in the order of its shuffle, as it always did.
    Choose("Triangulation", "Execute_Vexa");
    VexaOptions options;
    options.seed = 4321;
    const VexaResult result = RunVexa(points, options);
    TakeShuffledOrder(points, result.InputIndex());
    EXPECT_EQ(app->View().points.xs, points.xs);
    EXPECT_EQ(app->View().points.ys, points.ys);
    EXPECT_EQ(app->View().scene.TriangleCount(), result.Mesh().triangleCount);
    EXPECT_EQ(app->Status().Text().toStdString().find("(stopped)"), std::string::npos);
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(CommandWorkerTest, TheStressRunCountsItsPassesUntilStopRemovesItsRecord)
{
    LoadPoints(3);
    const std::vector<double> xs = app->View().points.xs;
    // Without a set number of passes, the run goes on until the Stop button is clicked.
    app->View().settings.stressPasses.reset();
    QString shown;
    QString button;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // A filled shown marks that the button has been clicked, so later ticks do nothing.
        if (!shown.isEmpty() || app->View().progress.done < 3) return;
        if (!app->Work().Label().text().startsWith("Stress run")) return;
        // Checked while the run is going, so that its absence afterwards proves a removal and not
        // a file that was never written.
        EXPECT_TRUE(std::filesystem::exists(STRESS_POINTS_FILE));
        shown = app->Work().Label().text();
        button = app->Work().StopButton().text();
        app->Work().StopButton().click();
    });
    watcher.start();
    // Sent by its command id rather than through a menu; the call returns once the run has been
    // stopped.
    app->OnCmdMsg(ID_STRESS_RUN);
    watcher.stop();
    EXPECT_TRUE(shown.startsWith("Stress run: ") && shown.endsWith(" passes")) << shown.toStdString();
    EXPECT_EQ(button, "Stop");
    // At least 3, since more passes may finish before the stop takes effect.
    EXPECT_GE(app->View().stressPassesDone, 3);
    EXPECT_FALSE(std::filesystem::exists(STRESS_PASS_FILE));
    EXPECT_FALSE(std::filesystem::exists(STRESS_POINTS_FILE));
    EXPECT_EQ(app->View().points.xs, xs);
    EXPECT_TRUE(answerer.unexpected.empty());
}

// Checks the label text without a window or a running command, by passing the state straight to
// WorkIndicator::Text.
TEST(WorkIndicatorText, SaysThePhaseAndHowFarItHasCome)
{
    const struct {
        WorkPhase phase;
        // A total of 0 means the end is not known: Reading then shows no numbers, and the stress
        // run shows just the passes done.
        int64_t done, total;
        // Adds " - stopping" after whatever text the phase gives.
        bool stopping;
        const char* text;
        // The defaults let rows without a subject leave these out. With one, the text leads with
        // it: "Comparing cgal", 2 and 3 become "Comparing cgal, run 2 of 3: ", while with no
        // rounds and an idle phase the subject stands alone.
        const char* subject = nullptr;
        int32_t round = 0, rounds = 0;
    } cases[] = {
        {WorkPhase::Sweeping, 1234000, 10000000, false, "Sweeping 1,234,000 / 10,000,000 points"},
        {WorkPhase::Inserting, 0, 12, false, "Inserting 0 / 12 points"},
        {WorkPhase::Reading, 0, 0, false, "Reading..."},
        {WorkPhase::Sorting, 0, 2000, false, "Sorting 2,000 points..."},
        {WorkPhase::Writing, 4096, 5000, true, "Writing 4,096 / 5,000 points - stopping"},
        {WorkPhase::StressPasses, 1500, 0, false, "Stress run: 1,500 passes"},
        // A comparison names the algorithm and the run at work.
        {WorkPhase::Inserting, 4096, 10000, false, "Comparing cgal, run 2 of 3: Inserting 4,096 / 10,000 points",
         "Comparing cgal", 2, 3},
        {WorkPhase::Idle, 0, 0, true, "Checking the results... - stopping", "Checking the results"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkIndicator::Text(c.phase, c.done, c.total, c.stopping, c.subject, c.round, c.rounds).toStdString(),
                  c.text);
}

}  // namespace delmesh
