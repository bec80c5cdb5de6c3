#pragma once
// Edit mode: the points changed by hand in the view. A left click inserts a
// point, a drag moves one, Delete or a right click removes one; every edit
// can be undone and redone. After each edit the algorithm run last runs
// again on the worker, a newer edit stopping a run still at work; past
// LIVE_SWEEP_LIMIT (LIVE_VEXA_LIMIT) points a run is too slow to follow the hand, and the status
// bar says the mesh waits for Execute_*. The file on disk changes only
// through Save Points As..., and unsaved edits are asked about before they
// are dropped.

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view/delmesh_view.h"
#include "view/point_edits.h"
#include "gui/command_worker.h"
#include "gui/main_frame.h"
#include "gui/scene_navigator.h"
#include "platform/dialogs.h"

// The largest set an edit runs the algorithm again for, past which a run no
// longer follows the hand. Measured on a busy two-core machine, uniform
// points, CPU seconds per run: the sweep 0.03 at 10k, 0.4 at 100k, 3.5 at
// 1M; Vexa 0.19 at 10k, 2.7 at 100k, 42 at 1M.
constexpr int32_t LIVE_SWEEP_LIMIT = 200000;
constexpr int32_t LIVE_VEXA_LIMIT = 20000;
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

    bool Editing() const { return modeAction->isChecked(); }
    void SetEditing(bool on) { modeAction->setChecked(on); }
    QAction* ModeAction() const { return modeAction; }
    QAction* UndoAction() const { return undoAction; }
    QAction* RedoAction() const { return redoAction; }

    // The edits as the user makes them, and their undoing.
    void Perform(const PointEdit& edit);
    void Undo();
    void Redo();
    // The point selected by a click in Edit mode, removed.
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
    bool Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at);
    // The point within reach of the pixel, or -1.
    int32_t PointAt(QPointF at) const;
    void Enqueue(const PointEdit& edit);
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
    std::vector<PointEdit> waiting;
    bool draining = false;
    bool unsaved = false;
    // The point pressed on, and where.
    std::optional<std::pair<double, double>> grabbed;
    QPointF pressedAt;
    bool moved = false;
    std::optional<std::pair<double, double>> selected;
};
