// Triangles coloured by a measure of their quality, and the Statistics
// panel that follows each result.

#include <QTest>
#include <cmath>

#include <delmesh/mesh/triangle_measures.h>
#include <delmesh/view/density_picture.h>
#include <delmesh/view/quality_colours.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Finds the choice by walking from the View menu to its submenu and comparing exact texts. The
// mnemonic ampersands count, so moving a shortcut letter in the menu makes this lookup fail the
// test.
QAction* ColourBy(CMainFrame& frame, const QString& text)
{
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->text() != "&View") continue;
        for (QAction* item : top->menu()->actions())
            if (item->text() == "C&olour Triangles By")
                for (QAction* choice : item->menu()->actions())
                    if (choice->text() == text) return choice;
    }
    ADD_FAILURE() << "no choice " << text.toStdString();
    return nullptr;
}

}  // namespace

TEST_F(WorkbenchTest, TrianglesTakeTheColourOfTheChosenMeasure)
{
    LoadPoints(8);
    Choose("Triangulation", "Execute_Sweep");
    // Taken before any measure is chosen, since it serves twice: each coloured picture must differ
    // from it, and the last one must equal it.
    const QImage plain = ViewPixels();
    const Scene& scene = app->View().scene;
    const CompactMesh& mesh = scene.mesh;
    ASSERT_GT(mesh.TriangleCount(), 50);

    for (const auto& [text, quality] :
         {std::pair{"&Minimum Angle", TriangleQuality::MinimumAngle}, std::pair{"&Area", TriangleQuality::Area},
          std::pair{"&Longest Edge", TriangleQuality::LongestEdge}}) {
        SCOPED_TRACE(text);
        ColourBy(Frame(), text)->trigger();
        QApplication::processEvents();
        const QImage coloured = ViewPixels();
        ASSERT_NE(coloured, plain);
        // At each triangle's centroid, the map's colour of its own measure;
        // the slivers along the hull have no pixel clear of their outline.
        const QualityColours colours = ColourQuality(mesh, quality);
        // Read after the repaint for each measure, so that the mapping from world to pixels
        // belongs to the picture just taken.
        const WorldBox box = app->Navigator().ShownBox();
        const int width = Frame().ViewWindow().width(), height = Frame().ViewWindow().height();
        int checked = 0;
        for (int32_t t = 0; t < mesh.TriangleCount(); ++t) {
            const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
            const double x = (mesh.xs[r.i] + mesh.xs[r.j] + mesh.xs[r.k]) / 3.0;
            const double y = (mesh.ys[r.i] + mesh.ys[r.j] + mesh.ys[r.k]) / 3.0;
            const int px = static_cast<int>((x - box.minX) / (box.maxX - box.minX) * width);
            // Pixel rows grow downwards while world y grows upwards, so the row is measured from
            // maxY.
            const int py = static_cast<int>((box.maxY - y) / (box.maxY - box.minY) * height);
            const TriangleMeasures m =
                MeasureTriangle(mesh.xs[r.i], mesh.ys[r.i], mesh.xs[r.j], mesh.ys[r.j], mesh.xs[r.k], mesh.ys[r.k]);
            const double perimeter = std::hypot(mesh.xs[r.i] - mesh.xs[r.j], mesh.ys[r.i] - mesh.ys[r.j]) +
                                     std::hypot(mesh.xs[r.j] - mesh.xs[r.k], mesh.ys[r.j] - mesh.ys[r.k]) +
                                     std::hypot(mesh.xs[r.k] - mesh.xs[r.i], mesh.ys[r.k] - mesh.ys[r.i]);
            // Twice the area over the perimeter is the inradius, here scaled to pixels. A 3-4-5
            // triangle has area 6 and perimeter 12, so inradius 1; with 100 world units across 800
            // pixels that is 8 pixels. The centroid lies more than two thirds of the inradius from
            // each side, so at the limit of 3 it is still over 2 pixels from the edges.
            const double inradiusPixels = 2.0 * m.area / perimeter * width / (box.maxX - box.minX);
            if (inradiusPixels < 3.0) continue;
            const double share = colours.Share(colours.values[static_cast<size_t>(t)]);
            // The expected colour is taken at the nearest 64th of the scale: a share of 0.30 gives
            // 19.2, rounds to 19 and is looked up at 0.296875.
            const Colour want = DensityColour(std::lround(share * 64) / 64.0);
            const QRgb got = coloured.pixel(px, py);
            EXPECT_EQ(QColor(got), QColor(want.red, want.green, want.blue)) << "triangle " << t;
            ++checked;
        }
        // Skipping small triangles must not leave the loop with little to compare, so over half of
        // them have to be checked.
        EXPECT_GT(checked, mesh.TriangleCount() / 2);
    }
    ColourBy(Frame(), "&None")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ViewPixels(), plain) << "without colours, the command's picture again";
}

TEST_F(WorkbenchTest, StatisticsPanelMeasuresEachNewResult)
{
    StatisticsPanel& panel = app->Statistics();
    Choose("&View", "S&tatistics Panel");
    EXPECT_TRUE(panel.Dock().isVisible());
    // The second size shows that the figures are replaced: left over from the first run they would
    // give 36 points, not 81.
    for (int side : {6, 9}) {
        LoadPoints(side);
        Choose("Triangulation", "Execute_Sweep");
        // The figures may come after the command returns, so they are read only once the panel
        // reports itself current.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Current(); }, 5000));
        const MeshStatistics& s = panel.Figures();
        EXPECT_EQ(s.triangles, app->View().scene.TriangleCount());
        EXPECT_EQ(s.points, side * side);
        int64_t angles = 0;
        for (int64_t c : s.angles.counts) angles += c;
        // Each triangle adds three angles, so the histogram's bins must sum to three times the
        // triangle count, with none dropped or counted twice.
        EXPECT_EQ(angles, 3 * s.triangles);
        EXPECT_TRUE(
            panel.Text().contains(QString("<td>Triangles</td><td align=right>&nbsp;&nbsp;%1</td>").arg(s.triangles)));
    }
}

}  // namespace delmesh
