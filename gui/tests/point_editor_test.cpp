#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QTest>
#include <array>
#include <cmath>
#include <set>

#include "workbench_fixture.h"

namespace {
using Place = std::pair<double, double>;
using Triangle = std::array<Place, 3>;

// The mesh as triangles of input coordinates: what two runs agree on
// whatever order either holds its points in.
std::set<Triangle> TrianglesOf(const CompactMesh& m)
{
    std::set<Triangle> triangles;
    for (const TriangleRecord& r : m.triangles) {
        Triangle t{Place{m.xs[r.i], m.ys[r.i]}, Place{m.xs[r.j], m.ys[r.j]}, Place{m.xs[r.k], m.ys[r.k]}};
        std::sort(t.begin(), t.end());
        triangles.insert(t);
    }
    return triangles;
}

std::multiset<Place> PointsOf(const PointSet& points)
{
    std::multiset<Place> corners;
    for (int32_t i = 0; i < points.count; ++i) corners.insert({points.xs[i], points.ys[i]});
    return corners;
}
}  // namespace

class PointEditorTest : public WorkbenchTest {
protected:
    QWidget& View() { return Frame().ViewWindow(); }
    QPoint PixelOf(double x, double y)
    {
        const WorldBox box = app->Navigator().ShownBox();
        const int w = View().width(), h = View().height();
        return QPoint(static_cast<int>(std::lround((x - box.minX) * w / (box.maxX - box.minX))),
                      static_cast<int>(std::lround(h - (y - box.minY) * h / (box.maxY - box.minY))));
    }
    QPoint PixelOfPoint(int32_t i) { return PixelOf(app->View().points.xs[i], app->View().points.ys[i]); }
    void Settle() { QApplication::processEvents(); }
    void Click(QPoint at)
    {
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&View(), (from + to) / 2);
        QTest::mouseMove(&View(), to);
        QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    void RightClick(QPoint at)
    {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, View().mapToGlobal(at));
        QApplication::sendEvent(&View(), &menu);
        Settle();
    }
    // A point well inside the lattice, away from the hull.
    int32_t InnerPoint(double x, double y) { return NearestPoint(app->View().points, x, y); }
    std::set<Triangle> Shown() { return TrianglesOf(app->View().scene.mesh); }
};

// Insert, move and remove by mouse, with undo and redo between: the mesh
// that follows is the one a fresh run on the edited set makes, undo brings
// back the earlier mesh exactly, and the set saved reloads as it was edited.
TEST_F(PointEditorTest, EditsFollowedByTheMeshOfAFreshRunUndoAndSave)
{
    for (const char* algorithm : {"Execute_Sweep", "Execute_Vexa"}) {
        SCOPED_TRACE(algorithm);
        Start();
        LoadPoints(8);
        Choose("Triangulation", algorithm);
        const std::set<Triangle> loaded = Shown();
        ASSERT_FALSE(loaded.empty());

        // Outside Edit mode a click selects and edits nothing.
        Click(PixelOfPoint(InnerPoint(30, 30)));
        EXPECT_EQ(app->View().points.count, 64);
        EXPECT_NE(app->Selection().Picked(), SelectionPanel::Kind::None);
        EXPECT_FALSE(app->Editor().UndoAction()->isEnabled());

        app->Editor().SetEditing(true);
        Click(PixelOf(35, 35));
        ASSERT_EQ(app->View().points.count, 65);
        const std::set<Triangle> inserted = Shown();
        EXPECT_NE(inserted, loaded);
        EXPECT_TRUE(app->Editor().UndoAction()->isEnabled());
        EXPECT_TRUE(Frame().windowTitle().contains("*"));

        const int32_t moving = InnerPoint(50, 40);
        const Place was{app->View().points.xs[moving], app->View().points.ys[moving]};
        Drag(PixelOfPoint(moving), PixelOf(44, 47));
        EXPECT_EQ(app->View().points.count, 65);
        EXPECT_EQ(PointsOf(app->View().points).count(was), 0u) << "the point left where it was";

        RightClick(PixelOfPoint(InnerPoint(20, 50)));
        ASSERT_EQ(app->View().points.count, 64);

        // Undo all three, then redo them.
        const std::multiset<Place> edited = PointsOf(app->View().points);
        const std::set<Triangle> editedMesh = Shown();
        app->Editor().UndoAction()->trigger();
        app->Editor().UndoAction()->trigger();
        Settle();
        EXPECT_EQ(Shown(), inserted) << "undo brings back the mesh before the move";
        app->Editor().UndoAction()->trigger();
        Settle();
        EXPECT_EQ(Shown(), loaded);
        EXPECT_FALSE(app->Editor().UndoAction()->isEnabled());
        EXPECT_TRUE(app->Editor().RedoAction()->isEnabled());
        for (int i = 0; i < 3; ++i) app->Editor().RedoAction()->trigger();
        Settle();
        EXPECT_FALSE(app->Editor().RedoAction()->isEnabled());
        EXPECT_EQ(PointsOf(app->View().points), edited);
        EXPECT_EQ(Shown(), editedMesh);

        // A fresh run on the edited set, saved and read back in a new window.
        app->Dialogs().AnswerFileDialog((folder / "edited.pnt").string());
        Choose("&File", "Save Points &As...");
        EXPECT_FALSE(Frame().windowTitle().contains("*"));
        Start();
        app->Dialogs().AnswerFileDialog((folder / "edited.pnt").string());
        Choose("&File", "Load PNT");
        EXPECT_EQ(PointsOf(app->View().points), edited);
        Choose("Triangulation", algorithm);
        EXPECT_EQ(Shown(), editedMesh);
    }
}

// Unsaved edits are asked about before the window closes or other points
// come in; Cancel keeps them, Discard lets them go.
TEST_F(PointEditorTest, UnsavedEditsAreAskedAboutAndCancelKeepsTheWindow)
{
    LoadPoints(4);
    app->Editor().SetEditing(true);
    Click(PixelOf(12, 14));
    ASSERT_EQ(app->View().points.count, 17);
    auto answer = [this](QMessageBox::StandardButton button) {
        answerer.Expect([button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), UNSAVED_EDITS_QUESTION);
            box->button(button)->click();
        });
    };
    answer(QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    answer(QMessageBox::Cancel);
    app->Dialogs().AnswerFileDialog(WritePoints("other.pnt", 3));
    Choose("&File", "Load PNT");
    EXPECT_EQ(app->View().points.count, 17) << "the edited points stay";
    answer(QMessageBox::Discard);
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(answerer.unexpected.empty());
}
