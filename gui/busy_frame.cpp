#include <delmesh/gui/busy_frame.h>

#include <delmesh/view/resources.h>
#include <delmesh/gui/main_frame.h>

namespace delmesh {

BusyFrame::BusyFrame(QMainWindow& frame, QMenu& recentFiles) : frame(frame), recentFiles(recentFiles) {}

void BusyFrame::Enter(QAction* spared)
{
    // On the frame, not the application: a drag that pans the view shows its
    // own hand over it, and a dialog shows its own arrow.
    frame.setCursor(Qt::BusyCursor);
    std::vector<QAction*> actions;
    for (QAction* action : frame.findChildren<QAction*>()) {
        // Command actions carry their id; navigation and menu titles do not.
        if (!action->data().isValid()) continue;
        int id = CMainFrame::CommandId(action);
        if (id != ID_APP_EXIT && id != ID_APP_ABOUT) actions.push_back(action);
    }
    actions.push_back(recentFiles.menuAction());
    for (QAction* action : actions) {
        if (action == spared || !action->isEnabled()) continue;
        action->setEnabled(false);
        disabled.emplace_back(action);
    }
}

void BusyFrame::Leave()
{
    for (const QPointer<QAction>& action : disabled)
        if (action) action->setEnabled(true);
    disabled.clear();
    frame.unsetCursor();
}

}  // namespace delmesh
