#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <delmesh/gui/view_overlay.h>

namespace delmesh {

namespace {

// Whether any pixel of the rectangle is dark: ink of a label's text.
bool InkIn(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

// A tick at the very top of the view still gets its label, whole, below the
// window's edge rather than above it.
TEST(ViewOverlay, TheTopAxisLabelStaysInsideTheView)
{
    Scene scene;
    scene.content = Scene::Content::Crosses;
    // 400 pixels for 100 units: a label every 20, the last on the top edge.
    const WorldBox visible{0, 0, 100, 100};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintViewOverlay(painter, scene, SceneLayers{}, RenderedPicture{}, visible, 400, 400);
    }
    // Right of the tick, in the top rows: the label "100".
    EXPECT_TRUE(InkIn(image, QRect(8, 0, 40, 6)));
    // And the label of 80, 80 pixels down, as a check of where labels go.
    EXPECT_TRUE(InkIn(image, QRect(8, 60, 40, 20)));
}

// Where the density's range collapses to one, "1 .. 1" said nothing: the
// legend says what a coloured pixel holds.
TEST(ViewOverlay, TheDensityLegendSaysWhatAPixelHolds)
{
    Scene scene;
    scene.content = Scene::Content::Mesh;
    struct Case {
        LayerDetail mesh, points;
        uint32_t most;
        const char* line;
    };
    const Case cases[] = {
        {LayerDetail::Density, LayerDetail::Hidden, 1, "one triangle in each coloured pixel"},
        {LayerDetail::Density, LayerDetail::Hidden, 7, "triangles per pixel: 1 .. 7"},
        {LayerDetail::Hidden, LayerDetail::Density, 1, "one point in each coloured pixel"},
    };
    for (const Case& c : cases) {
        RenderedPicture shown;
        shown.mesh = c.mesh;
        shown.points = c.points;
        shown.mostPerPixel = c.most;
        EXPECT_EQ(LegendLines(scene, SceneLayers{}, shown), QStringList{c.line});
    }
}

// The empty start window gave a new user no hint what to do.
TEST(ViewOverlay, AnEmptyViewSaysHowToFillIt)
{
    const Scene nothing;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintViewOverlay(painter, nothing, SceneLayers{}, RenderedPicture{}, {0, 0, 1, 1}, 600, 400);
    }
    bool written = false;
    for (int y = 150; y < 250 && !written; ++y)
        for (int x = 0; x < 600 && !written; ++x) written = qGray(image.pixel(x, y)) < 200;
    EXPECT_TRUE(written) << "nothing written in the middle of the empty view";
}

// Three collinear points made an empty picture under a "sweep mesh"
// legend, with no word why.
TEST(ViewOverlay, AMeshOfNoTrianglesSaysWhyAndNamesNoMesh)
{
    Scene scene;
    scene.content = Scene::Content::Mesh;
    scene.mesh.xs = {0, 1, 2};
    scene.mesh.ys = {0, 1, 2};
    RenderedPicture shown;
    shown.mesh = LayerDetail::Strokes;
    EXPECT_EQ(LegendLines(scene, SceneLayers{}, shown),
              QStringList{"no triangles: fewer than three points, or all on one line"});
}

// With Equal Aspect off the bar held for x only: it is shown only where a
// world unit is as long across as up.
TEST(ViewOverlay, TheScaleBarOnlyWhereBothAxesShareTheScale)
{
    Scene scene;
    scene.content = Scene::Content::Crosses;
    const OverlayRects equal = OverlayRectangles(QFont(), scene, SceneLayers{}, {}, {0, 0, 400, 300}, 400, 300);
    const OverlayRects stretched = OverlayRectangles(QFont(), scene, SceneLayers{}, {}, {0, 0, 400, 100}, 400, 300);
    EXPECT_FALSE(equal.scaleBar.isEmpty());
    EXPECT_TRUE(stretched.scaleBar.isEmpty());
}

}  // namespace delmesh
