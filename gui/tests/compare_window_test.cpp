// The Compare menu: on the loaded points it shows the table in a window of
// its own, whose text can be selected, copied and exported as CSV; a size
// series adds the growth plot; without points it says so.

#include <QClipboard>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include <delmesh/gui/compare_window.h>
#include <delmesh/gui/mesh_comparison_window.h>
#include <delmesh/gui/screen_fit.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(WorkbenchTest, CompareShowsTheTableOfTheLoadedPointsToCopyAndExport)
{
    LoadPoints(12);
    Choose("&Compare", "Compare on Loaded Points");
    CompareWindow* window = app->Comparison();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Plot().isVisible()) << "one input has no growth to plot";
    const QString table = window->Table().toPlainText();
    for (const char* algorithm : {"sweep", "vexa", "cgal", "cgal-random"})
        EXPECT_TRUE(table.contains(QString(" ") + algorithm + " ")) << algorithm << "\n" << table.toStdString();
    EXPECT_TRUE(table.contains("points.pnt: all results valid")) << table.toStdString();
    EXPECT_TRUE(window->Table().textInteractionFlags() & Qt::TextSelectableByMouse);

    window->CopyButton().click();
    EXPECT_EQ(QApplication::clipboard()->text(), table);

    const std::string csv = (folder / "compare.csv").string();
    app->Dialogs().AnswerFileDialog(csv);
    window->ExportButton().click();
    const std::string written = FileText(csv);
    EXPECT_EQ(written.rfind("input,points,algorithm,", 0), 0u) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 5) << written;
}

TEST_F(WorkbenchTest, CompareSizeSeriesDrawsTheGrowthPlot)
{
    LoadPoints(40);  // 1,000 then 1,600 points
    Choose("&Compare", "Compare Size Series");
    CompareWindow* window = app->Comparison();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Plot().isVisible());
    const QString table = window->Table().toPlainText();
    EXPECT_TRUE(table.contains("points.pnt (first 1000)")) << table.toStdString();
    EXPECT_TRUE(table.contains(" 1600 ")) << table.toStdString();
    // The lines are drawn in colour on white and grey.
    QImage plot = window->Plot().grab().toImage();
    int coloured = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) {
            QColor c = plot.pixelColor(x, y);
            coloured += std::abs(c.red() - c.blue()) > 60;
        }
    EXPECT_GT(coloured, 100);
}

TEST_F(WorkbenchTest, CompareWithoutPointsSaysSo)
{
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    Choose("&Compare", "Compare on Loaded Points");
    EXPECT_EQ(shown.text, "Points are not loaded");
    EXPECT_EQ(app->Comparison(), nullptr);
}

// The Compare window asked for 1200 x 1200 on a screen of 1000 pixels: its
// histogram and its buttons lay below the bottom edge. Here the screen is
// the test platform's, smaller than either window asks for.
TEST_F(WorkbenchTest, TheComparisonWindowsOpenWithinTheScreen)
{
    LoadPoints(40);
    Choose("&Compare", "Compare Size Series");
    Choose("&Compare", "Compare Meshes");
    const QRect screen = Frame().screen()->availableGeometry();
    for (QWidget* window : std::initializer_list<QWidget*>{app->Comparison(), app->MeshComparison()}) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << window->windowTitle().toStdString() << " " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height() << " on " << screen.width() << "x" << screen.height();
    }
    EXPECT_TRUE(screen.contains(app->Comparison()->findChild<QPushButton*>()->mapToGlobal(QPoint(0, 0))));
}

TEST(ScreenFit, AWindowAsksItsSizeWhereItFitsAndLessWhereNot)
{
    struct Case {
        const char* what;
        QRect available;
        QSize wanted;
        QRect placed;
    };
    const QMargins frame{5, 30, 5, 5};
    const Case cases[] = {
        {"fits, in the middle", {0, 0, 1600, 1000}, {1000, 600}, {295, 182, 1010, 635}},
        {"too tall", {0, 0, 1600, 1000}, {1200, 1200}, {195, 0, 1210, 1000}},
        {"too wide and tall, beside a panel", {100, 40, 800, 600}, {1500, 900}, {100, 40, 800, 600}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOnScreen(c.available, c.wanted, frame), c.placed) << c.what;
}

}  // namespace delmesh
