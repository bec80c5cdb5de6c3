#include "gui/point_editor.h"

#include <QMenuBar>
#include <QToolBar>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "view/resources.h"
#include "io/point_file.h"
#include "io/text_file_writer.h"

namespace {
// How near, in pixels, a press must come to a point to take it.
constexpr double REACH = 6.0;
constexpr double DRAG_SLACK = 3.0;
}  // namespace

double PointEditor::AsWritten(double v)
{
    char text[400];
    std::snprintf(text, sizeof text, "%lf", v);
    return std::strtod(text, nullptr);
}

PointEditor::PointEditor(CMainFrame& frame, CDelmeshView& view, SceneNavigator& navigator, Dialogs& dialogs,
                         CommandWorker& worker, Hooks hooks)
    : frame(frame), view(view), navigator(navigator), dialogs(dialogs), worker(worker), hooks(std::move(hooks))
{
    QMenu* menu = frame.menuBar()->addMenu("&Edit");
    // Before Help, where the other menus sit.
    const QList<QAction*> tops = frame.menuBar()->actions();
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
    QObject::connect(modeAction, &QAction::toggled, &frame, [this](bool on) {
        selected.reset();
        grabbed.reset();
        deleteAction->setEnabled(on);
        this->navigator.SetEditCursor(on);
    });
    deleteAction = menu->addAction("&Delete Point");
    deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteAction->setEnabled(false);
    QObject::connect(deleteAction, &QAction::triggered, &frame, [this] { DeleteSelected(); });
    if (QToolBar* tools = frame.findChild<QToolBar*>()) tools->addAction(modeAction);
    navigator.mouseTaken = [this](QEvent::Type type, Qt::MouseButton button, QPointF at) {
        return Mouse(type, button, at);
    };
    UpdateActions();
}

int32_t PointEditor::PointAt(QPointF at) const
{
    const WorldPoint world = navigator.WorldAtPixel(at);
    const WorldPoint across = navigator.WorldAtPixel(at + QPointF(REACH, REACH));
    const int32_t nearest = NearestPoint(view.points, world.x, world.y);
    if (nearest < 0) return -1;
    const double dx = std::fabs(view.points.xs[nearest] - world.x);
    const double dy = std::fabs(view.points.ys[nearest] - world.y);
    return dx <= std::fabs(across.x - world.x) && dy <= std::fabs(across.y - world.y) ? nearest : -1;
}

bool PointEditor::Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    if (!Editing()) return false;
    if (type == QEvent::ContextMenu) {
        const int32_t i = PointAt(at);
        if (i < 0) return false;  // away from the points the menu still opens
        PointEdit edit;
        edit.kind = PointEdit::Kind::Remove;
        edit.fromX = view.points.xs[i];
        edit.fromY = view.points.ys[i];
        if (!view.points.zs.empty()) edit.z = view.points.zs[i];
        Perform(edit);
        return true;
    }
    if (type == QEvent::MouseButtonPress) {
        if (button != Qt::LeftButton) return false;
        pressedAt = at;
        moved = false;
        const int32_t i = PointAt(at);
        grabbed.reset();
        if (i >= 0) grabbed = std::make_pair(view.points.xs[i], view.points.ys[i]);
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (!grabbed) return false;
        const QPointF away = at - pressedAt;
        if (std::fabs(away.x()) > DRAG_SLACK || std::fabs(away.y()) > DRAG_SLACK) moved = true;
        return true;
    }
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton) {
        const WorldPoint world = navigator.WorldAtPixel(at);
        const QPointF away = at - pressedAt;
        if (std::fabs(away.x()) > DRAG_SLACK || std::fabs(away.y()) > DRAG_SLACK) moved = true;
        PointEdit edit;
        if (grabbed && !moved) {
            // A click on a point selects it for Delete.
            selected = grabbed;
            grabbed.reset();
            return true;
        }
        if (grabbed) {
            edit.kind = PointEdit::Kind::Move;
            edit.fromX = grabbed->first;
            edit.fromY = grabbed->second;
            selected = std::make_pair(AsWritten(world.x), AsWritten(world.y));
        } else {
            edit.kind = PointEdit::Kind::Insert;
        }
        edit.toX = AsWritten(world.x);
        edit.toY = AsWritten(world.y);
        grabbed.reset();
        Perform(edit);
        return true;
    }
    return false;
}

void PointEditor::DeleteSelected()
{
    if (!selected) return;
    const int32_t i = NearestPoint(view.points, selected->first, selected->second);
    if (i < 0 || view.points.xs[i] != selected->first || view.points.ys[i] != selected->second) return;
    PointEdit edit;
    edit.kind = PointEdit::Kind::Remove;
    edit.fromX = selected->first;
    edit.fromY = selected->second;
    if (!view.points.zs.empty()) edit.z = view.points.zs[i];
    selected.reset();
    Perform(edit);
}

void PointEditor::Perform(const PointEdit& edit)
{
    // Edits are the user's own work; another command's must end first.
    if (worker.Busy() && !draining) return;
    history.Did(edit);
    Enqueue(edit);
}

void PointEditor::Undo()
{
    if (history.done.empty() || (worker.Busy() && !draining)) return;
    PointEdit edit = history.done.back();
    history.done.pop_back();
    history.undone.push_back(edit);
    Enqueue(Inverse(edit));
}

void PointEditor::Redo()
{
    if (history.undone.empty() || (worker.Busy() && !draining)) return;
    PointEdit edit = history.undone.back();
    history.undone.pop_back();
    history.done.push_back(edit);
    Enqueue(edit);
}

void PointEditor::Enqueue(const PointEdit& edit)
{
    waiting.push_back(edit);
    unsaved = true;
    UpdateActions();
    if (draining) {
        // The run at work is for points that are no longer so.
        if (worker.Busy() && worker.requestStop) worker.requestStop();
        return;
    }
    Drain();
}

void PointEditor::Drain()
{
    draining = true;
    while (!waiting.empty()) {
        for (const PointEdit& edit : waiting) ApplyEdit(view.points, edit);
        waiting.clear();
        const int algorithm = view.lastAlgorithm;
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
}

void PointEditor::UpdateActions()
{
    undoAction->setEnabled(!history.done.empty());
    redoAction->setEnabled(!history.undone.empty());
    frame.UpdateTitle(hooks.title() + (unsaved ? "*" : ""));
}

void PointEditor::Forget()
{
    history.Clear();
    waiting.clear();
    selected.reset();
    unsaved = false;
    UpdateActions();
}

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
    if (PointFormatForPath(path) == PointFormat::Xyz) {
        std::string text;
        char line[128];
        for (int32_t i = 0; i < points.count; ++i) {
            std::snprintf(line, sizeof line, "%.17g %.17g\n", points.xs[i], points.ys[i]);
            text += line;
        }
        written = WriteTextFile(path, text, &error);
    } else if (PointFormatForPath(path) == PointFormat::Pnt) {
        written = WritePointFile(path, points.count, points.xs.data(), points.ys.data(), &error);
    } else {
        error = path + ": points are saved as .pnt or .xyz";
    }
    if (!written) {
        dialogs.MessageBox(error, MESSAGE_OK | MESSAGE_ICON_WARNING);
        return false;
    }
    unsaved = false;
    hooks.saved(path);
    UpdateActions();
    return true;
}

bool PointEditor::MayDrop()
{
    if (!unsaved) return true;
    switch (dialogs.MessageBox(UNSAVED_EDITS_QUESTION, MESSAGE_YES_NO_CANCEL)) {
    case IDYES:
        return SaveAs();
    case IDNO:
        return true;
    default:
        return false;
    }
}
