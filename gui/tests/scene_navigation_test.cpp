#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <fstream>

#include <delmesh/gui/scene_camera.h>
#include <delmesh/gui/view_overlay.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Runs of red pixels along a row: the edges the row crosses. Fewer crossings
// over the same width mean fewer, larger triangles.
int EdgesCrossed(const QImage& image, int row)
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        bool red = (image.pixel(x, row) & 0xffffff) == RED_PIXEL;
        if (red && !inside) ++runs;
        inside = red;
    }
    return runs;
}

}  // namespace

TEST_F(WorkbenchTest, ZoomShowsFewerLargerTrianglesAndHomeGivesTheCommandsPictureBack)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    // The fit view as the command drew it, which Equal Aspect (on by
    // default) would widen.
    Choose("&View", "Equal &Aspect");
    QtViewWidget& view = Frame().ViewWindow();
    const QImage fit = ViewPixels();
    const int row = fit.height() / 2;

    for (int i = 0; i < 4; ++i) QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QImage zoomed = ViewPixels();
    EXPECT_LT(EdgesCrossed(zoomed, row) * 2, EdgesCrossed(fit, row));
    EXPECT_LT(CountPixels(zoomed, RED_PIXEL) * 3 / 2, CountPixels(fit, RED_PIXEL));

    // A drag moves the picture with the pointer.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(&view, QPoint(300, 250));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QApplication::processEvents();
    const QImage dragged = ViewPixels();
    EXPECT_NE(dragged, zoomed);

    QTest::keyClick(&Frame(), Qt::Key_Home);
    EXPECT_EQ(ViewPixels(), fit);

    // The wheel zooms at the pointer; a new result is shown whole again.
    QWheelEvent wheel(QPointF(200, 200), view.mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_NE(ViewPixels(), fit);
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_EQ(ViewPixels(), fit);
    QTest::keyClick(&Frame(), Qt::Key_Minus);
    EXPECT_TRUE(IsFit(app->Navigator().Camera())) << "nothing is smaller than the fit view";
}

TEST_F(WorkbenchTest, StatusBarNamesFileCountsLastCommandAndPointer)
{
    LoadPoints(5);
    Choose("Triangulation", "Execute_Sweep");
    // The commands' own mapping, which Equal Aspect (on by default) widens
    // and the room for the legend and scale (shown by default) narrows.
    Choose("&View", "Equal &Aspect");
    Choose("&View", "&Legend and Scale");
    const QPointF corner(0, Frame().ViewWindow().height());
    QMouseEvent move(QEvent::MouseMove, corner, Frame().ViewWindow().mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Frame().ViewWindow(), &move);
    const QString text = app->Status().Text();
    EXPECT_TRUE(text.startsWith("points.pnt | 25 points, 38 triangles | Execute_Sweep: ")) << text.toStdString();
    // The bottom-left pixel is the box's minimum corner.
    const PointSet& p = app->View().points;
    EXPECT_TRUE(text.endsWith(QString("x %1  y %2").arg(p.minX, 0, 'g', 10).arg(p.minY, 0, 'g', 10)))
        << text.toStdString();
}

TEST_F(WorkbenchTest, StatusBarSaysWhatTheResultMergedAsCopies)
{
    {
        std::ofstream out("copies.pnt");
        out << "6\n0, 0\n4, 0\n4, 3\n0, 3\n4, 0\n4.000000000000001, 3\n";
    }
    app->Dialogs().AnswerFileDialog((std::filesystem::current_path() / "copies.pnt").string());
    Choose("&File", "Load PNT");
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_TRUE(app->Status().Text().startsWith(
        "copies.pnt | 6 points, 2 triangles, 2 points merged as copies within 1e-15 | Execute_Sweep: "))
        << app->Status().Text().toStdString();
    LoadPoints(5);
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_TRUE(app->Status().Text().startsWith("points.pnt | 25 points, 38 triangles | "))
        << app->Status().Text().toStdString();
}

