#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

#include "view/drawing.h"
#include "view/scene.h"
#include "commands/load_points.h"
#include "commands/triangulate.h"
#include "view/screen_coord.h"
#include "platform/image/image_device_context.h"
#include "platform/tests/recording_device_context.h"
#include "mesh/clustering.h"

namespace {

// Many points per pixel: most edges and crosses are repeats of one already
// drawn, which is what the drawing skips.
PointSet DensePoints(int count)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::string path =
        (std::filesystem::temp_directory_path() / ("delmesh_scene_" + std::to_string(::getpid()) + ".pnt")).string();
    {
        std::ofstream out(path);
        out.precision(17);
        out << count << "\n";
        for (int i = 0; i < count; ++i) out << coordinate(random) << ", " << coordinate(random) << "\n";
    }
    PointSet points;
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
    auto pixel = [&](int32_t v) {
        return PixelPoint{ScreenCoord(mesh.x[v], box.minX, rangeX, width),
                          height - ScreenCoord(mesh.y[v], box.minY, rangeY, height)};
    };
    double squared = style.clusterThreshold ? *style.clusterThreshold * *style.clusterThreshold : 0.0;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        if (style.clusterThreshold &&
            !IsShortTriangle(mesh.x[r.i], mesh.y[r.i], mesh.x[r.j], mesh.y[r.j], mesh.x[r.k], mesh.y[r.k], squared))
            return;
        PixelPoint a = pixel(r.i), b = pixel(r.j), c = pixel(r.k);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        dc.LineTo(c.x, c.y);
        dc.LineTo(a.x, a.y);
    });
    dc.SelectPen(DEFAULT_PEN);
    for (int32_t p = 0; p < mesh.pointCount; ++p)
        DrawCross(dc, ScreenCoordSingle(mesh.x[p], box.minX, rangeX, width),
                  height - ScreenCoordSingle(mesh.y[p], box.minY, rangeY, height));
    return image;
}

}  // namespace

TEST(SceneDrawing, SkippingRepeatedStrokesChangesNoPixel)
{
    PointSet points = DensePoints(20000);
    SweepTriangulation sweep;
    MeshView mesh = RunSweep(sweep, points);
    ASSERT_GT(mesh.triangleCount, 30000);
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
        QImage skipping = Blank(c.width, c.height);
        {
            ImageDeviceContext dc(skipping);
            DrawMesh(dc, mesh, c.style, c.box, c.width, c.height);
            DrawPlacedPoints(dc, mesh, c.box, c.width, c.height);
        }
        EXPECT_EQ(skipping, EveryStroke(mesh, c.style, c.box, c.width, c.height));

        std::vector<DrawCall> calls;
        RecordingDeviceContext recorder(calls);
        DrawMesh(recorder, mesh, c.style, c.box, c.width, c.height);
        size_t lines = 0;
        for (const DrawCall& call : calls) lines += call.kind == DrawCall::LineTo;
        EXPECT_LT(lines, 3u * static_cast<size_t>(mesh.triangleCount) / 2) << "repeats were drawn again";
    }
    sweep.ReleaseSweep();
}

TEST(SceneDrawing, TheSceneRedrawsWhatTheCommandDrewAfterTheAlgorithmLetGo)
{
    PointSet points = DensePoints(3000);
    const WorldBox box = BoxOf(points);
    const struct {
        const char* name;
        MeshStyle style;
        bool crossPlaced;
    } cases[] = {{"outlines", OUTLINED_MESH, false}, {"filled, crossed", FILLED_MESH, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SweepTriangulation sweep;
        MeshView mesh = RunSweep(sweep, points);
        QImage drawn = Blank(300, 200);
        {
            ImageDeviceContext dc(drawn);
            DrawMesh(dc, mesh, c.style, box, 300, 200);
            if (c.crossPlaced) DrawPlacedPoints(dc, mesh, box, 300, 200);
        }
        Scene scene;
        ShowMesh(scene, mesh, c.style, box, c.crossPlaced);
        EXPECT_EQ(scene.TriangleCount(), mesh.triangleCount);
        sweep.ReleaseSweep();

        QImage redrawn = Blank(300, 200);
        {
            ImageDeviceContext dc(redrawn);
            DrawScene(dc, scene, scene.box, 300, 200);
        }
        EXPECT_EQ(redrawn, drawn);
    }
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
        DrawScene(dc, scene, {b.minX, b.minY, (b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2}, 200, 200);
    }
    QImage reference = Blank(200, 200);
    {
        ImageDeviceContext dc(reference);
        DrawPointCrosses(dc, points, 200, 200);
    }
    EXPECT_EQ(whole, reference);
    EXPECT_NE(half, whole);

    PointSet none;
    ResetBox(none);
    ShowCrosses(scene, none);
    EXPECT_EQ(scene.content, Scene::Content::Nothing) << "an empty box has no mapping";
}
