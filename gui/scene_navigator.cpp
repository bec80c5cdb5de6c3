/*
 * Paints a scene into a widget through a camera and turns the widget's mouse, wheel and key input
 * into camera moves. A repaint takes one of three paths: a picture set from outside, a small scene
 * drawn at once, or a large one asked of the render thread while its last picture is stretched
 * into place. The thread's answer is stored and triggers another repaint. Stored pictures and
 * diagrams count only for the scene generation they were made for, and a new generation resets the
 * camera through FollowScene. ReleaseScene has to be called before the scene changes.
 */
#include <delmesh/gui/scene_navigator.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include <delmesh/gui/view_overlay.h>
#include <delmesh/platform/image/image_device_context.h>

namespace delmesh {

namespace {
constexpr double ZOOM_STEP = 1.25;
constexpr double WHEEL_NOTCH = 120.0;
// Items in view below which a picture costs less than handing it to the
// render thread and showing it a frame later.
constexpr int64_t SMALL_PICTURE = 30000;
// A hand that clicks moves a pixel or two; further, it meant to pan.
constexpr double CLICK_SLACK = 3.0;
}  // namespace

SceneNavigator::SceneNavigator(const Scene& scene, QtViewWidget& widget)
    : scene(scene), widget(widget), shownGeneration(scene.generation), renderer(new SceneRenderThread(scene))
{
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    renderer->delivered = [this](const QImage& image, const RenderRequest& request, const RenderedPicture& picture) {
        Delivered(image, request, picture);
    };
}

// Destroying the renderer closes its queue and joins its thread, which may read the scene until
// then, so the scene must outlive the navigator.
SceneNavigator::~SceneNavigator() = default;

void SceneNavigator::ReleaseScene()
{
    // Withdraws the requests and waits until the thread has stopped reading, so the scene may be
    // changed only after this returns.
    renderer->Release();
    quality.Clear();
    haveLast = false;
    // The withdrawn request will not be answered; were it still counted as asked, a repaint of the
    // same view would not ask again.
    askedAny = false;
}

namespace {
bool SameView(const RenderRequest& a, const RenderRequest& b)
{
    return a.generation == b.generation && a.width == b.width && a.height == b.height &&
           a.visible.minX == b.visible.minX && a.visible.minY == b.visible.minY && a.visible.maxX == b.visible.maxX &&
           a.visible.maxY == b.visible.maxY && a.layers.points == b.layers.points && a.layers.edges == b.layers.edges &&
           a.layers.fill == b.layers.fill && a.layers.voronoi == b.layers.voronoi &&
           a.layers.colourBy == b.layers.colourBy && a.layers.work == b.layers.work;
}
}  // namespace

bool SceneNavigator::DrawsAtOnce(const WorldBox& box) const
{
    if (drawAtOnce || scene.content == Scene::Content::Nothing) return true;
    // Until the drawing thread has finished a new result's index, only the
    // whole result's size is known without waiting for it here.
    if (!scene.index.Finished()) return scene.TriangleCount() + scene.mesh.PointCount() <= SMALL_PICTURE;
    // Only what lies around the box counts, so a large scene zoomed in far enough is drawn at once
    // too.
    const int64_t items = TrianglesAround(scene, box) + PointsAround(scene, box);
    return items <= SMALL_PICTURE;
}

// False does not mean that nothing was painted: a picture of another view is stretched into place
// and still reported as not exact.
bool SceneNavigator::ShowLastPicture(DeviceContext& dc, const WorldBox& box)
{
    auto* image = dynamic_cast<ImageDeviceContext*>(&dc);
    if (!haveLast || !image || lastRequest.generation != scene.generation) return false;
    RenderRequest now = lastRequest;
    now.visible = box;
    now.width = widget.width();
    now.height = widget.height();
    now.layers = layers;
    if (SameView(now, lastRequest)) {
        image->Painter().drawImage(QPoint(0, 0), lastImage);
        return true;
    }
    const WorldBox& was = lastRequest.visible;
    // The old box is mapped to pixels of the new view, y from the top. If x 0 to 10 was shown and
    // now 2.5 to 7.5 fills 800 pixels, perX is 160 and the old picture goes from -400 to 1200.
    const double perX = widget.width() / (box.maxX - box.minX), perY = widget.height() / (box.maxY - box.minY);
    const QRectF target((was.minX - box.minX) * perX, (box.maxY - was.maxY) * perY, (was.maxX - was.minX) * perX,
                        (was.maxY - was.minY) * perY);
    image->Painter().drawImage(target, lastImage);
    return false;
}

void SceneNavigator::SetOverlay(bool on)
{
    overlay = on;
    widget.InvalidateRect(true);
}

void SceneNavigator::PaintOverlay(DeviceContext& dc, const WorldBox& box)
{
    auto* image = dynamic_cast<ImageDeviceContext*>(&dc);
    if (!overlay || !image) return;
    PaintViewOverlay(image->Painter(), scene, layers, shown, box, widget.width(), widget.height());
}

void SceneNavigator::Delivered(const QImage& image, const RenderRequest& request, const RenderedPicture& picture)
{
    if (request.generation != scene.generation) return;
    lastImage = image;
    lastRequest = request;
    haveLast = true;
    shown = picture;
    widget.InvalidateRect(false);
}

// Methods that move the camera have this run before they read it; otherwise input arriving ahead
// of the repaint would build on the old view and then be undone by the reset.
void SceneNavigator::FollowScene()
{
    if (scene.generation == shownGeneration) return;
    shownGeneration = scene.generation;
    camera = SceneCamera{};
    // A new result shows its points and fill as its command drew them.
    layers.points = layers.fill = LayerChoice::AsDrawn;
    if (layersChanged) layersChanged();
}

void SceneNavigator::SetPicture(Picture draw)
{
    picture = std::move(draw);
    widget.InvalidateRect(true);
}

void SceneNavigator::OnDraw(DeviceContext& dc)
{
    FollowScene();
    const WorldBox box = ShownBox();
    if (picture) {
        picture(dc, box, widget.width(), widget.height());
        // Axes and scale only: the scene's legend names what is not shown.
        shown = RenderedPicture{};
        return PaintOverlay(dc, box);
    }
    if (DrawsAtOnce(box)) {
        RenderScene(dc, scene, box, widget.width(), widget.height(), layers, Voronoi(), {}, &shown, Quality());
        return PaintOverlay(dc, box);
    }
    // The last picture where it lies now, at once; the exact one follows.
    const bool exact = ShowLastPicture(dc, box);
    // Until the first picture of a new result arrives the view is blank: the
    // legend of the result before it would name colours that are not there.
    if (!haveLast || lastRequest.generation != scene.generation) shown = RenderedPicture{};
    PaintOverlay(dc, box);
    if (exact) return;
    RenderRequest request;
    request.generation = scene.generation;
    request.visible = box;
    request.width = widget.width();
    request.height = widget.height();
    request.layers = layers;
    // This view was already asked for. Going from view A to B and back to A asks again, since only
    // the latest request is remembered.
    if (askedAny && SameView(request, asked)) return;
    asked = request;
    askedAny = true;
    renderer->Request(request);
}

// Draws in full on this thread whatever the scene's size, without the overlay, and passes null so
// that shown keeps describing the window.
void SceneNavigator::DrawShown(DeviceContext& dc)
{
    FollowScene();
    dc.FillRect({0, 0, widget.width(), widget.height()}, Brush{dc.GetBkColor()});
    if (picture) return picture(dc, ShownBox(), widget.width(), widget.height());
    RenderScene(dc, scene, ShownBox(), widget.width(), widget.height(), layers, Voronoi(), {}, nullptr, Quality());
}

const VoronoiDiagram* SceneNavigator::Voronoi()
{
    if (!layers.voronoi || scene.content != Scene::Content::Mesh) return nullptr;
    // The flag is needed beside the number, since voronoiGeneration is 0 before anything is built.
    // The render thread has a diagram of its own, so the two need no lock between them.
    if (!voronoiBuilt || voronoiGeneration != scene.generation) {
        voronoi = BuildVoronoiDiagram(scene.mesh);
        voronoiGeneration = scene.generation;
        voronoiBuilt = true;
    }
    return &voronoi;
}

const QualityColours* SceneNavigator::Quality()
{
    return quality.For(scene.mesh, scene.content == Scene::Content::Mesh, scene.generation,
                       layers.colourBy ? &*layers.colourBy : nullptr);
}

// Drawing and pointer mapping both go through this box, so a click finds the world point painted
// under it. It depends on the overlay, layers, aspect and window size, and is worked out anew at
// each call.
WorldBox SceneNavigator::BaseBox() const
{
    // With the legend and scale shown, the fit view leaves them room above
    // and below the scene: at the fit view they cover none of it.
    const ViewRoom room = overlay ? OverlayRoom(scene, layers) : ViewRoom{};
    return FitBox(scene.box, widget.width(), widget.height(), room, equalAspect);
}

WorldBox SceneNavigator::ShownBox() const { return VisibleBox(camera, BaseBox()); }

void SceneNavigator::SetLayers(const SceneLayers& next)
{
    layers = next;
    widget.InvalidateRect(true);
}

void SceneNavigator::SetEqualAspect(bool on)
{
    equalAspect = on;
    widget.InvalidateRect(true);
}

// Callers run FollowScene themselves, as they compute next from the camera. With nothing in the
// scene the camera stays put and nobody is told.
void SceneNavigator::Show(const SceneCamera& next)
{
    if (scene.content == Scene::Content::Nothing) return;
    camera = next;
    widget.InvalidateRect(true);
    if (cameraMoved) cameraMoved(camera);
}

// FollowScene has to run first, or the next repaint of a new result would discard the camera just
// set. cameraMoved is not called, so two views that pass their cameras to each other do not loop.
void SceneNavigator::SetCamera(const SceneCamera& next)
{
    FollowScene();
    if (scene.content == Scene::Content::Nothing) return;
    camera = next;
    widget.InvalidateRect(true);
}

void SceneNavigator::ZoomIn()
{
    FollowScene();
    Show(ZoomedAt(camera, ZOOM_STEP, widget.width() / 2.0, widget.height() / 2.0, widget.width(), widget.height()));
}

// From zoom 1.25 or less one step out reaches the smallest zoom, where ZoomedAt returns the fit
// view and drops any pan.
void SceneNavigator::ZoomOut()
{
    FollowScene();
    Show(ZoomedAt(camera, 1.0 / ZOOM_STEP, widget.width() / 2.0, widget.height() / 2.0, widget.width(),
                  widget.height()));
}

void SceneNavigator::Fit()
{
    FollowScene();
    Show(SceneCamera{});
}

void SceneNavigator::Step(int dx, int dy)
{
    FollowScene();
    // The sign is the picture's: in a window 800 wide, dx = 1 moves it 80 pixels right, which
    // looks left.
    Show(Panned(camera, dx * widget.width() / 10.0, dy * widget.height() / 10.0, widget.width(), widget.height()));
}

void SceneNavigator::InstallKeys(QWidget& window)
{
    // Named, so that the Keys and Mouse page and the view's menu can list
    // them.
    auto add = [&](const char* text, QList<QKeySequence> keys, std::function<void()> act) {
        auto* action = new QAction(text, &window);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // With this as context the connection ends with the navigator, even though the action
        // belongs to the window and may outlive it.
        connect(action, &QAction::triggered, this, act);
        window.addAction(action);
        return action;
    };
    // Besides the plain keys, the ones other viewers have taught people.
    add("Zoom In",
        {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
         QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::Key_PageUp)},
        [this] { ZoomIn(); });
    add("Zoom Out",
        {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::Key_PageDown)},
        [this] { ZoomOut(); });
    fitAction = add("&Fit", {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { Fit(); });
    // The arrows move the eye, so the picture moves the other way.
    add("Look Left", {QKeySequence(Qt::Key_Left)}, [this] {
        if (!leftRight || !leftRight(-1)) Step(1, 0);
    });
    add("Look Right", {QKeySequence(Qt::Key_Right)}, [this] {
        if (!leftRight || !leftRight(1)) Step(-1, 0);
    });
    add("Look Up", {QKeySequence(Qt::Key_Up)}, [this] { Step(0, 1); });
    add("Look Down", {QKeySequence(Qt::Key_Down)}, [this] { Step(0, -1); });
}

