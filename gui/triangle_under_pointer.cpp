#include <delmesh/gui/triangle_under_pointer.h>

#include <QEvent>
#include <QPainter>
#include <cmath>

#include <delmesh/geometry/circumcentre.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/gui/paint_layer.h>

namespace delmesh {

namespace {

const QColor HIGHLIGHT(255, 0, 255);
// The corners at full precision run to some 120 characters: past that many
// pixels they would push the progress and Cancel out of a narrow window.
constexpr int LONGEST_LABEL = 360;
// A circle wider than this many pixels is drawn no more: near a flat hull
// triangle it is as good as a straight line, and the painter's coordinates
// would not hold it.
constexpr double LARGEST_RADIUS = 1e5;

QString CornerText(double x, double y) { return QString("(%1, %2)").arg(x, 0, 'g', 10).arg(y, 0, 'g', 10); }

}  // namespace

TriangleUnderPointer::TriangleUnderPointer(const Scene& scene, SceneNavigator& navigator, QtViewWidget& view,
                                           QStatusBar& bar)
    : scene(scene),
      navigator(navigator),
      label(new QLabel(&bar)),
      overlay(new PaintLayer(view, [this](QPainter& painter) { Paint(painter); }))
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar.addPermanentWidget(label);
}

TriangleUnderPointer::~TriangleUnderPointer() { delete overlay.data(); }

int32_t TriangleUnderPointer::Triangle() const
{
    return triangleGeneration == scene.generation && scene.content == Scene::Content::Mesh ? triangle : -1;
}

void TriangleUnderPointer::PointerAt(std::optional<WorldPoint> at)
{
    const int32_t before = Triangle();
    triangle = -1;
    triangleGeneration = scene.generation;
    if (at && scene.content == Scene::Content::Mesh && scene.index.grid.columns > 0) {
        // The result's index holds the few triangles near the pointer: no
        // locator to build over millions of triangles on this thread. While
        // the drawing thread still finishes the index, the pointer names
        // nothing rather than hold the window.
        if (scene.index.Finished()) {
            const std::vector<int32_t> holding = TrianglesIn(scene.index, scene.mesh, {at->x, at->y, at->x, at->y});
            if (!holding.empty()) triangle = holding.front();
        }
    } else if (at && scene.content == Scene::Content::Mesh) {
        // A new picture gets a new index; the old one named its triangles.
        if (!locator || locatorGeneration != scene.generation) {
            locator = std::make_unique<TriangleLocator>(scene.mesh);
            locatorGeneration = scene.generation;
        }
        triangle = locator->Locate(at->x, at->y);
    }
    if (triangle < 0) {
        text.clear();
    } else {
        const CompactMesh& mesh = scene.mesh;
        const TriangleRecord& r = mesh.triangles[triangle];
        text = "triangle " + CornerText(mesh.xs[r.i], mesh.ys[r.i]) + " " + CornerText(mesh.xs[r.j], mesh.ys[r.j]) +
               " " + CornerText(mesh.xs[r.k], mesh.ys[r.k]);
    }
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, LONGEST_LABEL));
    label->setToolTip(text);
    if (circleShown && triangle != before && overlay) overlay->update();
}

void TriangleUnderPointer::ShowCircle(bool on)
{
    circleShown = on;
    if (overlay) overlay->update();
}

void TriangleUnderPointer::Paint(QPainter& painter) const
{
    const int32_t t = Triangle();
    if (!circleShown || t < 0 || !overlay) return;
    const int width = overlay->width(), height = overlay->height();
    const WorldBox box = navigator.ShownBox();
    const double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    const CompactMesh& mesh = scene.mesh;
    const TriangleRecord& r = mesh.triangles[t];
    // The corners land where the mesh drew them.
    QPoint corners[3];
    for (int n = 0; n < 3; ++n)
        corners[n] = QPoint(ScreenCoord(mesh.xs[Corner(r, n)], box.minX, rangeX, width),
                            height - ScreenCoord(mesh.ys[Corner(r, n)], box.minY, rangeY, height));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(HIGHLIGHT, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(corners, 3);

    const CircleCentre centre =
        Circumcentre(mesh.xs[r.i], mesh.ys[r.i], mesh.xs[r.j], mesh.ys[r.j], mesh.xs[r.k], mesh.ys[r.k]);
    const double radius = std::hypot(mesh.xs[r.i] - centre.x, mesh.ys[r.i] - centre.y);
    // World to pixels scales x and y apart unless the aspect is kept, so
    // the circle is drawn as the ellipse the mapping makes of it.
    const double rx = radius * width / rangeX, ry = radius * height / rangeY;
    const double px = (centre.x - box.minX) * width / rangeX, py = height - (centre.y - box.minY) * height / rangeY;
    if (!(rx < LARGEST_RADIUS && ry < LARGEST_RADIUS) || !std::isfinite(px) || !std::isfinite(py)) return;
    if (std::fabs(px) > LARGEST_RADIUS * 4 || std::fabs(py) > LARGEST_RADIUS * 4) return;
    painter.drawEllipse(QPointF(px, py), rx, ry);
}

}  // namespace delmesh
