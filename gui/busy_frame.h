#pragma once
// The frame while a command works: the busy cursor, and every menu item and
// key that would start another command greyed out (the recent files too).
// Navigation, About and Exit stay: looking at the picture and leaving are
// never in the way of the work.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <vector>

namespace delmesh {

class BusyFrame {
public:
    BusyFrame(QMainWindow& frame, QMenu& recentFiles);

    // The action spared, if any, is left as it is.
    void Enter(QAction* spared = nullptr);
    // Gives back exactly what Enter took: what was disabled before stays so.
    void Leave();

private:
    QMainWindow& frame;
    QMenu& recentFiles;
    std::vector<QPointer<QAction>> disabled;
};

}  // namespace delmesh
