/*
 * Checks that watching a run and running it plainly end in the same mesh and the same pixels, and
 * that the marks of a single step are drawn where its frame says. The comparisons record a run,
 * take a frame by event number and draw it into an image beside a second picture. The last test
 * builds a frame by hand and reads the recorded drawing calls instead, so its expected pixels can
 * be worked out on paper.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <random>
#include <set>

#include <delmesh/view/scene.h>
#include <delmesh/view/tests/view_fixture.h>
#include <delmesh/view/watch_drawing.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/platform/tests/recording_device_context.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

using Corner = std::pair<double, double>;
using CornerTriple = std::array<Corner, 3>;

// Puts the corners in one fixed order, so two triangles compare equal whichever corner they start
// from and whichever way they turn.
CornerTriple Sorted(Corner a, Corner b, Corner c)
{
    CornerTriple t{a, b, c};
    std::sort(t.begin(), t.end());
    return t;
}

// Random points on a coarse lattice, with copies and collinear runs: the
// ties both algorithms must get through.
std::vector<std::pair<double, double>> TiedPoints(int count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 60);
    std::vector<std::pair<double, double>> points;
    // There are 61 * 61 = 3721 possible places, so 2000 draws produce copies. Multiples of 0.5 and
    // 0.25 are exact both in binary and in the six decimals that Load writes, so the ties survive
    // the trip through the file.
    for (int i = 0; i < count; ++i) points.emplace_back(cell(random) * 0.5, cell(random) * 0.25);
    return points;
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, pixels that nobody draws could differ
    // between two equal pictures.
    image.fill(Qt::white);
    return image;
}

class WatchedResultTest : public ViewTest, public ::testing::WithParamInterface<WatchedAlgorithm> {};

}  // namespace

// The last event's picture is the finished result's, pixel for pixel, and
// holds the same triangles.
TEST_P(WatchedResultTest, LastEventDrawsTheFinishedResult)
{
    const WatchedAlgorithm algorithm = GetParam();
    Load(TiedPoints(2000));
    // Recorded before the run: the Vexa run leaves the points in its order.
    const WatchRecording run = RecordRun(algorithm, ArraysOf(view->points), settings.seed);
    ASSERT_GT(run.EventCount(), 0);
    if (algorithm == WatchedAlgorithm::Sweep)
        view->OnExecuteSweep();
    else
        view->OnExecuteVexa();
    ASSERT_EQ(view->scene.content, Scene::Content::Mesh);

    // The input points come first in these arrays and the helper corners follow from index
    // inputCount on, so a triangle's largest index tells whether it uses a helper.
    const WatchPoints points = PointsOf(run);
    const WatchFrame last = run.FrameAt(run.EventCount() - 1);
    const CompactMesh& mesh = view->scene.mesh;
    // Triangles are compared by coordinates because the Vexa run reorders the view's points, so
    // indices need not agree with the recording's. A multiset also counts repeated triangles.
    std::multiset<CornerTriple> watched, finished;
    for (const std::array<int32_t, 3>& t : last.triangles) {
        // The result leaves out what still leans on the helper corners.
        if (std::max({t[0], t[1], t[2]}) >= points.inputCount) continue;
        watched.insert(Sorted({points.xs[t[0]], points.ys[t[0]]}, {points.xs[t[1]], points.ys[t[1]]},
                              {points.xs[t[2]], points.ys[t[2]]}));
    }
    for (const TriangleRecord& r : mesh.triangles)
        finished.insert(
            Sorted({mesh.xs[r.i], mesh.ys[r.i]}, {mesh.xs[r.j], mesh.ys[r.j]}, {mesh.xs[r.k], mesh.ys[r.k]}));
    EXPECT_EQ(watched, finished);

    const int width = 640, height = 480;
    QImage fromWatch = Blank(width, height), fromResult = Blank(width, height);
    {
        ImageDeviceContext dc(fromWatch);
        DrawWatchMesh(dc, points, algorithm, last, view->scene.box, width, height);
    }
    {
        ImageDeviceContext dc(fromResult);
        DrawScene(dc, view->scene, view->scene.box, width, height);
    }
    EXPECT_TRUE(fromWatch == fromResult) << "the last event's picture differs from the finished result's";
}

// At Vexa's last step its grid stayed drawn over the finished mesh; before
// it, the grid is drawn.
TEST(WatchDrawing, TheLastStepShowsNoGrid)
{
    PointSet input = MakeInput(InputKind::UNIFORM, 300, 4);
    const WatchRecording run = RecordRun(WatchedAlgorithm::Vexa, ArraysOf(input), 4);
    // With three events the loop visits 3 / 2 = 1 and 2. With two it would visit event 1 twice,
    // and the middle step would also be the last.
    ASSERT_GT(run.EventCount(), 2);
    const WatchPoints points = PointsOf(run);
    const WorldBox box{input.minX, input.minY, input.maxX, input.maxY};
    for (const int64_t event : {run.EventCount() / 2, run.EventCount() - 1}) {
        SCOPED_TRACE(event);
        const WatchFrame frame = run.FrameAt(event);
        ASSERT_TRUE(frame.grid.present);
        // The frame still carries its grid at the last step, so leaving it out is up to the
        // drawing. This copy shows what the picture looks like without a grid.
        WatchFrame gridless = frame;
        gridless.grid.present = false;
        gridless.searchedCells.clear();
        QImage drawn = Blank(320, 240), without = Blank(320, 240);
        {
            ImageDeviceContext dc(drawn);
            DrawWatchFrame(dc, points, WatchedAlgorithm::Vexa, frame, box, 320, 240);
            ImageDeviceContext other(without);
            DrawWatchFrame(other, points, WatchedAlgorithm::Vexa, gridless, box, 320, 240);
        }
        // The pictures must match at the last event and differ at the middle one, which proves
        // that the grid is visible there.
        EXPECT_EQ(drawn == without, event == run.EventCount() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, WatchedResultTest,
                         ::testing::Values(WatchedAlgorithm::Sweep, WatchedAlgorithm::Vexa));

// A frame made by hand: three input points and two helper corners far out.
TEST(WatchDrawing, HelpersStayOutOfTheFitAndTheMarksAreDrawnWhereTheFrameSays)
{
    WatchPoints points;
    points.xs = {0, 10, 5, -1000, 1000};
    points.ys = {0, 0, 10, -1000, -1000};
    points.inputCount = 3;
    const WorldBox box = WatchBox(points);
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.maxX, 10);
    EXPECT_EQ(box.minY, 0);
    EXPECT_EQ(box.maxY, 10);

    WatchFrame frame;
    // The numbers are point indices, except in newTriangles, which indexes this list. The second
    // triangle uses point 3, a helper. The 10 x 10 box maps to 100 x 100 pixels, so point 0 lands
    // on (0, 100), point 1 on (100, 100) and point 2 on (50, 0).
    frame.triangles = {{0, 2, 1}, {0, 3, 2}};
    frame.newTriangles = {0};
    frame.front = {0, 2, 1};
    frame.flippedAway = {0, 1};
    frame.flippedIn = {2, 3};
    frame.currentPoint = 2;

    std::vector<DrawCall> meshCalls;
    RecordingDeviceContext meshDc(meshCalls);
    DrawWatchMesh(meshDc, points, WatchedAlgorithm::Vexa, frame, box, 100, 100);
    int polygons = 0;
    for (const DrawCall& c : meshCalls) polygons += c.kind == DrawCall::Polygon;
    EXPECT_EQ(polygons, 1) << "a triangle with a helper corner is part of the result's picture";

    std::vector<DrawCall> calls;
    RecordingDeviceContext dc(calls);
    DrawWatchFrame(dc, points, WatchedAlgorithm::Sweep, frame, box, 100, 100);
    // The front as one thick line through its points in order.
    std::vector<PixelPoint> front;
    std::set<std::pair<int, int>> away, in;
    for (const DrawCall& c : calls) {
        if (c.kind != DrawCall::LineTo && c.kind != DrawCall::MoveTo) continue;
        if (c.pen == Pen{PenStyle::Solid, 3, WATCH_FRONT}) front.push_back(c.points[0]);
        if (c.pen == Pen{PenStyle::Solid, 3, WATCH_FLIPPED_AWAY}) away.insert({c.points[0].x, c.points[0].y});
        if (c.pen == Pen{PenStyle::Solid, 3, WATCH_FLIPPED_IN}) in.insert({c.points[0].x, c.points[0].y});
    }
    // One MoveTo and two LineTo calls give three entries; two separately drawn segments would give
    // four.
    ASSERT_EQ(front.size(), 3u);
    EXPECT_EQ(front[0].x, 0);
    EXPECT_EQ(front[1].x, 50);
    EXPECT_EQ(front[1].y, 0);
    EXPECT_EQ(front[2].x, 100);
    EXPECT_EQ(away, (std::set<std::pair<int, int>>{{0, 100}, {100, 100}}));
    // Only the end at point 2 is checked, since the other end is a helper far outside the picture.
    EXPECT_EQ(in.count({50, 0}), 1u);
    // The mark is a polygon of four corners around the point's pixel (50, 0), and its first corner
    // lies six pixels higher, at y = -6, outside the image.
    const bool marked = std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Polygon && c.brush == Brush{WATCH_CURRENT_POINT} && c.points.size() == 4 &&
               c.points[0].x == 50 && c.points[0].y == -6;
    });
    EXPECT_TRUE(marked) << "the point being inserted is not marked";
    for (const DrawCall& c : calls) {
        if (c.kind == DrawCall::Polygon && c.brush == Brush{WATCH_NEW_TRIANGLE}) {
            EXPECT_EQ(c.points.size(), 3u);
        }
    }
}

}  // namespace delmesh
