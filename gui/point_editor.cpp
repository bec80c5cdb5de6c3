/*
 * Turns mouse gestures and menu actions into groups of point edits, keeps them for undo, and
 * brings the mesh up to date afterwards. Mouse tracks the gesture and Released turns it into a new
 * selection or an EditGroup, which Perform records in history and hands to Enqueue; Undo and Redo
 * join that path at Enqueue. Drain then applies the waiting groups to view.points and runs the
 * last algorithm again, or just shows the points. The selection and the edits name points by their
 * coordinates rather than by index, so an index is looked up afresh when it is needed. SaveAs and
 * MayDrop look after the unsaved mark that an enqueued edit sets.
 */
#include <delmesh/gui/point_editor.h>

#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <delmesh/texts/fixed_format.h>
#include <delmesh/view/drawing.h>
#include <delmesh/view/resources.h>
#include <delmesh/gui/paint_layer.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

namespace {
// How near, in pixels, a press must come to a point's cross to take it. Where
// the points crowd, the reach of each is only half the way to its nearest
// neighbour, so that a press between two points places a new one rather than
// taking either; a selected point is taken anywhere within reach, to drag
// the selection.
constexpr double REACH = CROSS_ARM + 1.0;
// A hand that clicks moves a pixel or two; further, it meant to drag.
constexpr double DRAG_SLACK = 3.0;
// The constant has no alpha byte; fromRgb ignores alpha, so the colour comes out opaque.
const QColor SELECTED_COLOUR = QColor::fromRgb(SELECTED_POINT_COLOUR);
const QColor BAND_COLOUR(30, 110, 230);

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// ".xyz" keeps every digit: the shortest text that reads back as the same
// double, as the mesh writers write, and the heights where there are any.
std::string XyzText(const PointSet& points)
{
    // Heights are written for every point or for none, so all lines have the same number of
    // columns; a zs shorter than the point count leaves them out.
    const bool heights = points.zs.size() >= static_cast<size_t>(points.count) && points.count > 0;
    std::string text;
    for (int32_t i = 0; i < points.count; ++i) {
        AppendShortest(text, points.xs[i]);
        text += ' ';
        AppendShortest(text, points.ys[i]);
        if (heights) {
            text += ' ';
            AppendShortest(text, points.zs[i]);
        }
        text += '\n';
    }
    return text;
}

// What ".pnt"'s six decimals would do to the points: how many would change,
// and how many distinct points would fall onto another.
struct Rounding {
    int32_t changed = 0;
    int32_t lost = 0;
};

// Takes its own copy because it sorts, and it must sort because std::unique drops only
// neighbouring equals. Places compare by value, so 0.0 and -0.0 count as one.
int32_t DistinctPlaces(std::vector<std::pair<double, double>> places)
{
    std::sort(places.begin(), places.end());
    return static_cast<int32_t>(std::unique(places.begin(), places.end()) - places.begin());
}

Rounding SixDecimalRounding(const PointSet& points)
{
    Rounding rounding;
    std::vector<std::pair<double, double>> exact, written;
    for (int32_t i = 0; i < points.count; ++i) {
        const double x = PointEditor::AsWritten(points.xs[i]), y = PointEditor::AsWritten(points.ys[i]);
        // A point counts once even if both its coordinates change.
        rounding.changed += x != points.xs[i] || y != points.ys[i];
        exact.emplace_back(points.xs[i], points.ys[i]);
        written.emplace_back(x, y);
    }
    // Takes the difference of the distinct counts, so points that already coincide are not called
    // lost. With equal y, x = 0.1234561 and 0.1234564 are both written as 0.123456: two changed,
    // distinct places go from 2 to 1, one lost.
    if (rounding.changed > 0) rounding.lost = DistinctPlaces(std::move(exact)) - DistinctPlaces(std::move(written));
    return rounding;
}

}  // namespace

// Rounds by really printing and reading back, so the result is the very double that the
// six-decimal text yields: 0.12345678 becomes 0.123457. Both calls follow the same locale, so a
// decimal comma reads back too.
double PointEditor::AsWritten(double v)
{
    // The largest double prints 309 digits before the point; with sign, point, six decimals and
    // the terminator that is 318 characters.
    char text[400];
    std::snprintf(text, sizeof text, "%lf", v);
    return std::strtod(text, nullptr);
}

