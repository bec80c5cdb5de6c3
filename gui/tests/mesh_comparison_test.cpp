// Compare Meshes: both algorithms' results side by side, what only one of
// them has, and views that move together.

#include <QTest>
#include <fstream>

#include "workbench_fixture.h"

namespace delmesh {

TEST_F(WorkbenchTest, CompareMeshesShowsNoDifferenceInGeneralPositionAndTheGroupsOfAGrid)
{
    LoadPoints(10);  // sheared: no four points on a circle
    Choose("&Compare", "Compare Meshes");
    MeshComparisonWindow* window = app->MeshComparison();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Summary().startsWith("The two meshes are the same")) << window->Summary().toStdString();
    EXPECT_EQ(window->PaneScene(MeshComparisonWindow::DIFFERENCE).TriangleCount(), 0);
    EXPECT_GT(window->PaneScene(MeshComparisonWindow::SWEEP).TriangleCount(), 2 * 9 * 9);
    EXPECT_EQ(window->PaneScene(MeshComparisonWindow::VEXA).TriangleCount(),
              window->PaneScene(MeshComparisonWindow::SWEEP).TriangleCount());

    // A square grid: every unit square is a group of four on one circle.
    {
        std::ofstream out("grid.pnt");
        out << 100 << "\n";
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) out << i << ", " << j << "\n";
    }
    app->Dialogs().AnswerFileDialog((std::filesystem::current_path() / "grid.pnt").string());
    Choose("&File", "Load PNT");
    Choose("&Compare", "Compare Meshes");
    const int32_t differing = window->PaneScene(MeshComparisonWindow::DIFFERENCE).TriangleCount();
    const int32_t onlySweep = window->OnlyInSweep();
    EXPECT_GT(onlySweep, 0);
    EXPECT_EQ(differing - onlySweep, onlySweep) << "a square split the other way: as many on each side";
    EXPECT_EQ(differing % 2, 0);
    EXPECT_TRUE(window->Summary().contains(QString("<b>%1</b> triangles only in the sweep-line mesh").arg(onlySweep)));

    // Zooming one view zooms the others alike.
    window->Navigator(MeshComparisonWindow::SWEEP).ZoomIn();
    const SceneCamera camera = window->Navigator(MeshComparisonWindow::SWEEP).Camera();
    EXPECT_FALSE(IsFit(camera));
    for (int pane : {MeshComparisonWindow::VEXA, MeshComparisonWindow::DIFFERENCE}) {
        EXPECT_EQ(window->Navigator(pane).Camera().zoom, camera.zoom) << pane;
        EXPECT_EQ(window->Navigator(pane).Camera().centreU, camera.centreU) << pane;
    }
}

}  // namespace delmesh
