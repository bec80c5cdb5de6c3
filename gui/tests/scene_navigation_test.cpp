#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <delmesh/gui/scene_camera.h>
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
    // The commands' own mapping, which Equal Aspect (on by default) widens.
    Choose("&View", "Equal &Aspect");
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

}  // namespace delmesh
