#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iomanip>
#include <set>

#include "workbench_fixture.h"

namespace delmesh {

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
    // A drag; told, mid-way is called with the button still down at its end.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier,
              const std::function<void()>& midway = {})
    {
        QTest::mousePress(&View(), Qt::LeftButton, keys, from);
        // QTest's moves carry no keys: the events are sent as a hand makes them.
        for (QPoint at : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, at, View().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, keys);
            QApplication::sendEvent(&View(), &move);
        }
        Settle();
        if (midway) midway();
        QTest::mouseRelease(&View(), Qt::LeftButton, keys, to);
        Settle();
    }
    // The points of the fixture lattice inside a box of world coordinates.
    std::multiset<Place> LatticeIn(double minX, double minY, double maxX, double maxY)
    {
        std::multiset<Place> inside;
        for (const Place& p : PointsOf(app->View().points))
            if (minX <= p.first && p.first <= maxX && minY <= p.second && p.second <= maxY) inside.insert(p);
        return inside;
    }
    std::multiset<Place> Selected()
    {
        const auto& places = app->Editor().Selection();
        return {places.begin(), places.end()};
    }
    // The mesh a fresh run of the algorithm makes on the points as they are.
    std::set<Triangle> FreshRun(const char* algorithm)
    {
        app->Dialogs().AnswerFileDialog((folder / "fresh.pnt").string());
        Choose("&File", "Save Points &As...");
        Start();
        app->Dialogs().AnswerFileDialog((folder / "fresh.pnt").string());
        Choose("&File", "Load PNT");
        Choose("Triangulation", algorithm);
        return Shown();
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
        EXPECT_EQ(app->Editor().UndoAction()->text(), "&Undo Insert Point") << "Undo says what it undoes";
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
        EXPECT_EQ(app->Editor().RedoAction()->text(), "&Redo Insert Point");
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

// ".pnt" keeps six decimals: a set it would change is said so, with the
// choice of ".xyz", which keeps every digit and the heights; declined, the
// rounded file is written (edits then stay marked unsaved). Before, 200
// points in a 1e-7 box were saved as 200 lines of "0.000000, 0.000000"
// without a word, and ".xyz" lost the heights and wrote "%.17g".
TEST_F(PointEditorTest, SavingPointsThatSixDecimalsWouldChangeSaysSoAndOffersXyz)
{
    std::vector<std::array<double, 3>> tiny;
    {
        std::ofstream out(folder / "tiny.xyz");
        for (int i = 0; i < 200; ++i) {
            tiny.push_back({1e-7 * (i % 20) / 19.0, 1e-7 * (i / 20) / 9.0, 10.000023605 + i});
            out << std::setprecision(17) << tiny.back()[0] << " " << tiny.back()[1] << " " << tiny.back()[2] << "\n";
        }
    }
    Start({"delmesh-workbench", QString::fromStdString((folder / "tiny.xyz").string())});
    ASSERT_EQ(app->View().points.count, 200);
    auto answer = [this](QMessageBox::StandardButton button) {
        answerer.Expect([button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->text().toStdString().find("\".pnt\" keeps six decimals, which would change 199 "
                                                     "of the 200 points (199 points fall onto another)"),
                      std::string::npos)
                << box->text().toStdString();
            box->button(button)->click();
        });
    };
    answer(QMessageBox::Save);
    app->Dialogs().AnswerFileDialog((folder / "tiny.pnt").string());
    app->Dialogs().AnswerFileDialog((folder / "kept.xyz").string());
    Choose("&File", "Save Points &As...");
    EXPECT_FALSE(std::filesystem::exists(folder / "tiny.pnt"));
    std::ifstream kept(folder / "kept.xyz");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "0 0 10.000023605");
    std::vector<std::array<double, 3>> read{{0.0, 0.0, 10.000023605}};
    for (std::array<double, 3> p; kept >> p[0] >> p[1] >> p[2];) read.push_back(p);
    EXPECT_EQ(read, tiny);

    answer(QMessageBox::Discard);
    app->Dialogs().AnswerFileDialog((folder / "tiny.pnt").string());
    Choose("&File", "Save Points &As...");
    EXPECT_TRUE(std::filesystem::exists(folder / "tiny.pnt"));
    answer(QMessageBox::Cancel);
    app->Dialogs().AnswerFileDialog((folder / "other.pnt").string());
    Choose("&File", "Save Points &As...");
    EXPECT_FALSE(std::filesystem::exists(folder / "other.pnt"));
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(answerer.unexpected.empty());
}