// Builds the menu, takes over the navigator's mouse events and lays the drawing over the view.
// hooks.title must be callable already, since the closing UpdateActions calls it for the window
// title.
PointEditor::PointEditor(CMainFrame& frame, CDelmeshView& view, SceneNavigator& navigator, Dialogs& dialogs,
                         CommandWorker& worker, Hooks hooks)
    : frame(frame), view(view), navigator(navigator), dialogs(dialogs), worker(worker), hooks(std::move(hooks))
{
    QMenu* menu = frame.menuBar()->addMenu("&Edit");
    // Before Help, where the other menus sit.
    const QList<QAction*> tops = frame.menuBar()->actions();
    // tops already includes the new Edit menu, so more than one means there are others to place it
    // among. It goes before View, or to the front if there is no View.
    if (tops.size() > 1) {
        frame.menuBar()->removeAction(menu->menuAction());
        QAction* before = tops.front();
        for (QAction* top : tops)
            if (QString(top->text()).remove('&') == "View") before = top;
        frame.menuBar()->insertAction(before, menu->menuAction());
    }
    // The frame's standard Undo accelerator (Ctrl+Z, Alt+Backspace) is the
    // item: it reaches Undo through the application's commands.
    undoAction = nullptr;
    // An action found here is already wired to the application's commands, so it gets no
    // connection of its own; a second one would undo twice for one keystroke.
    for (QAction* action : frame.findChildren<QAction*>())
        if (action->data().isValid() && CMainFrame::CommandId(action) == ID_EDIT_UNDO) undoAction = action;
    if (!undoAction) {
        undoAction = new QAction(&frame);
        QObject::connect(undoAction, &QAction::triggered, &frame, [this] { Undo(); });
    }
    undoAction->setText("&Undo");
    menu->addAction(undoAction);
    redoAction = menu->addAction("&Redo");
    redoAction->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    QObject::connect(redoAction, &QAction::triggered, &frame, [this] { Redo(); });
    menu->addSeparator();
    modeAction = menu->addAction("&Edit Points");
    modeAction->setCheckable(true);
    modeAction->setShortcut(QKeySequence(Qt::Key_F2));
    // Switching either way drops a half-made gesture and the selection. The this-> is needed
    // because plain navigator would name the constructor's parameter, which the lambda does not
    // capture.
    QObject::connect(modeAction, &QAction::toggled, &frame, [this](bool on) {
        gesture = Gesture::None;
        this->navigator.SetEditCursor(on);
        ClearSelection();
    });
    deleteAction = menu->addAction("&Delete Points");
    deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteAction->setEnabled(false);
    QObject::connect(deleteAction, &QAction::triggered, &frame, [this] { DeleteSelected(); });
    if (QToolBar* tools = frame.findChild<QToolBar*>()) tools->addAction(modeAction);
    navigator.mouseTaken = [this](QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPointF at) { return Mouse(type, button, modifiers, at); };
    layer = new PaintLayer(frame.ViewWindow(), [this](QPainter& painter) { Paint(painter); });
    UpdateActions();
}

// The layer's paint callback holds this editor, so the layer must go with it. If the view went
// first it deleted its child, the QPointer is null, and the delete does nothing.
PointEditor::~PointEditor() { delete layer.data(); }

// World y grows upwards and pixel y downwards, hence the subtraction from the height: in a box
// from 0 to 10 shown 100 pixels high, y = 2 lands on pixel 80. The box must have a width and a
// height, as both are divisors.
QPointF PointEditor::PixelOf(double x, double y) const
{
    const WorldBox box = navigator.ShownBox();
    const QSize size = layer ? layer->size() : QSize(1, 1);
    return {(x - box.minX) * size.width() / (box.maxX - box.minX),
            size.height() - (y - box.minY) * size.height() / (box.maxY - box.minY)};
}

// Exact comparison of doubles works because places are copied unchanged from the points or from
// the edits that put them there.
bool PointEditor::IsSelected(const Place& place) const
{
    return std::find(selected.begin(), selected.end(), place) != selected.end();
}

// The one place where selected is assigned, so that the Delete action and the drawn rings stay in
// step with it.
void PointEditor::Select(std::vector<Place> places)
{
    selected = std::move(places);
    deleteAction->setEnabled(Editing() && !selected.empty());
    if (layer) layer->update();
}

void PointEditor::ClearSelection() { Select({}); }

