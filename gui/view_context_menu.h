#pragma once
// The view's right-click menu: the actions the window already has for the
// picture (fit, the layers, clear the selection, export the view, and Edit
// mode's Delete Points), the very same actions, so their keys and ticks agree
// with the menu bar's.

#include <QList>
#include <QWidget>

class QAction;

namespace delmesh {

// Gives the view the actions as its right-click menu; a null action stands
// for a separator.
void SetViewContextMenu(QWidget& view, const QList<QAction*>& actions);

}  // namespace delmesh
