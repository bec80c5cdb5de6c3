/*
 * Checks that a view command hands its work to the runner once, and that what the runner does with
 * it decides how the command ends: complete, failed or stopped. The first test's runner raises the
 * view's cancel flag and then runs the work in place; the test walks the whole command table and
 * compares points, scene, window, dialogs and files with what was noted beforehand. The second
 * test's runner can pass a ready-made exception to the completion instead of running the work.
 * Both tests set the runner first and build the view from those settings afterwards.
 */
#include <new>
#include <set>

#include <delmesh/view/command_table.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/tests/view_fixture.h>
#include <delmesh/commands/stress_run.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

namespace {

// Lists names only and does not look into subfolders, so a file whose text was changed goes
// unnoticed here; the test reads those texts itself.
std::set<std::string> FilesHere()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename());
    return names;
}

}  // namespace

// A view whose runner can stop a command the moment its work starts, as a
// user who presses Esc at once.
class StoppedCommandTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        settings.runner = [this](CommandWork work, CommandCompletion completion) {
            ++works;
            // The lambda looks up view when a command runs, so it reaches the view assigned below.
            // The flag goes up before the work starts, so the request is already pending at the
            // work's first step.
            if (stopEveryCommand) view->progress.cancelRequested = true;
            RunInPlace(std::move(work), std::move(completion));
        };
        view = std::make_unique<CDelmeshView>(window, dialogs, settings);
    }

    bool stopEveryCommand = false;
    int works = 0;
};

TEST_F(StoppedCommandTest, EveryCommandStoppedAtOnceLeavesPointsPictureAndFilesAsTheyWere)
{
    Load(Lattice(12, 1.5));
    WriteText("more.pnt", "3\n0, 0\n1, 0\n0, 1\n");
    WriteText("more.dat", "3\n0 0\n1 0\n0 1\n");
    // These names exist beforehand with known text: overwriting one would leave the list of names
    // as it was, but not the word "kept".
    for (const char* file : {"Output.trn", "triangSweep.cpu", "triangulationF.cpu", "fresh.pnt"})
        WriteText(file, "kept\n");
    // With no pass count set, the stress run has to end through the cancel request and not by
    // reaching its count.
    view->settings.stressPasses.reset();

    const std::vector<double> xs = view->points.xs, ys = view->points.ys;
    const uint64_t generation = view->scene.generation;
    const std::set<std::string> files = FilesHere();
    stopEveryCommand = true;
    for (const ViewCommand& command : ViewCommands()) {
        SCOPED_TRACE(command.id);
        // The commands that ask for a file need an answer, or they would end as cancelled dialogs
        // before any work reached the runner.
        if (command.id == ID_LOAD_PNT) dialogs.AnswerFileDialog("more.pnt");
        if (command.id == ID_LOAD_DAT) dialogs.AnswerFileDialog("more.dat");
        if (command.id == ID_GENERATE_POINTS) dialogs.AnswerFileDialog("fresh.pnt");
        const int worksBefore = works;
        const std::optional<CommandOutcome> outcome = view->OnCommand(command.id);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(works, worksBefore + 1) << "the command's work did not go through the runner";
        EXPECT_TRUE(outcome->stopped);
        EXPECT_EQ(view->points.xs, xs);
        EXPECT_EQ(view->points.ys, ys);
        EXPECT_EQ(view->scene.generation, generation);
        EXPECT_TRUE(window.calls.empty()) << "a stopped command drew";
        EXPECT_TRUE(dialogs.messages.empty()) << "a stopped command said something";
        EXPECT_TRUE(dialogs.dialogs.empty());
        EXPECT_EQ(FilesHere(), files);
    }
    for (const char* file : {"Output.trn", "triangSweep.cpu", "triangulationF.cpu", "fresh.pnt"})
        EXPECT_EQ(ReadText(file), "kept\n") << file;

    // The same view, not stopped: the command goes through to its end.
    stopEveryCommand = false;
    // Shows that stopping is what kept the file: the same command, let through, replaces its text.
    EXPECT_FALSE(view->OnCommand(ID_EXECUTE_AND_STORE)->stopped);
    EXPECT_NE(ReadText("Output.trn"), "kept\n");
}

TEST_F(ViewTest, TheComparisonRunsThroughTheRunnerAndEndsAsEveryCommandDoes)
{
    // What the runner makes of the work: nothing, or the failure given.
    std::exception_ptr failure;
    int works = 0;
    settings.runner = [&](CommandWork work, CommandCompletion completion) {
        ++works;
        // The work is never run here, so the comparison has no result to show and the failure
        // alone must settle the outcome.
        if (failure) return completion(failure);
        RunInPlace(std::move(work), std::move(completion));
    };
    view = std::make_unique<CDelmeshView>(window, dialogs, settings);
    Load(Lattice(6, 1.0));
    const struct {
        const char* what;
        std::exception_ptr failure;
        size_t shown;
        const char* message;
        bool stopped;
    } cases[] = {
        {"complete", nullptr, 1, nullptr, false},
        {"out of memory", std::make_exception_ptr(std::bad_alloc()), 0, NOT_ENOUGH_MEMORY, false},
        {"stopped", std::make_exception_ptr(WorkCancelled{}), 0, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        failure = c.failure;
        dialogs.messages.clear();
        const int worksBefore = works;
        // Stays 0 unless the callback is handed comparisons, so a failed or stopped comparison
        // must not show a result.
        size_t shown = 0;
        ComparisonRequest request;
        request.runs = 1;
        const CommandOutcome outcome = view->OnCompare(
            request, [&](const std::vector<InputComparison>& comparisons) { shown = comparisons.size(); });
        EXPECT_EQ(works, worksBefore + 1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(outcome.stopped, c.stopped);
        if (!c.message) {
            EXPECT_TRUE(dialogs.messages.empty());
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_TRUE(dialogs.WarningShown());
    }
}

}  // namespace delmesh