// Returns an index into view.points, good only until the next edit. One pass finds both the
// nearest point and the nearest selected one within reach; the selected one wins even if another
// is closer.
int32_t PointEditor::PointAt(QPointF at) const
{
    const PointSet& points = view.points;
    int32_t nearest = -1, nearestSelected = -1;
    double best = INFINITY, bestSelected = INFINITY;
    for (int32_t i = 0; i < points.count; ++i) {
        const double d = Distance(PixelOf(points.xs[i], points.ys[i]), at);
        if (d < best) best = d, nearest = i;
        // The distance tests come first, since IsSelected searches the whole selection and would
        // be slow for every point.
        if (d < bestSelected && d <= REACH && IsSelected({points.xs[i], points.ys[i]}))
            bestSelected = d, nearestSelected = i;
    }
    if (nearestSelected >= 0) return nearestSelected;
    if (nearest < 0 || best > REACH) return -1;
    const QPointF mark = PixelOf(points.xs[nearest], points.ys[nearest]);
    for (int32_t i = 0; i < points.count; ++i) {
        // Copies at the same place lie at distance 0 and would otherwise make a doubled point
        // impossible to take.
        if (points.xs[i] == points.xs[nearest] && points.ys[i] == points.ys[nearest]) continue;
        // With two crosses 4 pixels apart, a press 1.5 pixels from one takes it (3 is less than
        // 4), while one 2.5 pixels off on the far side gives -1 (5 is more than 4).
        if (Distance(PixelOf(points.xs[i], points.ys[i]), mark) < 2 * best) return -1;
    }
    return nearest;
}

// Returns true for an event it used and false for one it leaves alone. A press starts a gesture,
// moves may turn it into a drag, and the release carries it out; outside Edit mode nothing is
// used.
bool PointEditor::Mouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at)
{
    if (!Editing()) return false;
    if (type == QEvent::ContextMenu) {
        // A right click on a point removes it, with the selection when it is
        // one of them; away from the points the view's menu opens.
        const int32_t i = PointAt(at);
        if (i < 0) return false;
        const Place place{view.points.xs[i], view.points.ys[i]};
        // DeleteSelected works on the selection, so a point outside it must replace the selection
        // first, or the wrong points would go.
        if (!IsSelected(place)) Select({place});
        DeleteSelected();
        return true;
    }
    if (type == QEvent::MouseButtonPress) {
        if (button != Qt::LeftButton) return false;
        pressedAt = pointerAt = at;
        moved = false;
        const int32_t i = PointAt(at);
        gesture = i >= 0 ? Gesture::OnPoint : Gesture::OnEmpty;
        // Kept by place, as the index may no longer fit when the button comes up; it has meaning
        // only for a gesture on a point.
        if (i >= 0) grabbed = {view.points.xs[i], view.points.ys[i]};
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (gesture == Gesture::None) return false;
        pointerAt = at;
        const QPointF away = at - pressedAt;
        // The slack holds for each axis: an offset of (3, 3) is still a click, (4, 0) is a drag.
        // Once set, moved stays set, so coming back to the start does not make it a click again.
        if (!moved && (std::fabs(away.x()) > DRAG_SLACK || std::fabs(away.y()) > DRAG_SLACK)) {
            moved = true;
            if (gesture == Gesture::OnPoint) TakeInHand(modifiers & Qt::ShiftModifier);
        }
        if (layer) layer->update();
        return true;
    }
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton) {
        if (gesture == Gesture::None) return false;
        // Released reads gesture and moving, so both are reset only after it.
        Released(at, modifiers & Qt::ShiftModifier);
        gesture = Gesture::None;
        moving.clear();
        if (layer) layer->update();
        return true;
    }
    return false;
}

void PointEditor::TakeInHand(bool shift)
{
    // Dragging a point not selected takes it alone, or with the selection
    // under Shift.
    if (!IsSelected(grabbed)) {
        std::vector<Place> places;
        if (shift) places = selected;
        places.push_back(grabbed);
        Select(std::move(places));
    }
    // A copy, so that later changes to the selection do not alter what the drag carries.
    moving = selected;
}

// Paint and Released both use this, so the preview shows the very places the points will get. If
// (1, 1) is in hand and the pointer is at (2, 1.5), a selected (3, 4) goes to (4, 4.5).
EditGroup PointEditor::MovesTo(QPointF at) const
{
    const WorldPoint world = navigator.WorldAtPixel(at);
    const double dx = world.x - grabbed.first, dy = world.y - grabbed.second;
    EditGroup group;
    for (const Place& place : moving) {
        PointEdit edit;
        edit.kind = PointEdit::Kind::Move;
        edit.fromX = place.first;
        edit.fromY = place.second;
        // The point in the hand lands under the pointer; the others keep
        // their distance to it.
        const bool inHand = place == grabbed;
        // The held point takes the pointer's position directly; adding dx to its old place could
        // differ in the last digits.
        edit.toX = AsWritten(inHand ? world.x : place.first + dx);
        edit.toY = AsWritten(inHand ? world.y : place.second + dy);
        group.push_back(edit);
    }
    return group;
}

