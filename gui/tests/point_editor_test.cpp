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
#include <random>
#include <set>
#include <tuple>

#include <delmesh/view/mesh_edits.h>
#include <delmesh/check/mesh_check.h>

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
        {"next to one of two points both within reach", {{1, 0}, {-3, 0}}, false},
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

namespace {
// Points as a file keeps them, uniform over [0, size)^2.
void FillUniform(PointSet& points, int32_t count, double size, uint64_t state)
{
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / 9007199254740992.0 * size;
    };
    points.count = count;
    points.xs.assign(static_cast<size_t>(count) + 1, 0.0);
    points.ys.assign(static_cast<size_t>(count) + 1, 0.0);
    for (int32_t i = 0; i < count; ++i)
        points.xs[i] = PointEditor::AsWritten(next()), points.ys[i] = PointEditor::AsWritten(next());
}

bool SameBox(const WorldBox& a, const WorldBox& b)
{
    return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

::testing::AssertionResult IsDelaunayOfThePoints(const CompactMesh& mesh, const PointSet& points)
{
    const CheckReport report = CheckMesh(ViewOf(mesh));
    if (!report.ok) return ::testing::AssertionFailure() << report.failure;
    std::multiset<Place> corners;
    for (int32_t p = 0; p < mesh.PointCount(); ++p) corners.insert({mesh.xs[p], mesh.ys[p]});
    if (corners != PointsOf(points)) return ::testing::AssertionFailure() << "the mesh is not of the points";
    return ::testing::AssertionSuccess();
}
}  // namespace

// One insert into exactly 200,000 points (where the mesh used to go out of
// date): the mesh on show is changed in place, the status bar keeps the
// file and the counts, and the view stays where it was, also through the
// Execute_Sweep that follows.
TEST_F(PointEditorTest, AnInsertIntoTwoHundredThousandPointsChangesTheMeshInPlaceAndKeepsTheView)
{
    LoadPoints(4);
    FillUniform(app->View().points, 200000, 30.0, 88172645463325252ull);
    Choose("Triangulation", "Execute_Sweep");
    for (int i = 0; i < 3; ++i) QTest::keyClick(&Frame(), Qt::Key_Plus);
    Settle();
    const WorldBox zoomed = app->Navigator().ShownBox();
    const QString file = app->Status().Text().section(" | ", 0, 0);
    ASSERT_FALSE(file.isEmpty());
    app->Editor().SetEditing(true);

    PointEdit insert;
    insert.toX = insert.toY = 15.5;
    ASSERT_TRUE(app->Editor().Perform({insert}));
    Settle();
    const Scene& scene = app->View().scene;
    ASSERT_EQ(scene.content, Scene::Content::Mesh) << "the mesh left the picture";
    EXPECT_TRUE(IsDelaunayOfThePoints(scene.mesh, app->View().points));
    EXPECT_EQ(app->View().points.count, 200001);
    const QString status = app->Status().Text();
    EXPECT_TRUE(status.startsWith(file + " | 200001 points, ")) << status.toStdString();
    EXPECT_EQ(status.indexOf("out of date"), -1) << status.toStdString();
    EXPECT_TRUE(SameBox(app->Navigator().ShownBox(), zoomed));

    const std::set<Triangle> edited = Shown();
    Choose("Triangulation", "Execute_Sweep");
    EXPECT_EQ(Shown(), edited) << "the run on the edited points makes another mesh";
    EXPECT_TRUE(SameBox(app->Navigator().ShownBox(), zoomed)) << "the run threw the view back to the whole set";
}

// A random run of inserts (on a square lattice's cocircular places and on
// copies of points too), removes, moves of one and of several points, undos
// and redos: after every step the mesh shown is exactly the Delaunay
// triangulation of the points, on either algorithm's result.
TEST_F(PointEditorTest, AfterEveryEditUndoAndRedoTheMeshIsTheDelaunayTriangulationOfThePoints)
{
    for (const char* algorithm : {"Execute_Sweep", "Execute_Vexa"}) {
        SCOPED_TRACE(algorithm);
        Start();
        LoadPoints(8);
        Choose("Triangulation", algorithm);
        app->Editor().SetEditing(true);
        std::mt19937 random(7);
        auto pick = [&] {
            const PointSet& points = app->View().points;
            const int32_t i = static_cast<int32_t>(random() % static_cast<uint32_t>(points.count));
            return Place{points.xs[i], points.ys[i]};
        };
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(step);
            EditGroup group;
            PointEdit edit;
            switch (random() % 7) {
            case 0:  // on a square lattice: four points on every circle
                edit.toX = 10 + static_cast<double>(random() % 6);
                edit.toY = 10 + static_cast<double>(random() % 6);
                group.push_back(edit);
                break;
            case 1:  // a copy of a point
                std::tie(edit.toX, edit.toY) = pick();
                group.push_back(edit);
                break;
            case 2:
                edit.kind = PointEdit::Kind::Remove;
                std::tie(edit.fromX, edit.fromY) = pick();
                group.push_back(edit);
                break;
            case 3:
                for (int n = 0; n < 3; ++n) {
                    edit.kind = PointEdit::Kind::Move;
                    std::tie(edit.fromX, edit.fromY) = pick();
                    edit.toX = PointEditor::AsWritten(edit.fromX + static_cast<double>(random() % 200) / 10 - 10);
                    edit.toY = PointEditor::AsWritten(edit.fromY + static_cast<double>(random() % 200) / 10 - 10);
                    // The same point twice in a group is not a hand's edit.
                    if (std::none_of(group.begin(), group.end(), [&](const PointEdit& other) {
                            return other.fromX == edit.fromX && other.fromY == edit.fromY;
                        }))
                        group.push_back(edit);
                }
                break;
            case 4:
                app->Editor().Undo();
                break;
            case 5:
                app->Editor().Redo();
                break;
            default:
                edit.toX = PointEditor::AsWritten(static_cast<double>(random() % 100000) / 1000);
                edit.toY = PointEditor::AsWritten(static_cast<double>(random() % 100000) / 1000);
                group.push_back(edit);
                break;
            }
            if (!group.empty()) {
                ASSERT_TRUE(app->Editor().Perform(group));
            }
            ASSERT_EQ(app->View().scene.content, Scene::Content::Mesh);
            ASSERT_TRUE(IsDelaunayOfThePoints(app->View().scene.mesh, app->View().points));
        }
    }
}

