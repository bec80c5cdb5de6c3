// Watch Sweep and Watch Vexa: the run recorded on the worker and played in
// the view, stepped by the keys and the dock's controls; Esc or another
// command returns to the normal picture. Where the work goes: the work
// layer after a run and the comparison's histogram.

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <delmesh/view/density_picture.h>
#include <delmesh/gui/compare_window.h>
#include <delmesh/gui/work_histogram.h>
#include "workbench_fixture.h"

namespace delmesh {

namespace {

// DensityColour gives a Colour while CountPixels takes a QRgb; the opaque alpha that qRgb adds
// does no harm, since CountPixels masks it off both sides.
QRgb Rgb(Colour c) { return qRgb(c.red, c.green, c.blue); }

// The item goes through MenuItem, which strips every '&' before comparing, so the marker may sit
// anywhere in the text. The algorithm only picks the name of the test instance.
struct WatchCase {
    const char* item;
    WatchedAlgorithm algorithm;
};

class WatchTest : public WorkbenchTest, public ::testing::WithParamInterface<WatchCase> {
protected:
    // Pending events are handled before returning, so a check on the next line sees what the key
    // led to.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&Frame(), key, modifiers);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_P(WatchTest, PlaybackStepsLandOnTheirEventsAndEscReturnsToThePicture)
{
    LoadPoints(12);
    // Taken before playback starts, as the reference for the comparison after Esc.
    const QImage points = ViewPixels();
    Choose("Triangulation", GetParam().item);
    WatchPlayer& player = app->Player();
    ASSERT_TRUE(player.Active());
    EXPECT_TRUE(player.Dock().isVisible());
    // Events count from 0, so -1 stands for the state before the first one, and two steps right
    // land on event 1.
    EXPECT_EQ(player.Event(), -1);
    EXPECT_FALSE(player.Playing());

    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(player.Event(), 1);
    EXPECT_FALSE(player.EventText().text().isEmpty());
    EXPECT_EQ(player.Slider().value(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(player.Event(), 0);
    EXPECT_EQ(player.Frame().event, 0);

    // To the next point and back to the one before it.
    Key(Qt::Key_Right, Qt::ControlModifier);
    // Which event takes the next point depends on the algorithm, so the jumps are checked by their
    // order and not by fixed numbers.
    const int64_t next = player.Event();
    EXPECT_GT(next, 0);
    EXPECT_GE(player.Frame().currentPoint, 0) << "a new point is taken at its insertion";
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(player.Event(), next);
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_LE(player.Event(), next);

    Key(Qt::Key_End, Qt::ControlModifier);
    const int64_t last = player.Event();
    // The last event's index is one less than the count.
    EXPECT_EQ(player.Frame().event + 1, player.Frame().eventCount);
    Key(Qt::Key_Right);
    EXPECT_EQ(player.Event(), last) << "stepping stops at the end";
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(player.Event(), -1);

    // Played ticks move on by the speed, the slider with them.
    Key(Qt::Key_Space);
    EXPECT_TRUE(player.Playing());
    player.SetSpeed(5);
    // Named as the manual names them.
    const auto* speeds = player.Dock().findChild<QComboBox*>();
    ASSERT_NE(speeds, nullptr);
    EXPECT_EQ(speeds->currentText(), "125 steps/s");
    // Ticking by hand leaves the timer's pace out of the check: five events on from -1 is event 4.
    player.Tick();
    EXPECT_EQ(player.Event(), 4);
    EXPECT_EQ(player.Slider().value(), 4);
    Key(Qt::Key_Space);
    EXPECT_FALSE(player.Playing());
    // The slider drives the player as well as following it, and does so while playback is paused.
    player.Slider().setValue(10);
    EXPECT_EQ(player.Event(), 10);

    Key(Qt::Key_Escape);
    EXPECT_FALSE(player.Active());
    EXPECT_FALSE(player.Dock().isVisible());
    EXPECT_EQ(ViewPixels(), points) << "leaving playback shows the picture as it was";
    // Left and Right pan again.
    QTest::keyClick(&Frame(), Qt::Key_Plus);
    // Grabbed after the zoom, so that only the Left key, which stepped events during playback,
    // lies between this picture and the next.
    const QImage zoomed = ViewPixels();
    Key(Qt::Key_Left);
    EXPECT_NE(ViewPixels(), zoomed);
}

// Playback is left running on purpose: no Esc is sent before the second command.
TEST_P(WatchTest, AnotherCommandEndsPlayback)
{
    LoadPoints(6);
    Choose("Triangulation", GetParam().item);
    ASSERT_TRUE(app->Player().Active());
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_FALSE(app->Player().Active());
    EXPECT_GT(CountPixels(ViewPixels(), RED_PIXEL), 0) << "the result is shown, not the playback";
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, WatchTest,
                         ::testing::Values(WatchCase{"&Watch Sweep", WatchedAlgorithm::Sweep},
                                           WatchCase{"Watch V&exa", WatchedAlgorithm::Vexa}),
                         [](const ::testing::TestParamInfo<WatchCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the menu text with its '&' and spaces could not serve.
                             return info.param.algorithm == WatchedAlgorithm::Sweep ? "Sweep" : "Vexa";
                         });

TEST_F(WorkbenchTest, WorkLayerColoursThePointsAfterARun)
{
    LoadPoints(12);
    Choose("Triangulation", "Execute_Sweep");
    // A reference to the live scene, so the later checks see the work that each command leaves
    // there.
    const Scene& scene = app->View().scene;
    EXPECT_TRUE(scene.work.empty()) << "counting is a second run: it waits until the layer asks for it";
    const QImage plain = ViewPixels();
    Choose("&View", "&Work per Point");
    // One entry for each of the 12 * 12 points. The assertion also guards the max_element below,
    // whose result may not be dereferenced on an empty vector.
    ASSERT_EQ(scene.work.size(), 144u) << "the layer counts the work when turned on";
    EXPECT_NE(app->Status().Text().indexOf("Execute_Sweep: "), -1) << app->Status().Text().toStdString();
    EXPECT_EQ(app->Status().Text().indexOf("working"), -1) << "the count is over";
    const QImage coloured = ViewPixels();
    const int64_t most = *std::max_element(scene.work.begin(), scene.work.end());
    // Exact colours are counted, so the layer has to reach both ends of the scale, 1.0 and 0.0.
    EXPECT_GT(CountPixels(coloured, Rgb(DensityColour(1.0))), 0) << "the costliest point, at the top of the scale";
    EXPECT_GT(CountPixels(coloured, Rgb(DensityColour(0.0))), 0) << "points that cost nothing";
    EXPECT_GT(most, 0);
    // The item is a toggle: choosing it a second time turns the layer off, and the picture must
    // match the one grabbed before it.
    Choose("&View", "&Work per Point");
    EXPECT_EQ(ViewPixels(), plain);
    // With the layer on, a new result's work is counted with it.
    Choose("&View", "&Work per Point");
    Choose("Triangulation", "Execute_Vexa");
    EXPECT_EQ(scene.work.size(), 144u);
}

TEST_F(WorkbenchTest, CompareShowsTheWorkOfEachAlgorithm)
{
    LoadPoints(12);
    Choose("&Compare", "Compare on Loaded Points");
    CompareWindow* window = app->Comparison();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Histogram().isVisible());
    const std::vector<WorkSeries>& series = window->Histogram().Series();
    ASSERT_EQ(series.size(), 2u);
    for (const WorkSeries& s : series) EXPECT_EQ(s.work.size(), 144u) << s.name.toStdString();
    // Whatever the bin edges are, the 40 counts of a series must add up to its 144 points; a value
    // left out at either end would lower the sum.
    const WorkBins bins = BinWork(series, 40);
    for (const std::vector<int64_t>& counts : bins.counts)
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), 144);
}

}  // namespace delmesh