void PointEditor::Released(QPointF at, bool shift)
{
    const QPointF away = at - pressedAt;
    // The release may lie beyond the slack without a move event having told of it, so the test is
    // made again here.
    if (std::fabs(away.x()) > DRAG_SLACK || std::fabs(away.y()) > DRAG_SLACK) moved = true;
    if (gesture == Gesture::OnPoint && !moved) {
        // A click on a point selects it (with Shift, in or out of the
        // selection).
        std::vector<Place> places = shift ? selected : std::vector<Place>{};
        auto there = std::find(places.begin(), places.end(), grabbed);
        // Without Shift the list starts empty, so the clicked point is always added and ends up
        // selected alone.
        if (there != places.end())
            places.erase(there);
        else
            places.push_back(grabbed);
        Select(std::move(places));
        return;
    }
    if (gesture == Gesture::OnPoint) {
        // Empty when no move event passed the slack before the release; the drag then still has to
        // collect its points.
        if (moving.empty()) TakeInHand(shift);
        const EditGroup group = MovesTo(at);
        std::vector<Place> landed;
        for (const PointEdit& edit : group) landed.emplace_back(edit.toX, edit.toY);
        // Selected after Perform, because applying the edits empties the old places and Drain
        // drops those from the selection. A refused edit leaves the selection as it was.
        if (Perform(group)) Select(std::move(landed));
        return;
    }
    const WorldPoint world = navigator.WorldAtPixel(at);
    if (!moved) {
        PointEdit edit;
        edit.kind = PointEdit::Kind::Insert;
        edit.toX = AsWritten(world.x);
        edit.toY = AsWritten(world.y);
        if (Perform({edit})) Select({{edit.toX, edit.toY}});
        return;
    }
    // The rubber band: the points inside it, with Shift added to those
    // selected (each point once).
    const WorldPoint from = navigator.WorldAtPixel(pressedAt);
    // The band may be drawn in any direction: from (5, 1) to (2, 4) gives x from 2 to 5 and y from
    // 1 to 4. Points on its edges count as inside.
    const double minX = std::min(from.x, world.x), maxX = std::max(from.x, world.x);
    const double minY = std::min(from.y, world.y), maxY = std::max(from.y, world.y);
    const PointSet& points = view.points;
    // One flag for each index, so a point both selected before and inside the band is listed once.
    std::vector<uint8_t> in(static_cast<size_t>(points.count), 0);
    if (shift)
        for (int32_t i : FindPoints(points, selected))
            if (i >= 0) in[i] = 1;
    for (int32_t i = 0; i < points.count; ++i)
        if (minX <= points.xs[i] && points.xs[i] <= maxX && minY <= points.ys[i] && points.ys[i] <= maxY) in[i] = 1;
    std::vector<Place> places;
    for (int32_t i = 0; i < points.count; ++i)
        if (in[i]) places.emplace_back(points.xs[i], points.ys[i]);
    Select(std::move(places));
}

void PointEditor::Paint(QPainter& painter) const
{
    if (!Editing()) return;
    // A press on a point alone still shows the rings; the moved points are drawn only once the
    // slack is passed.
    const bool dragging = gesture == Gesture::OnPoint && moved;
    // The selection, ringed: what Delete removes. While dragged, it is drawn
    // where it would land, over the mesh it leaves.
    painter.setPen(QPen(SELECTED_COLOUR, 2));
    painter.setBrush(Qt::NoBrush);
    if (!dragging) {
        for (const Place& place : selected) painter.drawEllipse(PixelOf(place.first, place.second), 5.0, 5.0);
    } else {
        painter.setBrush(SELECTED_COLOUR);
        for (const PointEdit& edit : MovesTo(pointerAt)) painter.drawEllipse(PixelOf(edit.toX, edit.toY), 4.0, 4.0);
    }
    if (gesture == Gesture::OnEmpty && moved) {
        QColor fill = BAND_COLOUR;
        fill.setAlpha(40);
        painter.setPen(QPen(BAND_COLOUR, 1, Qt::DashLine));
        painter.setBrush(fill);
        // Normalized because a band drawn up or to the left has a negative width or height.
        painter.drawRect(QRectF(pressedAt, pointerAt).normalized());
    }
}