// A point removed from a set with heights and brought back by Undo keeps its
// height, as the mesh carries it.
TEST_F(PointEditorTest, UndoOfARemovalGivesBackThePointsHeight)
{
    LoadPoints(4);
    PointSet& points = app->View().points;
    points.zs.assign(static_cast<size_t>(points.count) + 1, 0.0);
    for (int32_t i = 0; i < points.count; ++i) points.zs[i] = 100.0 + i;
    Choose("Triangulation", "Execute_Sweep");
    app->Editor().SetEditing(true);
    const int32_t gone = InnerPoint(15, 15);
    PointEdit remove;
    remove.kind = PointEdit::Kind::Remove;
    remove.fromX = app->View().points.xs[gone];
    remove.fromY = app->View().points.ys[gone];
    remove.z = app->View().points.zs[gone];
    ASSERT_TRUE(app->Editor().Perform({remove}));
    app->Editor().Undo();
    const PointSet& back = app->View().points;
    const std::vector<int32_t> found = FindPoints(back, {{remove.fromX, remove.fromY}});
    ASSERT_GE(found[0], 0);
    ASSERT_EQ(back.zs.size(), static_cast<size_t>(back.count) + 1);
    EXPECT_EQ(back.zs[found[0]], remove.z);
}

// Where the points crowd more densely than the reach of a press (a large
// set seen whole), a drag from among them draws a rubber band: it selects,
// and no point moves.
TEST_F(PointEditorTest, ADragAmongPointsDenserThanThePressReachSelectsAndMovesNone)
{
    LoadPoints(2);
    const WorldBox box = app->Navigator().ShownBox();
    PointSet& points = app->View().points;
    FillUniform(points, 40000, 1.0, 2463534242ull);
    for (int32_t i = 0; i < points.count; ++i) {
        points.xs[i] = PointEditor::AsWritten(box.minX + points.xs[i] * (box.maxX - box.minX));
        points.ys[i] = PointEditor::AsWritten(box.minY + points.ys[i] * (box.maxY - box.minY));
    }
    const std::multiset<Place> before = PointsOf(points);
    app->Editor().SetEditing(true);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const QPoint from(View().width() * (n + 1) / 10, View().height() / 3 + n * 7);
        Drag(from, from + QPoint(30, 20));
        EXPECT_FALSE(app->Editor().Selection().empty()) << "the drag drew no band";
        EXPECT_FALSE(app->Editor().UndoAction()->isEnabled()) << "the drag grabbed a point and moved it";
    }
    EXPECT_EQ(PointsOf(app->View().points), before);
}

// Edit mode shows that it is on: a field in the status bar, and the points
// drawn over a result that draws none. While a point is dragged its star
// follows the pointer.
TEST_F(PointEditorTest, EditModeIsShownAndADraggedPointsStarFollowsThePointer)
{
    LoadPoints(8);
    Choose("Triangulation", "Execute_Sweep");
    const Scene& scene = app->View().scene;
    EXPECT_FALSE(PointsShown(scene, app->Navigator().DrawnLayers()));
    EXPECT_EQ(app->Status().Text().indexOf("Editing points"), -1);
    app->Editor().SetEditing(true);
    EXPECT_TRUE(PointsShown(scene, app->Navigator().DrawnLayers())) << "the points to edit are not drawn";
    EXPECT_NE(app->Status().Text().indexOf("Editing points"), -1) << app->Status().Text().toStdString();

    const int32_t moving = InnerPoint(40, 40);
    const Place was{app->View().points.xs[moving], app->View().points.ys[moving]};
    const std::vector<int32_t> row =
        FindPoints(scene.mesh.xs.data(), scene.mesh.ys.data(), scene.mesh.PointCount(), {was});
    const std::vector<int32_t> star = StarsOf(scene.mesh, row).front();
    ASSERT_GE(star.size(), 3u);
    const QPoint to = PixelOfPoint(moving) + QPoint(9, -6);
    int drawn = 0;
    Drag(PixelOfPoint(moving), to, Qt::NoModifier, [&] {
        const QImage image = ViewPixels();
        for (int32_t neighbour : star) {
            // Half way from the pointer to the neighbour, on the edge drawn.
            const QPoint middle = (to + PixelOf(scene.mesh.xs[neighbour], scene.mesh.ys[neighbour])) / 2;
            bool found = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const QColor c = image.pixelColor(middle + QPoint(dx, dy));
                    found = found || (c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 90);
                }
            drawn += found;
        }
    });
    EXPECT_EQ(drawn, static_cast<int>(star.size())) << "the star does not follow the pointer";
    app->Editor().SetEditing(false);
    EXPECT_EQ(app->Status().Text().indexOf("Editing points"), -1);
}

}  // namespace delmesh
