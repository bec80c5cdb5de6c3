/*
 * Puts the given actions in the view's own action list, from which Qt builds the right-click menu,
 * and turns null entries into separators.
 */
#include <delmesh/gui/view_context_menu.h>

#include <QAction>

namespace delmesh {

void SetViewContextMenu(QWidget& view, const QList<QAction*>& actions)
{
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* action : actions) {
        if (action) {
            view.addAction(action);
            continue;
        }
        auto* separator = new QAction(&view);
        separator->setSeparator(true);
        view.addAction(separator);
    }
}

}  // namespace delmesh