// The keys other viewers have taught people do what the plain ones do.
TEST_F(WorkbenchTest, ViewerKeysZoomAndFitAsThePlainKeysDo)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    const QImage fit = ViewPixels();
    QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QImage in = ViewPixels();
    ASSERT_NE(in, fit);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } zoomIns[] = {{Qt::Key_Equal, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::NoModifier}};
    for (const auto& k : zoomIns) {
        QTest::keyClick(&Frame(), Qt::Key_0, Qt::ControlModifier);
        EXPECT_TRUE(IsFit(app->Navigator().Camera())) << "Ctrl+0 fits";
        QTest::keyClick(&Frame(), k.key, k.modifiers);
        EXPECT_EQ(ViewPixels(), in) << k.key;
    }
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        const Qt::Key key = modifiers == Qt::ControlModifier ? Qt::Key_Minus : Qt::Key_PageDown;
        QTest::keyClick(&Frame(), Qt::Key_PageUp);
        QTest::keyClick(&Frame(), key, modifiers);
        EXPECT_EQ(ViewPixels(), in) << key;
    }
}

// At the fit view the legend hid one of three collinear points, and at ten
// million the legend and the scale bar covered the data's corners: the fit
// leaves them room, at every shape of the data against the window's.
TEST_F(WorkbenchTest, AtTheFitViewTheLegendAndTheScaleBarCoverNoData)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        const char* command;
    };
    const Case cases[] = {
        {"three collinear points", {{0, 0}, {4, 3}, {8, 6}}, "Execute_Sweep"},
        {"as wide as the window", {{0, 0}, {40, 30}, {0, 30}, {40, 0}, {20, 10}}, "Execute_Vexa"},
        {"wide", {{0, 0}, {100, 10}, {50, 5}, {0, 10}}, "Execute_Sweep"},
        {"tall", {{0, 0}, {10, 100}, {5, 50}, {10, 0}}, "Execute_Sweep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::ofstream out("shape.pnt");
            out << c.points.size() << "\n";
            for (const auto& [x, y] : c.points) out << x << ", " << y << "\n";
        }
        app->Dialogs().AnswerFileDialog((folder / "shape.pnt").string());
        Choose("&File", "Load PNT");
        Choose("Triangulation", c.command);
        ViewPixels();
        const SceneNavigator& navigator = app->Navigator();
        const WorldBox box = navigator.ShownBox();
        const int w = Frame().ViewWindow().width(), h = Frame().ViewWindow().height();
        // The data's pixels, crosses' arms included.
        const PointSet& p = app->View().points;
        const int left = static_cast<int>((p.minX - box.minX) / (box.maxX - box.minX) * w) - CROSS_ARM;
        const int right = static_cast<int>((p.maxX - box.minX) / (box.maxX - box.minX) * w) + CROSS_ARM;
        const int top = static_cast<int>((box.maxY - p.maxY) / (box.maxY - box.minY) * h) - CROSS_ARM;
        const int bottom = static_cast<int>((box.maxY - p.minY) / (box.maxY - box.minY) * h) + CROSS_ARM;
        const QRect data(QPoint(left, top), QPoint(right, bottom));
        const OverlayRects overlays =
            OverlayRectangles(QFont(), app->View().scene, navigator.Layers(), navigator.Shown(), box, w, h);
        ASSERT_FALSE(overlays.legend.isEmpty());
        ASSERT_FALSE(overlays.scaleBar.isEmpty());
        EXPECT_FALSE(overlays.legend.intersects(data))
            << "legend " << overlays.legend.top() << ".." << overlays.legend.bottom() << ", data from " << data.top();
        EXPECT_FALSE(overlays.scaleBar.intersects(data))
            << "scale bar from " << overlays.scaleBar.top() << ", data to " << data.bottom();
        // The data stays as large as the room lets it.
        EXPECT_TRUE(data.width() > w * 3 / 4 || data.height() > h * 3 / 4) << data.width() << "x" << data.height();
    }
}

}  // namespace delmesh
