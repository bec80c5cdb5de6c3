#pragma once
// Edit mode: the points changed by hand in the view. A left click on a point
// selects it, elsewhere inserts one; a drag from empty space selects the
// points in its rectangle (with Shift, adds them); a drag of a selected point
// moves the whole selection, drawn at the pointer while the button is down;
// Delete or a right click removes the selection. Each gesture is one edit,
// undone and redone as one. After each edit the algorithm run last runs
// again on the worker, a newer edit or an undo stopping a run still at work;
// past LIVE_SWEEP_LIMIT (LIVE_VEXA_LIMIT) points a run is too slow to follow
// the hand, and the status bar says the mesh waits for Execute_*. The file on
// disk changes only through Save Points As..., and unsaved edits are asked
// about before they are dropped.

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

// The largest set an edit runs the algorithm again for, past which a run no
// longer follows the hand. Measured on a busy two-core machine, uniform
// points, CPU seconds per run: the sweep 0.03 at 10k, 0.4 at 100k, 3.5 at
// 1M; Vexa 0.19 at 10k, 2.7 at 100k, 42 at 1M.
constexpr int32_t LIVE_SWEEP_LIMIT = 200000;
constexpr int32_t LIVE_VEXA_LIMIT = 20000;
// The ring round a selected point, and the points in the hand while dragged.
constexpr QRgb SELECTED_POINT_COLOUR = 0xff8c00;
constexpr const char* UNSAVED_EDITS_QUESTION = "The points have been edited. Save them before they are dropped?";

class PointEditor {
public:
    struct Hooks {
        // Runs the command (ID_EXECUTE_SWEEP or ID_EXECUTE_VEXA) as the menu
        // would, the camera kept.
        std::function<void(int id)> runAgain;
        // Shows the points as edited, the camera kept, with a status note.
        std::function<void(const std::string& note)> showPoints;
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
    // True while the mesh is being made again after an edit: an undo or a
    // newer edit may come in meanwhile.
    bool Rerunning() const { return draining; }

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
    // The moving points as they will land when the button comes up at the
    // pixel.
    EditGroup MovesTo(QPointF at) const;
    void Paint(QPainter& painter) const;
    void Enqueue(const EditGroup& group);
    void Drain();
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
    // Edits waiting while a run is at work.
    std::vector<EditGroup> waiting;
    bool draining = false;
    bool unsaved = false;
    std::vector<Place> selected;
    // The gesture under way: where the left button went down, on which point
    // (none: on empty space), and whether it has since become a drag.
    enum class Gesture : uint8_t { None, OnPoint, OnEmpty };
    Gesture gesture = Gesture::None;
    Place grabbed;
    std::vector<Place> moving;
    QPointF pressedAt, pointerAt;
    bool moved = false;
    QPointer<QWidget> layer;
};

}  // namespace delmesh