// A rubber band selects exactly the points inside it (Shift adds a second
// band), each ringed; Delete removes them all as one edit, and one undo
// brings back the same points and the very mesh a fresh run makes; a drag of
// a selected point moves them all, drawn at the pointer before the release,
// and one undo takes them all back; the edited set saved reads back as it
// was edited.
TEST_F(PointEditorTest, RubberBandSelectsTheBoxDeleteAndMoveActOnAllAsOneEdit)
{
    for (const char* algorithm : {"Execute_Sweep", "Execute_Vexa"}) {
        SCOPED_TRACE(algorithm);
        Start();
        LoadPoints(8);
        Choose("Triangulation", algorithm);
        const std::multiset<Place> loaded = PointsOf(app->View().points);
        const std::set<Triangle> loadedMesh = Shown();
        app->Editor().SetEditing(true);
        const int ringsBefore = CountPixels(ViewPixels(), SELECTED_POINT_COLOUR);

        // The fixture's rows and columns lie 2.6 units around multiples of
        // 10: the bands' edges fall well between them.
        const std::multiset<Place> first = LatticeIn(15, 25, 56, 46), second = LatticeIn(65, 5, 76, 26);
        ASSERT_EQ(first.size(), 8u);
        ASSERT_EQ(second.size(), 2u);
        Drag(PixelOf(15, 25), PixelOf(56, 46));
        EXPECT_EQ(Selected(), first);
        Drag(PixelOf(76, 5), PixelOf(65, 26), Qt::ShiftModifier);
        std::multiset<Place> both = first;
        both.insert(second.begin(), second.end());
        EXPECT_EQ(Selected(), both) << "Shift adds the second band";
        EXPECT_EQ(app->View().points.count, 64) << "a band inserts nothing";
        EXPECT_GE(CountPixels(ViewPixels(), SELECTED_POINT_COLOUR), ringsBefore + 10 * 8)
            << "the points Delete would remove are not marked";

        QTest::keyClick(&Frame(), Qt::Key_Delete);
        Settle();
        EXPECT_EQ(app->View().points.count, 54);
        EXPECT_TRUE(Selected().empty());
        app->Editor().UndoAction()->trigger();
        Settle();
        EXPECT_EQ(PointsOf(app->View().points), loaded);
        EXPECT_EQ(Shown(), loadedMesh) << "one undo gives back all ten and the mesh before";
        EXPECT_EQ(Selected(), both) << "what came back is selected again";
        EXPECT_FALSE(app->Editor().UndoAction()->isEnabled());

        // A drag of one of them moves all ten by the same step.
        QTest::keyClick(&Frame(), Qt::Key_Escape);
        EXPECT_TRUE(Selected().empty());
        EXPECT_TRUE(app->Editor().Editing()) << "Esc with a selection only clears it";
        Drag(PixelOf(15, 25), PixelOf(56, 46));
        const Place held = *first.begin();
        const QPoint to = PixelOf(held.first + 3, held.second + 4);
        Drag(PixelOf(held.first, held.second), to, Qt::NoModifier, [&] {
            EXPECT_EQ(PointsOf(app->View().points), loaded) << "nothing moves before the release";
            EXPECT_EQ(ViewPixels().pixel(to) & 0xffffff, SELECTED_POINT_COLOUR & 0xffffff)
                << "the point in the hand is not drawn at the pointer";
        });
        const std::multiset<Place> moved = PointsOf(app->View().points);
        ASSERT_EQ(moved.size(), 64u);
        const std::set<Triangle> movedMesh = Shown();
        EXPECT_NE(movedMesh, loadedMesh);
        std::multiset<Place> stayed;
        for (const Place& p : loaded)
            if (!first.count(p)) stayed.insert(p);
        std::multiset<Place> landed;
        for (const Place& p : moved)
            if (!stayed.count(p)) landed.insert(p);
        ASSERT_EQ(landed.size(), 8u);
        // A shift keeps the order of the places: the n-th landed where the
        // n-th of the band was, one step on (about the 3, 4 dragged).
        const Place step{landed.begin()->first - first.begin()->first, landed.begin()->second - first.begin()->second};
        EXPECT_NEAR(step.first, 3, 0.5);
        EXPECT_NEAR(step.second, 4, 0.5);
        for (auto p = landed.begin(), q = first.begin(); p != landed.end(); ++p, ++q) {
            EXPECT_NEAR(p->first - q->first, step.first, 1e-5);
            EXPECT_NEAR(p->second - q->second, step.second, 1e-5);
        }
        app->Editor().UndoAction()->trigger();
        Settle();
        EXPECT_EQ(PointsOf(app->View().points), loaded);
        EXPECT_EQ(Shown(), loadedMesh) << "one undo takes all eight back";
        app->Editor().RedoAction()->trigger();
        Settle();
        EXPECT_EQ(PointsOf(app->View().points), moved);
        EXPECT_EQ(Shown(), movedMesh);
        EXPECT_EQ(FreshRun(algorithm), movedMesh) << "the saved set reads back to the same mesh";
        EXPECT_EQ(PointsOf(app->View().points), moved);
    }
}