void SceneNavigator::TellPointer(QPointF at)
{
    if (!pointerMoved) return;
    if (scene.content == Scene::Content::Nothing) return pointerMoved(std::nullopt);
    pointerMoved(WorldAt(camera, BaseBox(), at.x(), at.y(), widget.width(), widget.height()));
}

WorldPoint SceneNavigator::WorldAtPixel(QPointF at) const
{
    return WorldAt(camera, BaseBox(), at.x(), at.y(), widget.width(), widget.height());
}

bool SceneNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &widget) return false;
    if (mouseTaken) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag under way is not offered, so that its release reaches the code below that
            // ends it.
            if (!dragging && mouseTaken(type, mouse->button(), mouse->modifiers(), mouse->position())) {
                TellPointer(mouse->position());
                return true;
            }
        } else if (type == QEvent::ContextMenu) {
            auto* menu = static_cast<QContextMenuEvent*>(event);
            if (mouseTaken(type, Qt::RightButton, menu->modifiers(), menu->pos())) return true;
        }
    }
    switch (event->type()) {
    case QEvent::Wheel: {
        FollowScene();
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Half a notch gives 0.5 and a factor of 1.25^0.5, about 1.118, so two halves zoom as far
        // as one whole.
        double notches = wheel->angleDelta().y() / WHEEL_NOTCH;
        if (notches == 0.0) return true;
        QPointF at = wheel->position();
        Show(ZoomedAt(camera, std::pow(ZOOM_STEP, notches), at.x(), at.y(), widget.width(), widget.height()));
        // The zoom keeps the point under the pointer, except when the view snaps back to fit.
        TellPointer(at);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        FollowScene();
        dragging = true;
        dragged = false;
        // dragFrom advances with each move to give the pan's steps; pressedAt stays, to tell a
        // drag from a click.
        dragFrom = pressedAt = mouse->position();
        widget.setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging) {
            FollowScene();
            QPointF delta = mouse->position() - dragFrom;
            dragFrom = mouse->position();
            const QPointF away = mouse->position() - pressedAt;
            // Measured from the press, so a slow drag of one pixel per event counts from the
            // fourth pixel. Once set it stays, even if the pointer returns. Smaller moves still
            // pan, but end as a click.
            if (std::fabs(away.x()) > CLICK_SLACK || std::fabs(away.y()) > CLICK_SLACK) dragged = true;
            Show(Panned(camera, delta.x(), delta.y(), widget.width(), widget.height()));
        }
        TellPointer(mouse->position());
        return dragging;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Another button let go during a drag does not end it.
        if (!dragging || mouse->button() != Qt::LeftButton) return false;
        dragging = false;
        widget.unsetCursor();
        // The end of a pan selects nothing.
        if (!dragged && clicked && scene.content != Scene::Content::Nothing)
            clicked(WorldAt(camera, BaseBox(), mouse->position().x(), mouse->position().y(), widget.width(),
                            widget.height()));
        return true;
    }
    case QEvent::Leave:
        if (pointerMoved) pointerMoved(std::nullopt);
        return false;
    default:
        return false;
    }
}

}  // namespace delmesh
