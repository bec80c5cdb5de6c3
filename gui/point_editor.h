#pragma once
// Edit mode: the points changed by hand in the view. A left click on a point
// selects it, elsewhere inserts one; a drag from empty space selects the
// points in its rectangle (with Shift, adds them); a drag of a selected point
// moves the whole selection, drawn at the pointer while the button is down;
// Delete or a right click removes the selection. Each gesture is one edit,
// undone and redone as one. An edit changes the result on show in place
// (view/mesh_edits.h), at any size, without a new run. The file on disk
// changes only through Save Points As..., and unsaved edits are asked about
// before they are dropped.

#include <QAction>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/view/point_edits.h>
#include <delmesh/gui/command_worker.h>
#include <delmesh/gui/main_frame.h>
#include <delmesh/gui/scene_navigator.h>
#include <delmesh/platform/dialogs.h>

namespace delmesh {

// The most points in the hand whose stars a drag draws.
constexpr size_t MAX_STARS_DRAWN = 20000;
// The ring round a selected point, and the points in the hand while dragged.
constexpr QRgb SELECTED_POINT_COLOUR = 0xff8c00;
constexpr const char* UNSAVED_EDITS_QUESTION = "The points have been edited. Save them before they are dropped?";

class PointEditor {
public:
    struct Hooks {
        // Told after every edit made: the picture is of the points as
        // edited, the camera to be kept.
        std::function<void()> edited;
        // Told when Edit mode comes on or goes off.
        std::function<void(bool on)> editing;
        // The document's title, and a save under a new name.
        std::function<std::string()> title;
        std::function<void(const std::string& path)> saved;
    };
    PointEditor(CMainFrame& frame, CDelmeshView& view, SceneNavigator& navigator, Dialogs& dialogs,
                CommandWorker& worker, Hooks hooks);
    // Takes its drawing off the view, which may outlive it.
    ~PointEditor();
    PointEditor(const PointEditor&) = delete;
    PointEditor& operator=(const PointEditor&) = delete;

    bool Editing() const { return modeAction->isChecked(); }
    void SetEditing(bool on) { modeAction->setChecked(on); }
    QAction* UndoAction() const { return undoAction; }
    QAction* RedoAction() const { return redoAction; }

    QAction* DeleteAction() const { return deleteAction; }

    // The edits as the user makes them, and their undoing; false when the
    // edit was refused (another command at work).
    bool Perform(const EditGroup& group);
    void Undo();
    void Redo();
    // Whether the points on show were edited since they were loaded.
    bool Edited() const { return !history.done.empty() || !history.undone.empty(); }

    // The selected points, by place; Delete removes them as one edit.
    using Place = std::pair<double, double>;
    const std::vector<Place>& Selection() const { return selected; }
    void ClearSelection();
    void DeleteSelected();

    bool Unsaved() const { return unsaved; }
    // A new set of points: nothing to undo, nothing unsaved.
    void Forget();
    // Save Points As...; false when declined or not written.
    bool SaveAs();
    // Before the points are dropped: true when they may go (saved, or
    // discarded), false to keep them.
    bool MayDrop();

    // A position as the ".pnt" file keeps it, so a saved set reads back as
    // it was edited.
    static double AsWritten(double v);

private:
    bool Mouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
    void Released(QPointF at, bool shift);
    // The point a press there takes, or -1: see REACH.
    int32_t PointAt(QPointF at) const;
    QPointF PixelOf(double x, double y) const;
    bool IsSelected(const Place& place) const;
    void Select(std::vector<Place> places);
    // The points a drag of the one pressed on moves.
    void TakeInHand(bool shift);
    // The edges of the moving points' stars, drawn as they follow the hand.
    void TakeStars();
    // The moving points as they will land when the button comes up at the
    // pixel.
    EditGroup MovesTo(QPointF at) const;
    void Paint(QPainter& painter) const;
    // Makes the edits on the view, false when refused.
    bool Apply(const EditGroup& group);
    void UpdateActions();

    CMainFrame& frame;
    CDelmeshView& view;
    SceneNavigator& navigator;
    Dialogs& dialogs;
    CommandWorker& worker;
    Hooks hooks;
    QAction* modeAction;
    QAction* undoAction;
    QAction* redoAction;
    QAction* deleteAction;
    EditHistory history;
    bool unsaved = false;
    std::vector<Place> selected;
    // The gesture under way: where the left button went down, on which point
    // (none: on empty space), and whether it has since become a drag.
    enum class Gesture : uint8_t { None, OnPoint, OnEmpty };
    Gesture gesture = Gesture::None;
    Place grabbed;
    std::vector<Place> moving;
    // An edge of a moving point (by its place in moving) to a point that
    // stays at (x, y), or to another moving one.
    struct StarEdge {
        int32_t moving;
        int32_t alsoMoving;
        double x, y;
    };
    std::vector<StarEdge> stars;
    QPointF pressedAt, pointerAt;
    bool moved = false;
    QPointer<QWidget> layer;
};

}  // namespace delmesh
