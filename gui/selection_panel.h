#pragma once
// What a click on the picture picks out: the point within a few pixels of
// it, else the triangle under it. The pick is outlined over the picture and
// described in a panel docked on the right: a triangle's corners, angles,
// area, circumradius, radius-edge ratio and neighbours; a point's degree and
// the triangles around it. A new picture drops the pick, as does Clear.

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <cstdint>

#include <delmesh/gui/scene_navigator.h>
#include <delmesh/view/scene.h>
#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

class SelectionPanel {
public:
    enum class Kind { None, Triangle, Point };

    SelectionPanel(const Scene& scene, SceneNavigator& navigator, QtViewWidget& view, QMainWindow& frame);
    ~SelectionPanel();
    SelectionPanel(const SelectionPanel&) = delete;
    SelectionPanel& operator=(const SelectionPanel&) = delete;

    // Picks what lies at the world point; a click on nothing drops the
    // pick.
    void Click(WorldPoint at);
    void Clear();
    // Drops a pick that named the items of an earlier picture.
    void FollowScene();

    // What is picked, and its index into the scene's triangles or points;
    // None and -1 once the scene has changed.
    Kind Picked() const;
    int32_t Index() const { return Picked() == Kind::None ? -1 : index; }
    QString Text() const { return text->text(); }
    QDockWidget& Dock() { return *dock; }

    // The outline of the pick, in the view's pixels.
    void Paint(QPainter& painter) const;

private:
    void Select(Kind kind, int32_t which);
    QString Describe() const;
    // The placed point nearest to at within a few pixels of it, or -1.
    int32_t PointNear(WorldPoint at) const;
    int32_t TriangleAt(WorldPoint at) const;

    const Scene& scene;
    SceneNavigator& navigator;
    QtViewWidget& view;
    QMainWindow& frame;
    QDockWidget* dock;
    // The panel opens at a width of its own once; after that, at the
    // user's.
    bool sized = false;
    QLabel* text;
    // Owned by the view, which may go first.
    QPointer<QWidget> overlay;
    Kind kind = Kind::None;
    int32_t index = -1;
    uint64_t generation = 0;
};

// The triangles that have the point as a corner, counter-clockwise round it
// from the positive x axis.
std::vector<int32_t> TrianglesAroundPoint(const Scene& scene, int32_t point);

}  // namespace delmesh
