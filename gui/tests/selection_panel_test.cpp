#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>

#include <delmesh/gui/selection_panel.h>
#include <delmesh/view/scene_index.h>
#include "workbench_fixture.h"

namespace delmesh {

class SelectionPanelTest : public WorkbenchTest {
protected:
    QWidget& View() { return Frame().ViewWindow(); }
    // Where the world point lies in the view as it is now.
    QPoint PixelOf(double x, double y)
    {
        const WorldBox box = app->Navigator().ShownBox();
        const int w = View().width(), h = View().height();
        return QPoint(static_cast<int>(std::lround((x - box.minX) * w / (box.maxX - box.minX))),
                      static_cast<int>(std::lround(h - (y - box.minY) * h / (box.maxY - box.minY))));
    }
    QPoint CentroidOf(int32_t t)
    {
        const CompactMesh& m = app->View().scene.mesh;
        const TriangleRecord& r = m.triangles[t];
        return PixelOf((m.xs[r.i] + m.xs[r.j] + m.xs[r.k]) / 3, (m.ys[r.i] + m.ys[r.j] + m.ys[r.k]) / 3);
    }
    void Click(QPoint at)
    {
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    // The triangle farthest in from the view's middle, so the click is well
    // inside the mesh.
    int32_t MiddleTriangle()
    {
        const CompactMesh& m = app->View().scene.mesh;
        const QPoint middle(View().width() / 2, View().height() / 2);
        int32_t best = -1;
        int bestDistance = 0;
        for (int32_t t = 0; t < m.TriangleCount(); ++t) {
            const int d = (CentroidOf(t) - middle).manhattanLength();
            if (best < 0 || d < bestDistance) best = t, bestDistance = d;
        }
        return best;
    }
    static QString PointText(const CompactMesh& m, int32_t v)
    {
        const int32_t input = m.inputIndex.empty() ? v : m.inputIndex[v];
        // A no-break space inside the place.
        return QString("#%1 (%2,\u00a0%3)").arg(input).arg(m.xs[v], 0, 'g', 10).arg(m.ys[v], 0, 'g', 10);
    }
};

TEST_F(SelectionPanelTest, ClickSelectsTriangleOrNearPointAndEscOrANewResultClears)
{
    LoadPoints(6);
    Choose("Triangulation", "Execute_Sweep");
    const CompactMesh& m = app->View().scene.mesh;
    ASSERT_GT(m.TriangleCount(), 0);
    EXPECT_FALSE(app->Selection().Dock().isVisible()) << "no panel before anything is picked";

    const int32_t t = MiddleTriangle();
    Click(CentroidOf(t));
    ASSERT_EQ(app->Selection().Picked(), SelectionPanel::Kind::Triangle);
    EXPECT_EQ(app->Selection().Index(), t);
    EXPECT_TRUE(app->Selection().Dock().isVisible());
    for (int n = 0; n < 3; ++n) {
        const QString corner = PointText(m, Corner(m.triangles[t], n)).toHtmlEscaped();
        EXPECT_TRUE(app->Selection().Text().contains(corner)) << corner.toStdString();
    }
    EXPECT_TRUE(app->Selection().Text().contains("Radius-edge ratio"));
    // A narrow panel wrapped inside values ("C" above "11.300°"): only
    // no-break spaces inside an angle or a place.
    EXPECT_FALSE(app->Selection().Text().contains(QRegularExpression("[ABC] [0-9]")))
        << app->Selection().Text().toStdString();
    EXPECT_FALSE(app->Selection().Text().contains(QRegularExpression(", [-0-9]")))
        << app->Selection().Text().toStdString();
    // The panel took its share of the window and the picture is refitted:
    // the highlight is seen against the plain picture at this size.
    QTest::keyClick(&Frame(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(app->Selection().Picked(), SelectionPanel::Kind::None) << "Esc clears";
    const QImage unpicked = ViewPixels();
    Click(CentroidOf(t));
    EXPECT_NE(ViewPixels(), unpicked) << "the picked triangle is highlighted";

    // A point two pixels from the click is picked over the triangle under
    // the click; its degree is the count of the other corners it meets.
    int32_t v = -1;
    for (int32_t p = 0; p < m.PointCount(); ++p)
        if (m.xs[p] > 15 && m.xs[p] < 25 && m.ys[p] > 15 && m.ys[p] < 25) v = p;
    ASSERT_GE(v, 0);
    std::set<int32_t> others;
    int around = 0;
    for (const TriangleRecord& r : m.triangles)
        if (HasVertex(r, v)) {
            ++around;
            for (int n = 0; n < 3; ++n)
                if (Corner(r, n) != v) others.insert(Corner(r, n));
        }
    Click(PixelOf(m.xs[v], m.ys[v]) + QPoint(2, -1));
    ASSERT_EQ(app->Selection().Picked(), SelectionPanel::Kind::Point);
    EXPECT_EQ(app->Selection().Index(), v);
    EXPECT_TRUE(app->Selection().Text().contains(QString("Degree: %1").arg(others.size())))
        << app->Selection().Text().toStdString();
    EXPECT_TRUE(app->Selection().Text().contains(QString("(%1):").arg(around)));

    QTest::keyClick(&Frame(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(app->Selection().Picked(), SelectionPanel::Kind::None);
    EXPECT_EQ(ViewPixels(), unpicked) << "nothing is highlighted once cleared";

    // A drag that ends over a triangle pans; it selects nothing.
    const QPoint from = CentroidOf(t);
    QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(40, 10), View().mapToGlobal(from + QPoint(40, 10)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&View(), &move);
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 10));
    QApplication::processEvents();
    EXPECT_EQ(app->Selection().Picked(), SelectionPanel::Kind::None) << "the end of a pan selects nothing";

    // A new result drops the pick and what the panel said of it.
    Click(CentroidOf(MiddleTriangle()));
    ASSERT_EQ(app->Selection().Picked(), SelectionPanel::Kind::Triangle);
    Choose("Triangulation", "Execute_Vexa");
    EXPECT_EQ(app->Selection().Picked(), SelectionPanel::Kind::None);
    EXPECT_FALSE(app->Selection().Text().contains("Triangle"));
}

// A user reads a point's neighbours round the point: its triangles are listed
// counter-clockwise from the positive x axis, whatever order the result
// stored them in, with the result's index and without it.
TEST(TrianglesAroundPoint, ListsTheFanCounterClockwiseFromThePositiveXAxis)
{
    // A hexagon round point 0, its six triangles stored out of turn, and one
    // triangle beside it that does not touch it.
    CompactMesh mesh;
    mesh.xs = {0, 2, 1, -1, -2, -1, 1, 4};
    mesh.ys = {0, 0, 2, 2, 0, -2, -2, 2};
    auto triangle = [](int32_t i, int32_t j, int32_t k) { return TriangleRecord{i, j, k, -1, -1, -1, true}; };
    mesh.triangles = {triangle(0, 4, 5), triangle(0, 1, 2), triangle(0, 6, 1), triangle(1, 7, 2),
                      triangle(0, 3, 4), triangle(0, 2, 3), triangle(0, 5, 6)};
    // Round from the wedge just above the x axis: (1, 2), (2, 3), (3, 4),
    // (4, 5), (5, 6), then (6, 1) just below it.
    const std::vector<int32_t> counterClockwise = {1, 5, 4, 0, 6, 2};
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "with the index" : "without an index");
        Scene scene;
        SceneIndex index = indexed ? BuildSceneIndex(mesh) : SceneIndex{};
        ShowMesh(scene, mesh, OUTLINED_MESH, {-2, -2, 4, 2}, std::move(index));
        EXPECT_EQ(TrianglesAroundPoint(scene, 0), counterClockwise);
        EXPECT_EQ(TrianglesAroundPoint(scene, 7), std::vector<int32_t>{3});
    }
}

}  // namespace delmesh
