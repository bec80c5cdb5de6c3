#pragma once
// Looks at the view's scene through a camera: paints the scene into the view
// window at every repaint, at the window's size, and moves the camera with
// the wheel (zoom at the pointer), a drag (pan) and the keys + - arrows and
// Home (fit). A new picture from a command is shown at the fit view, as the
// command drew it.

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "app/scene.h"
#include "gui/scene_camera.h"
#include "platform/qt/qt_view_widget.h"

class SceneNavigator : public QObject, public PaintClient {
public:
    SceneNavigator(const Scene& scene, QtViewWidget& widget);

    void OnDraw(DeviceContext& dc) override;

    // The keys act wherever the focus is within this window.
    void InstallKeys(QWidget& window);

    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Moves the picture by a tenth of the view, like a scroll bar's arrow.
    void Step(int dx, int dy);

    const SceneCamera& Camera() const { return camera; }

    // Told the world point under the pointer, or nothing when it leaves the
    // view or there is no picture.
    std::function<void(std::optional<WorldPoint>)> pointerMoved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new picture resets the camera to the fit view.
    void FollowScene();
    void Show(const SceneCamera& next);
    void TellPointer(QPointF at);

    const Scene& scene;
    QtViewWidget& widget;
    SceneCamera camera;
    uint64_t shownGeneration;
    bool dragging = false;
    QPointF dragFrom;
};
