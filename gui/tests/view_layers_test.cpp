#include <QTest>

#include "workbench_fixture.h"

namespace delmesh {

namespace {

constexpr QRgb BLUE_PIXEL = 0x0000ff;

// The smallest rectangle that holds every pixel of the colour.
QRect Extent(const QImage& image, QRgb colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == colour) extent |= QRect(x, y, 1, 1);
    return extent;
}

}  // namespace

TEST_F(WorkbenchTest, EachLayerChangesThePictureAndTogglingItBackRestoresIt)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Vexa");
    const QImage asDrawn = ViewPixels();
    ASSERT_GT(CountPixels(asDrawn, BLACK_PIXEL), 0) << "the placed points' crosses";
    ASSERT_GT(CountPixels(asDrawn, GREEN_PIXEL), 0);
    ASSERT_GT(CountPixels(asDrawn, RED_PIXEL), 0);
    ASSERT_EQ(CountPixels(asDrawn, BLUE_PIXEL), 0) << "no Voronoi diagram until asked";

    struct Case {
        const char* item;
        QRgb colour;  // what the layer draws
        bool hidden;  // true: the layer is on at first and the toggle hides it
    };
    const Case cases[] = {
        {"&Points", BLACK_PIXEL, true},
        {"&Edges", RED_PIXEL, true},
        {"&Fill", GREEN_PIXEL, true},
        {"&Voronoi", BLUE_PIXEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Choose("&View", c.item);
        const QImage toggled = ViewPixels();
        EXPECT_NE(toggled, asDrawn);
        if (c.hidden)
            EXPECT_EQ(CountPixels(toggled, c.colour), 0);
        else
            EXPECT_GT(CountPixels(toggled, c.colour), 100);
        Choose("&View", c.item);
        EXPECT_EQ(ViewPixels(), asDrawn) << "toggled back, the picture is the command's again";
    }
}

TEST_F(WorkbenchTest, VoronoiLayerFollowsZoomAndANewResult)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    Choose("&View", "&Voronoi");
    const QImage fit = ViewPixels();
    for (int i = 0; i < 3; ++i) QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QImage zoomed = ViewPixels();
    EXPECT_NE(zoomed, fit);
    EXPECT_GT(CountPixels(zoomed, BLUE_PIXEL), 100) << "cells clipped to the view, not dropped";
    QTest::keyClick(&Frame(), Qt::Key_Home);
    EXPECT_EQ(ViewPixels(), fit);

    // A different mesh has a different diagram, not the last one's.
    LoadPoints(7);
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_NE(ViewPixels(), fit);
    Choose("&View", "&Voronoi");
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_EQ(CountPixels(ViewPixels(), BLUE_PIXEL), 0);
}

TEST_F(WorkbenchTest, EqualAspectIsOnByDefaultKeepsASquareBoxSquareAndIsRemembered)
{
    // A square lattice: its box is square in the world.
    {
        std::ofstream out("square.pnt");
        out << 25 << "\n";
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) out << i * 10 << ", " << j * 10 << "\n";
    }
    app->Dialogs().AnswerFileDialog((folder / "square.pnt").string());
    Choose("&File", "Load PNT");
    Choose("Triangulation", "Execute_Sweep");
    // The legend's red swatch would count as the mesh's.
    Choose("&View", "&Legend and Scale");
    const QImage kept = ViewPixels();
    ASSERT_NE(kept.width(), kept.height()) << "the test needs a window that is not square";
    const QRect square = Extent(kept, RED_PIXEL);
    EXPECT_LE(std::abs(square.width() - square.height()), 1) << "on by default";
    // Within the pixel each end of an axis loses to truncation and the flip.
    EXPECT_LE(std::abs(square.left() - (kept.width() - 1 - square.right())), 2) << "centred across";
    EXPECT_LE(std::abs(square.top() - (kept.height() - 1 - square.bottom())), 2) << "centred up and down";

    // Zoomed, a world unit stays as long across as up.
    QTest::keyClick(&Frame(), Qt::Key_Minus);
    QTest::keyClick(&Frame(), Qt::Key_Plus);
    const QRect zoomed = Extent(ViewPixels(), RED_PIXEL);
    EXPECT_GT(zoomed.width(), square.width());
    QTest::keyClick(&Frame(), Qt::Key_Home);

    Choose("&View", "Equal &Aspect");
    const QRect fit = Extent(ViewPixels(), RED_PIXEL);
    EXPECT_GT(std::abs(fit.width() - fit.height()), 50) << "off, x and y stretch apart";
    Choose("&View", "Equal &Aspect");
    EXPECT_EQ(ViewPixels(), kept);

    // The choice outlives the window.
    Choose("&View", "Equal &Aspect");
    Start();
    EXPECT_FALSE(app->Navigator().EqualAspect());
    EXPECT_FALSE(MenuItem("&View", "Equal &Aspect")->isChecked());
}

// The sweep draws neither crosses nor fill: Points and Fill start unticked
// for its result and, ticked, add them; a new result shows as its command
// draws it again, its ticks with it.
TEST_F(WorkbenchTest, PointsAndFillShowOnTheSweepsResultWhenTicked)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    const QImage asDrawn = ViewPixels();
    ASSERT_GT(CountPixels(asDrawn, RED_PIXEL), 0);
    ASSERT_EQ(CountPixels(asDrawn, GREEN_PIXEL), 0);
    ASSERT_EQ(CountPixels(asDrawn, BLACK_PIXEL), 0);
    EXPECT_FALSE(MenuItem("&View", "&Points")->isChecked());
    EXPECT_FALSE(MenuItem("&View", "&Fill")->isChecked());

    Choose("&View", "&Points");
    EXPECT_TRUE(MenuItem("&View", "&Points")->isChecked());
    EXPECT_GT(CountPixels(ViewPixels(), BLACK_PIXEL), 100) << "no crosses";
    Choose("&View", "&Fill");
    EXPECT_GT(CountPixels(ViewPixels(), GREEN_PIXEL), 1000) << "no fill";
    Choose("&View", "&Points");
    Choose("&View", "&Fill");
    EXPECT_EQ(ViewPixels(), asDrawn);

    // Ticked again, then a new result: each shows as its command drew it.
    Choose("&View", "&Points");
    Choose("&View", "&Fill");
    Choose("Triangulation", "Execute_Vexa");
    EXPECT_TRUE(MenuItem("&View", "&Points")->isChecked());
    EXPECT_TRUE(MenuItem("&View", "&Fill")->isChecked());
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_FALSE(MenuItem("&View", "&Points")->isChecked());
    EXPECT_FALSE(MenuItem("&View", "&Fill")->isChecked());
    EXPECT_EQ(ViewPixels(), asDrawn);
}

}  // namespace delmesh
