#pragma once
// Looks at the view's scene through a camera: paints the scene into the view
// window at every repaint, at the window's size (a small picture at once; a
// large one on the render thread, the last picture moved and scaled to the
// new view meanwhile), and moves the camera with
// the wheel (zoom at the pointer), a drag (pan) and the keys + - arrows and
// Home (fit). A new picture from a command is shown at the fit view, as the
// command drew it. The layers and the equal-aspect option change how the
// scene is drawn, never the scene.

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>

#include <delmesh/view/scene.h>
#include <delmesh/gui/scene_camera.h>
#include <delmesh/gui/scene_render_thread.h>
#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

class SceneNavigator : public QObject, public PaintClient {
public:
    SceneNavigator(const Scene& scene, QtViewWidget& widget);
    ~SceneNavigator() override;

    // Stops the render thread's reading of the scene, for a scene about to
    // change.
    void ReleaseScene();
    // On, every repaint draws the exact picture before it returns, however
    // long that takes: for a picture saved as soon as the commands are done.
    void SetDrawAtOnce(bool on) { drawAtOnce = on; }
    // The axes, the scale bar and the legend over the picture.
    bool OverlayShown() const { return overlay; }
    void SetOverlay(bool on);
    // What the last exact picture showed.
    const RenderedPicture& Shown() const { return shown; }

    void OnDraw(DeviceContext& dc) override;

    // The keys act wherever the focus is within this window.
    void InstallKeys(QWidget& window);
    // The action that fits the picture (Home, Ctrl+0), once the keys are in.
    QAction* FitAction() const { return fitAction; }
    // Told Left (-1) and Right (+1) first, by whoever gives them another
    // meaning for a while (the playback's steps); true when it took the key,
    // which then pans nothing. One action per key: Qt runs neither of two.
    std::function<bool(int direction)> leftRight;

    // While set, the window shows this picture instead of the scene's,
    // through the same camera, so that zoom and pan work on it alike.
    using Picture = std::function<void(DeviceContext& dc, const WorldBox& visible, int width, int height)>;
    void SetPicture(Picture draw);

    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Moves the picture by a tenth of the view, like a scroll bar's arrow.
    void Step(int dx, int dy);

    const SceneCamera& Camera() const { return camera; }
    // Looks through another camera, telling nobody: for views that follow
    // one another.
    void SetCamera(const SceneCamera& next);

    const Scene& ShownScene() const { return scene; }
    const SceneLayers& Layers() const { return layers; }
    // The layers as drawn: Edit mode shows the points the layers leave as
    // the command drew them.
    SceneLayers DrawnLayers() const;
    void SetLayers(const SceneLayers& next);
    // On, a world unit is as many pixels across as up, the picture centred;
    // off, the box fills the window, x and y each stretched to it.
    bool EqualAspect() const { return equalAspect; }
    void SetEqualAspect(bool on);

    // The part of the world the window shows now.
    WorldBox ShownBox() const;
    // The picture as the window shows it, drawn into another surface of the
    // window's size.
    void DrawShown(DeviceContext& dc);
    // The Voronoi diagram of the picture when its layer is on, built on first
    // use; null otherwise.
    const VoronoiDiagram* Voronoi();

    // Told when the layers change other than by SetLayers: a new result
    // shows its points and fill as its command drew them again.
    std::function<void()> layersChanged;
    // Resets the camera (and the points and fill) for a new picture, if the
    // scene holds one; a repaint does it too.
    void FollowScene();

    // Told the world point under the pointer, or nothing when it leaves the
    // view or there is no picture.
    std::function<void(std::optional<WorldPoint>)> pointerMoved;
    // Told a left click on the picture (press and release without a drag
    // between them), with the world point clicked.
    std::function<void(WorldPoint at)> clicked;
    // Offered the view's mouse presses, moves, releases and right clicks
    // first (by event type, button, keys held and pixel); true takes the
    // event, which then neither pans nor selects nor opens the right-click
    // menu.
    std::function<bool(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at)>
        mouseTaken;
    // Edit mode: a cross for a pointer that places points rather than pans,
    // and the points drawn.
    void SetEditing(bool on);
    // The world point at a pixel of the view.
    WorldPoint WorldAtPixel(QPointF at) const;
    // Takes a new picture of the same points (after an edit) without going
    // back to the fit view.
    void KeepCamera() { shownGeneration = scene.generation; }

    // Told every move of the camera by the user (zoom, pan, fit).
    std::function<void(const SceneCamera&)> cameraMoved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const SceneCamera& next);
    void TellPointer(QPointF at);
    // The box the camera moves over: the scene's, widened to the window's
    // shape when the aspect is kept.
    WorldBox BaseBox() const;
    const QualityColours* Quality();
    // The picture at once, on this thread, when it is small or asked to be.
    bool DrawsAtOnce(const WorldBox& box) const;
    // The last picture from the render thread, where it lies in the view
    // now; true when it is the exact picture of it.
    bool ShowLastPicture(DeviceContext& dc, const WorldBox& box);
    void PaintOverlay(DeviceContext& dc, const WorldBox& box);
    void Delivered(const QImage& image, const RenderRequest& request, const RenderedPicture& picture);

    const Scene& scene;
    QtViewWidget& widget;
    SceneCamera camera;
    uint64_t shownGeneration;
    bool dragging = false;
    QPointF dragFrom;
    // Where the left button went down, and whether the pointer has since
    // moved far enough to make it a drag rather than a click.
    QPointF pressedAt;
    bool dragged = false;
    SceneLayers layers;
    bool equalAspect = true;
    bool editing = false;
    // Built when the layer is first shown for a picture, kept for repaints.
    VoronoiDiagram voronoi;
    uint64_t voronoiGeneration = 0;
    bool voronoiBuilt = false;
    // The measures the triangles are coloured by, for pictures drawn here.
    QualityCache quality;
    std::unique_ptr<SceneRenderThread> renderer;
    // The render thread's last picture and what it was asked for.
    QImage lastImage;
    RenderRequest lastRequest;
    bool haveLast = false;
    // What was asked for last, so that a repaint of the same view does not
    // ask again.
    RenderRequest asked;
    bool askedAny = false;
    RenderedPicture shown;
    bool drawAtOnce = false;
    bool overlay = true;
    QAction* fitAction = nullptr;
    Picture picture;
};

}  // namespace delmesh