// found runs parallel to selected, with a negative entry for a place that no longer has a point;
// such places are skipped.
void PointEditor::DeleteSelected()
{
    if (selected.empty()) return;
    const std::vector<int32_t> found = FindPoints(view.points, selected);
    EditGroup group;
    for (size_t n = 0; n < selected.size(); ++n) {
        if (found[n] < 0) continue;
        PointEdit edit;
        edit.kind = PointEdit::Kind::Remove;
        edit.fromX = selected[n].first;
        edit.fromY = selected[n].second;
        // The height travels in the edit, since it leaves the point set together with the point.
        if (!view.points.zs.empty()) edit.z = view.points.zs[found[n]];
        group.push_back(edit);
    }
    // With no point left to remove the selection is stale and is cleared; if Perform refuses, it
    // stays for another try.
    if (group.empty() || Perform(group)) ClearSelection();
}

bool PointEditor::Perform(const EditGroup& group)
{
    // Edits are the user's own work; another command's must end first.
    if (group.empty() || (worker.Busy() && !draining)) return false;
    // Recorded before Enqueue, whose UpdateActions reads the history for the menu texts.
    history.Did(group);
    Enqueue(group);
    return true;
}

namespace {
// Removals put no point anywhere, so a group of removals gives an empty list and clears the
// selection.
std::vector<PointEditor::Place> PlacedBy(const EditGroup& group)
{
    std::vector<PointEditor::Place> places;
    for (const PointEdit& edit : group)
        if (edit.kind != PointEdit::Kind::Remove) places.emplace_back(edit.toX, edit.toY);
    return places;
}
}  // namespace

void PointEditor::Undo()
{
    if (history.done.empty() || (worker.Busy() && !draining)) return;
    // The inverse must be made before the next line moves the group out of done.
    EditGroup group = Inverse(history.done.back());
    history.undone.push_back(std::move(history.done.back()));
    history.done.pop_back();
    // What comes back is selected: the points a move takes back, the
    // points a removal gives back.
    Select(PlacedBy(group));
    // Selected first and then enqueued, so that Drain can drop any place the edits did not bring
    // back.
    Enqueue(group);
}

void PointEditor::Redo()
{
    if (history.undone.empty() || (worker.Busy() && !draining)) return;
    // A copy, because pop_back destroys the group and it is still needed for done, the selection
    // and the queue.
    EditGroup group = history.undone.back();
    history.undone.pop_back();
    history.done.push_back(group);
    Select(PlacedBy(group));
    Enqueue(group);
}

void PointEditor::Enqueue(const EditGroup& group)
{
    waiting.push_back(group);
    // Undo and Redo come through here as well, so undoing everything still leaves the points
    // marked unsaved.
    unsaved = true;
    UpdateActions();
    // The loop in Drain is still under way and will pick up the new group itself; starting a
    // second one here would nest the runs.
    if (draining) {
        // The run at work is for points that are no longer so.
        if (worker.Busy() && worker.requestStop) worker.requestStop();
        return;
    }
    Drain();
}

// Loops because groups can arrive while runAgain is at work. Groups that gathered meanwhile are
// applied together, in order, and followed by one run rather than one each.
void PointEditor::Drain()
{
    draining = true;
    while (!waiting.empty()) {
        for (const EditGroup& group : waiting) ApplyEdits(view.points, group);
        waiting.clear();
        // An edit that could not be made leaves no selected place behind.
        std::vector<Place> kept;
        const std::vector<int32_t> found = FindPoints(view.points, selected);
        for (size_t n = 0; n < selected.size(); ++n)
            if (found[n] >= 0) kept.push_back(selected[n]);
        if (kept.size() != selected.size()) Select(std::move(kept));
        const int algorithm = view.lastAlgorithm;
        // Fewer than three points make no triangle, and 0 names no algorithm to run again.
        if (algorithm == 0 || view.points.count < 3) {
            hooks.showPoints("");
        } else if (view.points.count > (algorithm == ID_EXECUTE_VEXA ? LIVE_VEXA_LIMIT : LIVE_SWEEP_LIMIT)) {
            hooks.showPoints(std::string("Mesh out of date: ") +
                             (algorithm == ID_EXECUTE_VEXA ? "Execute_Vexa" : "Execute_Sweep") + " updates it");
        } else {
            hooks.runAgain(algorithm);
            // A run stopped for a newer edit is not the algorithm given up.
            view.lastAlgorithm = algorithm;
        }
    }
    draining = false;
    UpdateActions();
    if (layer) layer->update();
}

