/*
 * Compares pictures pixel for pixel to show that the shortcuts taken when a scene is drawn change
 * nothing that is seen. DensePoints supplies the input, and the picture under test, from DrawScene
 * or from a whole command, is set against a plain reference of the same size: EveryStroke, a
 * direct DrawCrosses, or the window as the command left it. Images that are compared must start
 * from the same fill, since QImage equality covers the background too. A recording device context
 * checks the other side, that strokes really are left out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/view/drawing.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/scene.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/mesh/clustering.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/platform/image/image_window.h>
#include <delmesh/platform/image/scripted_dialogs.h>
#include <delmesh/platform/tests/recording_device_context.h>

namespace delmesh {

namespace {

// Many points per pixel: most edges and crosses are repeats of one already
// drawn, which is what the drawing skips.
PointSet DensePoints(int count)
{
    // The fixed seed repeats the same points from run to run, so a differing pixel can be
    // reproduced.
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::string path =
        (std::filesystem::temp_directory_path() / ("delmesh_scene_" + std::to_string(::getpid()) + ".pnt")).string();
    {
        // The inner block closes the stream, and so flushes it, before LoadPoints opens the same
        // path.
        std::ofstream out(path);
        // Seventeen significant digits are enough to carry a double through text without loss.
        out.precision(17);
        out << count << "\n";
        for (int i = 0; i < count; ++i) out << coordinate(random) << ", " << coordinate(random) << "\n";
    }
    PointSet points;
    // Loading, rather than filling the arrays by hand, also sets minX to maxY, which BoxOf reads.
    // A false result means that the load succeeded.
    EXPECT_FALSE(LoadPoints(points, path, PointFormat::Pnt));
    std::filesystem::remove(path);
    return points;
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

WorldBox BoxOf(const PointSet& p) { return {p.minX, p.minY, p.maxX, p.maxY}; }

// Every triangle and every cross drawn, none skipped: the picture as the
// commands have always drawn it.
QImage EveryStroke(const MeshView& mesh, const MeshStyle& style, const WorldBox& box, int width, int height)
{
    QImage image = Blank(width, height);
    ImageDeviceContext dc(image);
    dc.SelectPen(style.pen);
    double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    // Corners go through the double mapping, the crosses below through the single one. The two can
    // differ by a pixel: 0.3 in a range of 0.3 over 3 pixels gives 3 in the first and 2 in the
    // second. Subtracting from height turns y, which grows upwards in the world, into rows that
    // grow downwards.
    auto pixel = [&](int32_t v) {
        return PixelPoint{ScreenCoord(mesh.x[v], box.minX, rangeX, width),
                          height - ScreenCoord(mesh.y[v], box.minY, rangeY, height)};
    };
    // IsShortTriangle is handed the threshold squared. Without a threshold the 0.0 is never read,
    // because the test below looks at the optional first.
    double squared = style.clusterThreshold ? *style.clusterThreshold * *style.clusterThreshold : 0.0;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        if (style.clusterThreshold &&
            !IsShortTriangle(mesh.x[r.i], mesh.y[r.i], mesh.x[r.j], mesh.y[r.j], mesh.x[r.k], mesh.y[r.k], squared))
            return;
        PixelPoint a = pixel(r.i), b = pixel(r.j), c = pixel(r.k);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        dc.LineTo(c.x, c.y);
        // Going back to a closes the outline, so a triangle costs three lines here, the figure
        // that the count of repeats is measured against.
        dc.LineTo(a.x, a.y);
    });
    // Crosses come after all triangles, so they lie over the outlines; the other order could
    // change the pixels where they overlap.
    dc.SelectPen(DEFAULT_PEN);
    for (int32_t p = 0; p < mesh.pointCount; ++p)
        DrawCross(dc, ScreenCoordSingle(mesh.x[p], box.minX, rangeX, width),
                  height - ScreenCoordSingle(mesh.y[p], box.minY, rangeY, height));
    return image;
}

}  // namespace

TEST(SceneDrawing, SkippingRepeatedStrokesChangesNoPixel)
{
    // 20000 points on 90 x 70 = 6300 pixels make about three to a pixel, enough for many edges to
    // land on the same ones.
    PointSet points = DensePoints(20000);
    const SweepResult result = RunSweep(points);
    const MeshView mesh = result.Mesh();
    ASSERT_GT(mesh.triangleCount, 30000);
    const CompactMesh compact = Compact(mesh);
    const WorldBox box = BoxOf(points);
    // The whole box, and a corner of it seen closer, where most triangles
    // are off the drawing.
    const WorldBox corner{box.minX + 100, box.minY + 200, box.minX + 160, box.minY + 245};
    struct Case {
        const char* name;
        MeshStyle style;
        WorldBox box;
        int width, height;
    } cases[] = {
        {"outlines, whole box", OUTLINED_MESH, box, 90, 70},
        {"clusters, whole box", ClusterStyle(ClusterThreshold(points.minX, points.maxX)), box, 90, 70},
        {"outlines, a corner", OUTLINED_MESH, corner, 200, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // EveryStroke draws the crosses whatever the style says, so the scene must be told to draw
        // them too, or the pictures would differ by them.
        MeshStyle crossed = c.style;
        crossed.placedCrosses = true;
        ShowMesh(scene, compact, crossed, box);
        QImage skipping = Blank(c.width, c.height);
        {
            ImageDeviceContext dc(skipping);
            DrawScene(dc, scene, c.box, c.width, c.height);
        }
        // The reference reads the mesh as the sweep left it and the scene reads the compact one,
        // so a corner moved by Compact would show here as well.
        EXPECT_EQ(skipping, EveryStroke(mesh, c.style, c.box, c.width, c.height));

        std::vector<DrawCall> calls;
        RecordingDeviceContext recorder(calls);
        // Triangles alone, with no crosses, so that the lines counted below all belong to
        // outlines.
        DrawTriangles(recorder, compact, c.style, c.box, c.width, c.height);
        size_t lines = 0;
        for (const DrawCall& call : calls) lines += call.kind == DrawCall::LineTo;
        // With nothing skipped, 30001 triangles would take 90003 lines; the limit is then 45001,
        // so at least about half must go.
        EXPECT_LT(lines, 3u * static_cast<size_t>(mesh.triangleCount) / 2) << "repeats were drawn again";
    }
}

TEST(SceneDrawing, TheFitViewIsThePictureTheCommandDrew)
{
    const PointSet points = DensePoints(3000);
    const std::string generated =
        (std::filesystem::temp_directory_path() / ("delmesh_scene_made_" + std::to_string(::getpid()) + ".pnt"))
            .string();
    // The same fill as an untouched window: without this check, a command that drew nothing would
    // pass by matching an equally empty repaint.
    QImage background = Blank(300, 200);
    background.fill(QColor(DEFAULT_BACKGROUND.red, DEFAULT_BACKGROUND.green, DEFAULT_BACKGROUND.blue));
    for (int id : {ID_EXECUTE_SWEEP, ID_EXECUTE_VEXA, ID_DO_CLUSTERING, ID_GENERATE_POINTS}) {
        SCOPED_TRACE(id);
        // Window, dialogs and view are new for each command, so no picture is carried over from
        // the one before.
        ImageWindow window(300, 200);
        ScriptedDialogs dialogs;
        ViewSettings settings;
        settings.seed = 5;
        settings.generateCount = 2000;
        CDelmeshView view(window, dialogs, settings);
        view.points = points;
        dialogs.AnswerFileDialog(generated);
        ASSERT_TRUE(view.OnCommand(id));
        // copy() is a deep copy, so the repaint into the window cannot alter the picture it is
        // compared with.
        const QImage drawn = window.Image().copy();
        EXPECT_NE(drawn, background) << "the command drew nothing";
        // The algorithms let go of their arrays when the command ended: the
        // repaint has the scene alone to draw from.
        window.InvalidateRect(true);
        ASSERT_TRUE(window.DispatchPaint(view));
        EXPECT_EQ(window.Image(), drawn);
    }
    std::filesystem::remove(generated);
}

TEST(SceneDrawing, CrossesFollowTheBoxTheyAreSeenThrough)
{
    PointSet points = DensePoints(50);
    Scene scene;
    ShowCrosses(scene, points);
    ASSERT_EQ(scene.content, Scene::Content::Crosses);
    QImage whole = Blank(200, 200), half = Blank(200, 200);
    {
        ImageDeviceContext dc(whole);
        DrawScene(dc, scene, scene.box, 200, 200);
    }
    {
        ImageDeviceContext dc(half);
        const WorldBox& b = scene.box;
        // Half the box each way on the same 200 x 200 pixels: a quarter of the area, seen twice as
        // large.
        DrawScene(dc, scene, {b.minX, b.minY, (b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2}, 200, 200);
    }
    QImage reference = Blank(200, 200);
    {
        ImageDeviceContext dc(reference);
        DrawCrosses(dc, points.xs.data(), points.ys.data(), nullptr, points.count, BoxOf(points), 200, 200);
    }
    EXPECT_EQ(whole, reference);
    EXPECT_NE(half, whole);

    // The scene still holds the 50 crosses from above, so this also shows that an empty set
    // replaces them and does not leave them standing.
    PointSet none;
    ResetBox(none);
    ShowCrosses(scene, none);
    EXPECT_EQ(scene.content, Scene::Content::Nothing) << "an empty box has no mapping";
}

}  // namespace delmesh