// A click picks a point only on its cross, and where points crowd only
// nearer to it than half the way to its neighbour; anywhere else it
// inserts, however many points lie a few pixels away.
TEST_F(PointEditorTest, AClickPicksAPointOnlyOnItsCrossAndOtherwiseInserts)
{
    const struct {
        const char* what;
        std::vector<QPoint> points;  // pixels off the click
        bool picks;
    } cases[] = {
        {"on a lone point's cross", {{3, 0}}, true},
        {"beside a lone point's cross", {{5, 0}}, false},
        {"beside a lone point's cross, diagonally", {{4, 4}}, false},
        {"at the middle of a cell of a crowded lattice", {{2, 2}, {-2, 2}, {2, -2}, {-2, -2}}, false},
        {"next to one of two points far apart", {{1, 0}, {-12, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        LoadPoints(2);
        app->Editor().SetEditing(true);
        const QPoint click(View().width() / 2, View().height() / 2);
        PointSet& points = app->View().points;
        for (QPoint off : c.points) {
            const WorldPoint at = app->Navigator().WorldAtPixel(QPointF(click + off));
            PointEdit edit;
            edit.toX = at.x;
            edit.toY = at.y;
            ASSERT_TRUE(ApplyEdit(points, edit));
        }
        const int32_t count = points.count;
        Click(click);
        EXPECT_EQ(app->View().points.count, c.picks ? count : count + 1);
        EXPECT_EQ(app->Editor().Selection().size(), 1u);
    }
}

// Ctrl+Z while the mesh of an edit is still being made undoes that edit:
// the run stops, and the mesh that follows is the one of the set before.
TEST_F(PointEditorTest, UndoWhileTheMeshFollowsAnEditStopsThatRunAndUndoesIt)
{
    LoadPoints(4);
    Choose("Triangulation", "Execute_Sweep");
    // Enough points that a run takes a while, in the lattice's box.
    PointSet& points = app->View().points;
    uint64_t state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / 9007199254740992.0 * 30.0;
    };
    points.count = 150000;
    points.xs.assign(points.count + 1, 0.0);
    points.ys.assign(points.count + 1, 0.0);
    // As a file keeps them, for the fresh run on the set saved.
    for (int32_t i = 0; i < points.count; ++i)
        points.xs[i] = PointEditor::AsWritten(next()), points.ys[i] = PointEditor::AsWritten(next());
    const std::multiset<Place> before = PointsOf(points);
    app->Editor().SetEditing(true);

    bool pressed = false;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const WorkProgress& progress = app->View().progress;
        if (pressed || !app->Worker().Busy() || progress.phase != WorkPhase::Sweeping || progress.done == 0) return;
        pressed = true;
        QTest::keyClick(&Frame(), Qt::Key_Z, Qt::ControlModifier);
    });
    watcher.start();
    PointEdit insert;
    insert.toX = insert.toY = 15.5;
    ASSERT_TRUE(app->Editor().Perform({insert}));
    watcher.stop();
    ASSERT_TRUE(pressed) << "the run ended before it could be caught at work";
    EXPECT_FALSE(app->Worker().Busy());
    EXPECT_EQ(PointsOf(app->View().points), before) << "Ctrl+Z was not taken while the mesh followed the edit";
    EXPECT_FALSE(app->Editor().UndoAction()->isEnabled());
    EXPECT_TRUE(app->Editor().RedoAction()->isEnabled());
    const std::set<Triangle> shown = Shown();
    EXPECT_EQ(FreshRun("Execute_Sweep"), shown) << "the mesh shown is not the one of the set before the edit";
}

}  // namespace delmesh