// Must follow every change to history or unsaved, since the menu texts, their enabled state and
// the title's star are all derived from those here.
void PointEditor::UpdateActions()
{
    undoAction->setEnabled(!history.done.empty());
    redoAction->setEnabled(!history.undone.empty());
    // Each says what it would take back or do again.
    undoAction->setText(history.done.empty() ? "&Undo"
                                             : "&Undo " + QString::fromStdString(EditName(history.done.back())));
    redoAction->setText(history.undone.empty() ? "&Redo"
                                               : "&Redo " + QString::fromStdString(EditName(history.undone.back())));
    frame.UpdateTitle(hooks.title() + (unsaved ? "*" : ""));
}

void PointEditor::Forget()
{
    history.Clear();
    // Groups still waiting belong to the old points and must not be applied to the new ones.
    waiting.clear();
    ClearSelection();
    unsaved = false;
    UpdateActions();
}

// Returns true only when a file was written. The format follows from the path's ending, which is
// tested again after the question, as the second dialog may have changed the path.
bool PointEditor::SaveAs()
{
    const FileDialogRequest request{FileDialogKind::Save, "pnt", "points.pnt",
                                    "2D Points (*.pnt)|*.pnt|XYZ Points (*.xyz)|*.xyz|",
                                    FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
    std::string path;
    if (!dialogs.RunFileDialog(request, path)) return false;
    const PointSet& points = view.points;
    std::string error;
    bool written = false;
    // Points written without all their digits are not saved as they are:
    // the title keeps its mark.
    bool whole = true;
    if (PointFormatForPath(path) == PointFormat::Pnt) {
        const Rounding rounding = SixDecimalRounding(points);
        if (rounding.changed > 0) {
            std::string text = path + ": \".pnt\" keeps six decimals, which would change " +
                               std::to_string(rounding.changed) + " of the " + std::to_string(points.count) + " points";
            if (rounding.lost > 0)
                text += " (" + std::to_string(rounding.lost) + (rounding.lost == 1 ? " point falls" : " points fall") +
                        " onto another)";
            text +=
                ". Save them as \".xyz\", which keeps every digit, or discard the digits and save the "
                "rounded \".pnt\"?";
            switch (dialogs.MessageBox(text, MESSAGE_YES_NO_CANCEL | MESSAGE_ICON_WARNING)) {
            case IDYES: {
                // The second dialog proposes the same name with the other ending: run1.pnt becomes
                // run1.xyz.
                const std::string stem = std::filesystem::path(path).stem().string();
                const FileDialogRequest xyz{FileDialogKind::Save, "xyz", stem + ".xyz", "XYZ Points (*.xyz)|*.xyz|",
                                            FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
                if (!dialogs.RunFileDialog(xyz, path)) return false;
                break;
            }
            case IDNO:
                // The rounded file is written and SaveAs returns true, yet unsaved stays set
                // because the points on show still hold more digits.
                whole = false;
                break;
            default:
                return false;
            }
        }
    }
    if (PointFormatForPath(path) == PointFormat::Xyz) {
        written = WriteTextFile(path, XyzText(points), &error);
    } else if (PointFormatForPath(path) == PointFormat::Pnt) {
        written = WritePointFile(path, points.count, points.xs.data(), points.ys.data(), &error);
    } else {
        error = path + ": points are saved as .pnt or .xyz";
    }
    if (!written) {
        dialogs.MessageBox(error, MESSAGE_OK | MESSAGE_ICON_WARNING);
        return false;
    }
    if (whole) unsaved = false;
    // Called before UpdateActions, which asks hooks.title for the title, so a new name can already
    // show there.
    hooks.saved(path);
    UpdateActions();
    return true;
}

bool PointEditor::MayDrop()
{
    if (!unsaved) return true;
    switch (dialogs.MessageBox(UNSAVED_EDITS_QUESTION, MESSAGE_YES_NO_CANCEL)) {
    case IDYES:
        // Choosing to save is not enough: a declined or failed save returns false and the points
        // are kept.
        return SaveAs();
    case IDNO:
        return true;
    default:
        return false;
    }
}

}  // namespace delmesh
