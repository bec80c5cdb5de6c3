#include "gui/view_menu.h"

#include <QAction>
#include <QMenuBar>
#include <functional>

namespace {

QAction* Toggle(QMenu& menu, const QString& text, const char* keys, bool checked, std::function<void(bool)> set)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
    QObject::connect(action, &QAction::toggled, &menu, std::move(set));
    return action;
}

}  // namespace

QMenu* AddViewMenu(QMainWindow& frame, SceneNavigator& navigator, TriangleUnderPointer& triangle,
                   std::function<void(bool)> equalAspectChosen)
{
    auto* menu = new QMenu("&View", &frame);
    // Help stays last, where users look for it.
    QAction* help = nullptr;
    for (QAction* popup : frame.menuBar()->actions())
        if (popup->text() == "&Help") help = popup;
    frame.menuBar()->insertMenu(help, menu);

    const SceneLayers shown = navigator.Layers();
    auto layer = [&navigator](bool SceneLayers::*which) {
        return [&navigator, which](bool on) {
            SceneLayers next = navigator.Layers();
            next.*which = on;
            navigator.SetLayers(next);
        };
    };
    Toggle(*menu, "&Points", "Ctrl+1", shown.points, layer(&SceneLayers::points));
    Toggle(*menu, "&Edges", "Ctrl+2", shown.edges, layer(&SceneLayers::edges));
    Toggle(*menu, "&Fill", "Ctrl+3", shown.fill, layer(&SceneLayers::fill));
    Toggle(*menu, "&Voronoi", "Ctrl+4", shown.voronoi, layer(&SceneLayers::voronoi));
    Toggle(*menu, "&Work per Point", "Ctrl+9", shown.work, layer(&SceneLayers::work));
    menu->addSeparator();
    Toggle(*menu, "Equal &Aspect", "Ctrl+5", navigator.EqualAspect(), [&navigator, equalAspectChosen](bool on) {
        navigator.SetEqualAspect(on);
        if (equalAspectChosen) equalAspectChosen(on);
    });
    Toggle(*menu, "&Legend and Scale", "Ctrl+7", navigator.OverlayShown(),
           [&navigator](bool on) { navigator.SetOverlay(on); });
    Toggle(*menu, "&Circumcircle", "Ctrl+6", triangle.CircleShown(), [&triangle](bool on) { triangle.ShowCircle(on); });
    return menu;
}
