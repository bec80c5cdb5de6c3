/*
 * Runs point generation and the stress run with scripted dialogs and a recording window, then
 * reads the written files back and compares them with the points the view holds. Generation is
 * tried with a good file name, a cancelled dialog and a folder that does not exist. The stress run
 * is steered by two settings: stressPasses bounds it, and stressCheck looks at the mesh of each
 * pass, where an empty string lets the run go on and any text ends it as a failure.
 */
#include <cmath>
#include <set>

#include <delmesh/view/resources.h>
#include <delmesh/view/tests/view_fixture.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/io/point_file.h>

namespace delmesh {

TEST_F(ViewTest, GeneratePointsSavesDrawsAndKeepsTheDrawFlag)
{
    Load({{0, 0}, {10, 0}, {0, 20}});
    view->settings.generateCount = 200;
    dialogs.AnswerFileDialog("made.pnt");
    view->OnGeneratePoints();
    // Loading asked for a file as well, so request 0 is the load's and request 1 the save.
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    const FileDialogRequest& request = dialogs.fileRequests[1];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.defaultExtension, "pnt");
    EXPECT_EQ(request.fileName, "input");
    EXPECT_EQ(request.filter, "2D Points (*.pnt)|*.pnt");

    const PointSet& p = view->points;
    EXPECT_EQ(p.count, 200);
    EXPECT_EQ(p.minX, -100.0);
    EXPECT_EQ(p.maxY, 100.0);
    EXPECT_EQ(view->drawPoints, 1) << "left as the load set it";
    for (int32_t i = 0; i < p.count; ++i) {
        // Whole coordinates also come back from a text file unchanged, so the saved points can be
        // compared for equality below.
        EXPECT_EQ(p.xs[i], std::trunc(p.xs[i]));
        EXPECT_LE(std::fabs(p.ys[i]), 100.0);
    }
    PointSet saved;
    ResetBox(saved);
    ASSERT_EQ(ReadPointFile(saved, "made.pnt", PointFormat::Pnt), 1);
    // The coordinate arrays run one entry past the points, so only the first 200 are compared.
    EXPECT_EQ(std::vector<double>(saved.xs.begin(), saved.xs.begin() + 200),
              std::vector<double>(p.xs.begin(), p.xs.begin() + 200));
    // Every point drawn at once; points sharing a pixel share one cross.
    std::set<std::pair<int, int>> pixels;
    // The same single precision mapping that places crosses. y is not flipped here: flipping moves
    // rows but merges none, so the number of distinct pixels is the same.
    for (int32_t i = 0; i < p.count; ++i)
        pixels.insert({ScreenCoordSingle(p.xs[i], p.minX, p.maxX - p.minX, view->drawArea.right),
                       ScreenCoordSingle(p.ys[i], p.minY, p.maxY - p.minY, view->drawArea.bottom)});
    EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 2 * pixels.size());
    EXPECT_EQ(window.invalidations, 1) << "only the load invalidated";
}

TEST_F(ViewTest, ACancelledGenerationLeavesThePointSetAsItWas)
{
    Load({{0, 0}, {10, 0}, {0, 20}});
    PointSet before = view->points;
    view->settings.generateCount = 200;
    dialogs.CancelFileDialog();
    view->OnGeneratePoints();
    EXPECT_EQ(view->points.count, 3);
    EXPECT_EQ(view->points.xs, before.xs);
    EXPECT_EQ(view->points.minX, before.minX);
    EXPECT_EQ(window.contextsTaken, 1) << "only the load's";
}

TEST_F(ViewTest, GeneratedPointsThatCannotBeSavedAreKeptAndTheUserIsTold)
{
    view->settings.generateCount = 50;
    dialogs.AnswerFileDialog("no_such_folder/made.pnt");
    view->OnGeneratePoints();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("no_such_folder/made.pnt"), std::string::npos);
    EXPECT_EQ(view->points.count, 50);
    // Two strokes for each of 50 points, which holds only while no two of them share a pixel.
    EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 100u);
}

TEST_F(ViewTest, ABoundedStressRunRecordsItsLastPass)
{
    int checked = 0;
    view->settings.stressPasses = 25;
    view->settings.stressCheck = [&](const MeshView& mesh) {
        ++checked;
        EXPECT_EQ(mesh.pointCount, 50);
        return std::string();
    };
    view->OnStressRun();
    EXPECT_EQ(view->stressPassesDone, 25);
    EXPECT_EQ(checked, 25);
    // Passes are numbered from 0, so the last of 25 is 24, and the file holds that number alone.
    EXPECT_EQ(ReadText("hangUp.txt"), "24 \n");
    PointSet last;
    ResetBox(last);
    ASSERT_EQ(ReadPointFile(last, "0.pnt", PointFormat::Pnt), 1);
    EXPECT_EQ(last.count, 50);
    // The view takes over the points of the last pass, which are also the ones left in the file.
    EXPECT_EQ(std::vector<double>(last.xs.begin(), last.xs.begin() + 50),
              std::vector<double>(view->points.xs.begin(), view->points.xs.begin() + 50));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ViewTest, AStressRunStopsAtTheFirstFailingSetAndLeavesItOnDisk)
{
    view->settings.stressPasses = 100;
    int pass = 0;
    view->settings.stressCheck = [&pass](const MeshView& mesh) {
        // The fourth call reports the fault. Counting from 0 that is pass 3, with three passes
        // done before it.
        return ++pass == 4 ? "invented fault with " + std::to_string(mesh.triangleCount) + " triangles" : std::string();
    };
    view->OnStressRun();
    EXPECT_EQ(view->stressPassesDone, 3);
    EXPECT_EQ(ReadText("hangUp.txt"), "3 \n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("Pass 3 failed: invented fault"), std::string::npos)
        << dialogs.messages[0].text;
    PointSet failing;
    ResetBox(failing);
    ASSERT_EQ(ReadPointFile(failing, "0.pnt", PointFormat::Pnt), 1);
    // A failed run, unlike a stopped one, still replaces the view's points, so the failing set is
    // both on screen and on disk.
    EXPECT_EQ(std::vector<double>(failing.ys.begin(), failing.ys.begin() + 50),
              std::vector<double>(view->points.ys.begin(), view->points.ys.begin() + 50));
}

}  // namespace delmesh
