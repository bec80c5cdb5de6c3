#pragma once
// The triangle under the pointer: its three corners in the status bar while
// a mesh is shown and, when asked, its outline and circumcircle drawn over
// the picture. The drawing lies on a layer of its own above the view, so
// following the pointer repaints a triangle and a circle, not the mesh.

#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <memory>
#include <optional>

#include <delmesh/view/scene.h>
#include <delmesh/gui/scene_camera.h>
#include <delmesh/gui/scene_navigator.h>
#include <delmesh/mesh/triangle_locator.h>
#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

class TriangleUnderPointer {
public:
    TriangleUnderPointer(const Scene& scene, SceneNavigator& navigator, QtViewWidget& view, QStatusBar& bar);
    ~TriangleUnderPointer();
    TriangleUnderPointer(const TriangleUnderPointer&) = delete;
    TriangleUnderPointer& operator=(const TriangleUnderPointer&) = delete;

    // The world point under the pointer, or nothing when it left the view.
    void PointerAt(std::optional<WorldPoint> at);

    bool CircleShown() const { return circleShown; }
    void ShowCircle(bool on);

    // The triangle found last, as an index into the scene's triangles; -1
    // for none.
    int32_t Triangle() const;
    // The full text; the status bar shows as much of it as fits its share
    // of the bar, and all of it as the label's tooltip.
    QString Text() const { return text; }

    // The outline and circumcircle, when shown, in the view's pixels.
    void Paint(QPainter& painter) const;

private:
    const Scene& scene;
    SceneNavigator& navigator;
    QLabel* label;
    QString text;
    // Owned by the view, which may go first.
    QPointer<QWidget> overlay;
    std::unique_ptr<TriangleLocator> locator;
    uint64_t locatorGeneration = 0;
    int32_t triangle = -1;
    uint64_t triangleGeneration = 0;
    bool circleShown = false;
};

}  // namespace delmesh
