/*
 * Builds the View menu as checkable actions whose handlers write straight to the navigator, or to
 * the triangle for its circle. A layer handler copies the current layers, changes one field and
 * hands the copy back, so choices made elsewhere in the meantime survive. Control also runs the
 * other way: through layersChanged the navigator refreshes the ticks of points and fill, whose
 * shown state depends on the scene as well as on the choice. The handlers hold references, so the
 * navigator and the triangle must outlive the menu's use.
 */
#include <delmesh/gui/view_menu.h>

#include <delmesh/gui/action_names.h>
#include <delmesh/gui/main_frame.h>
#include <delmesh/view/resources.h>

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSignalBlocker>
#include <functional>
#include <optional>

namespace delmesh {

namespace {

// The tick is set before the connection is made, so the starting state never calls set. With the
// menu as context object, the connection ends when the menu is destroyed.
QAction* Toggle(QMenu& menu, const QString& text, const char* keys, bool checked, std::function<void(bool)> set)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
    QObject::connect(action, &QAction::toggled, &menu, std::move(set));
    return action;
}

// One measure at a time, or none: the triangles' colours stand for it.
void AddColourByMenu(QMenu& menu, SceneNavigator& navigator)
{
    QMenu* colourBy = menu.addMenu("C&olour Triangles By");
    // An action group is exclusive by default, so ticking one measure unticks the one before it.
    auto* group = new QActionGroup(colourBy);
    struct Choice {
        const char* text;
        const char* keys;
        std::optional<TriangleQuality> quality;
    };
    const Choice choices[] = {{"&None", "Ctrl+Shift+0", std::nullopt},
                              {"&Minimum Angle", "Ctrl+Shift+1", TriangleQuality::MinimumAngle},
                              {"&Radius-Edge Ratio", "Ctrl+Shift+2", TriangleQuality::RadiusEdgeRatio},
                              {"&Area", "Ctrl+Shift+3", TriangleQuality::Area},
                              {"&Longest Edge", "Ctrl+Shift+4", TriangleQuality::LongestEdge}};
    for (const Choice& c : choices) {
        QAction* action = colourBy->addAction(c.text);
        action->setCheckable(true);
        // Two empty optionals compare equal, which ticks None when no measure is set.
        action->setChecked(navigator.Layers().colourBy == c.quality);
        action->setShortcut(QKeySequence(QString::fromUtf8(c.keys)));
        group->addAction(action);
        // Copied because the handler outlives both the loop and the local array that c refers to.
        const std::optional<TriangleQuality> quality = c.quality;
        // Uses triggered and not toggled: the group's unticking of the previous measure would emit
        // toggled too and apply that measure once more.
        QObject::connect(action, &QAction::triggered, colourBy, [&navigator, quality] {
            SceneLayers next = navigator.Layers();
            next.colourBy = quality;
            navigator.SetLayers(next);
        });
    }
}

}  // namespace

QMenu* AddViewMenu(QMainWindow& frame, SceneNavigator& navigator, TriangleUnderPointer& triangle,
                   std::function<void(bool)> equalAspectChosen, std::function<void()> workWanted)
{
    auto* menu = new QMenu("&View", &frame);
    // Help (the menu that holds About) stays last, where users look for it.
    QAction* help = nullptr;
    for (QAction* popup : frame.menuBar()->actions()) {
        if (!popup->menu()) continue;
        for (const QAction* item : popup->menu()->actions())
            if (CMainFrame::CommandId(item) == ID_APP_ABOUT) help = popup;
    }
    // With no popup holding About, help is still null and insertMenu appends the menu at the end.
    frame.menuBar()->insertMenu(help, menu);

    // This copy only sets the starting ticks; the handlers ask the navigator afresh.
    const SceneLayers shown = navigator.Layers();
    auto layer = [&navigator](bool SceneLayers::*which) {
        return [&navigator, which](bool on) {
            SceneLayers next = navigator.Layers();
            next.*which = on;
            navigator.SetLayers(next);
        };
    };
    // Points and fill are ticked as the picture shows them: a result drawn
    // without them (the sweep's) shows them once ticked.
    auto chosen = [&navigator](LayerChoice SceneLayers::*which) {
        // A tick or untick becomes an explicit Shown or Hidden, replacing whatever choice the
        // field held.
        return [&navigator, which](bool on) {
            SceneLayers next = navigator.Layers();
            next.*which = on ? LayerChoice::Shown : LayerChoice::Hidden;
            navigator.SetLayers(next);
        };
    };
    const Scene& scene = navigator.ShownScene();
    QAction* points = Toggle(*menu, "&Points", "Ctrl+1", PointsShown(scene, shown), chosen(&SceneLayers::points));
    points->setObjectName(POINTS_LAYER_ACTION);
    Toggle(*menu, "&Edges", "Ctrl+2", shown.edges, layer(&SceneLayers::edges))->setObjectName(EDGES_LAYER_ACTION);
    QAction* fill = Toggle(*menu, "&Fill", "Ctrl+3", FillShown(scene, shown), chosen(&SceneLayers::fill));
    fill->setObjectName(FILL_LAYER_ACTION);
    Toggle(*menu, "&Voronoi", "Ctrl+4", shown.voronoi, layer(&SceneLayers::voronoi))
        ->setObjectName(VORONOI_LAYER_ACTION);
    // The work is counted when first shown: it takes a second run.
    Toggle(*menu, "&Work per Point", "Ctrl+Shift+W", shown.work,
           [showWork = layer(&SceneLayers::work), workWanted](bool on) {
               // The count is asked for before the layer is turned on, and not at all when it is
               // turned off. An empty std::function throws when called, hence the test.
               if (on && workWanted) workWanted();
               showWork(on);
           });
    navigator.layersChanged = [&navigator, points, fill] {
        // Without the blockers, setChecked would emit toggled and the handlers would store the
        // state just read as an explicit choice, calling SetLayers from within its own
        // notification.
        const QSignalBlocker quietPoints(points), quietFill(fill);
        points->setChecked(PointsShown(navigator.ShownScene(), navigator.Layers()));
        fill->setChecked(FillShown(navigator.ShownScene(), navigator.Layers()));
    };
    menu->addSeparator();
    Toggle(*menu, "Equal &Aspect", "Ctrl+5", navigator.EqualAspect(), [&navigator, equalAspectChosen](bool on) {
        // The navigator is changed first, so the callback already finds the new aspect in force.
        navigator.SetEqualAspect(on);
        if (equalAspectChosen) equalAspectChosen(on);
    });
    Toggle(*menu, "&Legend and Scale", "Ctrl+7", navigator.OverlayShown(),
           [&navigator](bool on) { navigator.SetOverlay(on); });
    Toggle(*menu, "&Circumcircle", "Ctrl+6", triangle.CircleShown(), [&triangle](bool on) { triangle.ShowCircle(on); });
    AddColourByMenu(*menu, navigator);
    return menu;
}

}  // namespace delmesh
