#include <QElapsedTimer>
#include <QTest>

#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Lets the window take what the render thread delivers until its picture is
// the expected one, or gives up after a long while (this waits for a
// result; it measures nothing).
bool ArrivesAt(const std::function<QImage()>& pixels, const QImage& expected)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (pixels() == expected) return true;
    }
    return false;
}

}  // namespace

TEST_F(WorkbenchTest, ALargePictureIsDrawnOffTheWindowsThreadAndMatchesTheExactOne)
{
    // More triangles than the window draws at once.
    LoadPoints(200);
    Choose("Triangulation", "Execute_Vexa");
    SceneNavigator& navigator = app->Navigator();
    auto exactNow = [&] {
        navigator.SetDrawAtOnce(true);
        Frame().ViewWindow().InvalidateRect(true);
        const QImage exact = ViewPixels();
        navigator.SetDrawAtOnce(false);
        Frame().ViewWindow().InvalidateRect(true);
        return exact;
    };
    const QImage fit = exactNow();
    EXPECT_TRUE(ArrivesAt([&] { return ViewPixels(); }, fit));
    EXPECT_EQ(navigator.Shown().mesh, LayerDetail::Density) << "the whole mesh is too dense for strokes";

    // Zoomed: at once the last picture, scaled; then the exact one.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QImage moved = ViewPixels();
    const QImage zoomed = exactNow();
    EXPECT_NE(moved, fit);
    EXPECT_TRUE(ArrivesAt([&] { return ViewPixels(); }, zoomed));

    // Far in, the triangles are few enough to draw as the command does.
    for (int i = 0; i < 12; ++i) QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QImage close = exactNow();
    EXPECT_TRUE(ArrivesAt([&] { return ViewPixels(); }, close));
    EXPECT_EQ(navigator.Shown().mesh, LayerDetail::Strokes);
    EXPECT_GT(CountPixels(close, GREEN_PIXEL), 1000);
}

TEST_F(WorkbenchTest, UntilTheFirstPictureOfANewSceneArrivesTheLegendNamesNothingOfTheOldOne)
{
    LoadPoints(200);
    Choose("Triangulation", "Execute_Vexa");
    SceneNavigator& navigator = app->Navigator();
    auto waitFor = [&](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    };
    ASSERT_TRUE(waitFor([&] { return navigator.Shown().mesh == LayerDetail::Density; }));

    // The points as crosses again, too many to draw at once: the window
    // paints before any event lets the new picture in, and the view is blank.
    PointSet& points = app->View().points;
    ShowCrosses(app->View().scene, points, BuildPointIndex(points.xs.data(), points.ys.data(), points.count));
    Frame().ViewWindow().InvalidateRect(true);
    ViewPixels();
    EXPECT_EQ(navigator.Shown().mesh, LayerDetail::Hidden) << "the mesh's density legend outlived its picture";
    EXPECT_EQ(navigator.Shown().mostPerPixel, 0u);

    EXPECT_TRUE(waitFor([&] {
        ViewPixels();
        return navigator.Shown().points != LayerDetail::Hidden;
    })) << "the new picture brings its own legend";
}

}  // namespace delmesh
