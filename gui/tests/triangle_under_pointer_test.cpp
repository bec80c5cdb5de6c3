/*
 * Sends mouse moves to the view and checks what follows from the triangle under the pointer: the
 * status text with its corners, and a magenta circle when that is switched on. The fixture turns
 * the same pixel into a world point and tests it against the reported triangle, so a wrong index
 * is caught without knowing the right one in advance. Both tests load points and run the sweep
 * before they point into the mesh.
 */
#include <QMouseEvent>
#include <QTest>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/gui/scene_camera.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

constexpr QRgb MAGENTA_PIXEL = 0xff00ff;

}  // namespace

class TriangleUnderPointerTest : public WorkbenchTest {
protected:
    void MoveTo(QPointF at)
    {
        QMouseEvent move(QEvent::MouseMove, at, Frame().ViewWindow().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&Frame().ViewWindow(), &move);
        QApplication::processEvents();
    }
    // Pixel (px, py) of the fit view, in the world.
    WorldPoint WorldUnder(QPointF at)
    {
        // The default camera and the scene's box as it stands make this right only while the view
        // is not zoomed and Equal Aspect and the legend's room are off.
        const Scene& s = app->View().scene;
        return WorldAt(SceneCamera{}, s.box, at.x(), at.y(), Frame().ViewWindow().width(),
                       Frame().ViewWindow().height());
    }
    // True when p lies in triangle t or on its border: each edge runs from corner e to the next, 2
    // wrapping to 0, and a sign of 0 passes. Only a positive sign rejects, so this relies on
    // corners stored in the order that makes the inside negative.
    bool Holds(int32_t t, WorldPoint p)
    {
        const CompactMesh& m = app->View().scene.mesh;
        const TriangleRecord& r = m.triangles[t];
        for (int e = 0; e < 3; ++e) {
            const int32_t a = Corner(r, e), b = Corner(r, (e + 1) % 3);
            if (ExactOrientationSign(m.xs[a], m.ys[a], m.xs[b], m.ys[b], p.x, p.y) > 0) return false;
        }
        return true;
    }
};

TEST_F(TriangleUnderPointerTest, StatusNamesTheCornersOfTheTriangleUnderThePointer)
{
    LoadPoints(6);
    MoveTo(QPointF(500, 400));
    EXPECT_EQ(app->TriangleStatus().Triangle(), -1) << "points alone have no triangles";
    EXPECT_TRUE(app->TriangleStatus().Text().isEmpty());

    Choose("Triangulation", "Execute_Sweep");
    // The pixels below are placed through the commands' own mapping, which
    // Equal Aspect (on by default) widens and the room for the legend and
    // scale (shown by default) narrows.
    Choose("&View", "Equal &Aspect");
    Choose("&View", "&Legend and Scale");
    const int w = Frame().ViewWindow().width(), h = Frame().ViewWindow().height();
    struct Case {
        const char* where;
        QPointF at;
        bool inMesh;
    };
    // The box is widened by 1% around the points, so the view's corners lie
    // outside the mesh; the lattice's own corners are near them.
    const PointSet& p = app->View().points;
    auto pixelOf = [&](double x, double y) {
        // World y grows upward and pixel y downward, hence the subtraction from h: minY lands on h
        // and maxY on 0.
        return QPointF((x - p.minX) * w / (p.maxX - p.minX), h - (y - p.minY) * h / (p.maxY - p.minY));
    };
    const Case cases[] = {
        {"the middle", QPointF(w / 2.0, h / 2.0), true},
        {"just inside the first lattice point", pixelOf(0.5, 0.5), true},
        {"just inside the last lattice point", pixelOf(50 * 1.0 + 5 * 0.37 - 0.8, 50 + 5 * 0.21 - 0.8), true},
        {"the view's bottom-left corner", QPointF(0, h - 1), false},
        {"the view's top-right corner", QPointF(w - 1, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MoveTo(c.at);
        const int32_t t = app->TriangleStatus().Triangle();
        if (!c.inMesh) {
            EXPECT_EQ(t, -1);
            EXPECT_TRUE(app->TriangleStatus().Text().isEmpty());
            continue;
        }
        // Stops the test on -1, since t is used as an index into the triangles below.
        ASSERT_GE(t, 0);
        EXPECT_TRUE(Holds(t, WorldUnder(c.at)));
        const CompactMesh& m = app->View().scene.mesh;
        QString expected = "triangle";
        for (int n = 0; n < 3; ++n) {
            const int32_t v = Corner(m.triangles[t], n);
            expected += QString(" (%1, %2)").arg(m.xs[v], 0, 'g', 10).arg(m.ys[v], 0, 'g', 10);
        }
        EXPECT_EQ(app->TriangleStatus().Text(), expected);
    }

    // Leaving the view, or a new picture, names no triangle.
    MoveTo(QPointF(w / 2.0, h / 2.0));
    // The pointer was put back in the middle first, so that there is a triangle's text for the
    // leave event to clear.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Frame().ViewWindow(), &leave);
    EXPECT_TRUE(app->TriangleStatus().Text().isEmpty());
}

TEST_F(TriangleUnderPointerTest, CircumcircleIsDrawnOverThePictureWhenAsked)
{
    LoadPoints(6);
    Choose("Triangulation", "Execute_Sweep");
    const QImage plain = ViewPixels();
    const QPointF middle(Frame().ViewWindow().width() / 2.0, Frame().ViewWindow().height() / 2.0);
    MoveTo(middle);
    EXPECT_EQ(CountPixels(ViewPixels(), MAGENTA_PIXEL), 0) << "the circle is off by default";

    Choose("&View", "&Circumcircle");
    MoveTo(middle);
    const QImage circled = ViewPixels();
    EXPECT_GT(CountPixels(circled, MAGENTA_PIXEL), 100);

    MoveTo(QPointF(0, Frame().ViewWindow().height() - 1));
    EXPECT_EQ(ViewPixels(), plain) << "outside the mesh there is no circle";
    // Back over the mesh before switching off, so that the equality below shows the toggle
    // removing the circle, not the pointer's place.
    MoveTo(middle);
    Choose("&View", "&Circumcircle");
    EXPECT_EQ(ViewPixels(), plain);
}

}  // namespace delmesh
