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

}  // namespace delmesh
