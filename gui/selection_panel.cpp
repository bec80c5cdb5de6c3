/*
 * Turns a click on the shown mesh into a pick, a point or a triangle, which is described in a dock
 * and outlined over the view. Click looks for a point first and a triangle second; Select then
 * stores the kind, the index and the scene's generation, writes the text and asks the overlay to
 * repaint. Paint reads the pick back through Picked, which answers None once the generation or the
 * content no longer matches, so an old index is not looked up in a new mesh. Lookups use the
 * scene's index where its grid has columns and scan the mesh otherwise.
 */
#include <delmesh/gui/selection_panel.h>

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <set>

#include <delmesh/mesh/triangle_measures.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/gui/paint_layer.h>

namespace delmesh {

namespace {

const QColor PICKED(0, 160, 255);
// A point this many pixels from the click is picked rather than the
// triangle under it.
constexpr double POINT_REACH = 6.0;
// A point of a huge fan lists no more of its triangles than this.
constexpr size_t LISTED_TRIANGLES = 40;
// In pixels; asked for when the panel first opens and not again.
constexpr int PANEL_WIDTH = 340;

// Up to ten significant digits without trailing zeros: 0.5 stays 0.5, and 1234567.891 keeps all
// its digits.
QString Number(double v) { return QString::number(v, 'g', 10); }

// A point as the input named it, with its place.
QString PointText(const CompactMesh& mesh, int32_t v)
{
    // An empty table means that the mesh's own numbers serve as the input's.
    const int32_t input = mesh.inputIndex.empty() ? v : mesh.inputIndex[v];
    // A no-break space inside the place: the panel wraps between values,
    // never inside one.
    return QString("#%1 (%2,\u00a0%3)").arg(input).arg(Number(mesh.xs[v]), Number(mesh.ys[v]));
}

QString CornersText(const CompactMesh& mesh, int32_t t)
{
    const TriangleRecord& r = mesh.triangles[t];
    return QString("%1, %2, %3").arg(PointText(mesh, r.i), PointText(mesh, r.j), PointText(mesh, r.k));
}

// The triangles round the point in turn, counter-clockwise from the positive
// x axis, as a reader goes round its neighbours. Each triangle stands for the
// direction between its two other corners, which lies inside its corner at
// the point; directions compare by half-plane, then by turn.
void SortRoundPoint(const CompactMesh& mesh, int32_t point, std::vector<int32_t>& around)
{
    // An offset from the point, not scaled to unit length: the comparisons below need only signs.
    struct Direction {
        double x, y;
        int32_t triangle;
    };
    const double px = mesh.xs[point], py = mesh.ys[point];
    std::vector<Direction> directions;
    directions.reserve(around.size());
    // The offsets of the two other corners are added up: with the point at (0, 0) and corners at
    // (1, 0) and (0, 1) the sum is (1, 1).
    for (int32_t t : around) {
        double x = 0.0, y = 0.0;
        for (int n = 0; n < 3; ++n) {
            const int32_t v = Corner(mesh.triangles[t], n);
            if (v == point) continue;
            x += mesh.xs[v] - px;
            y += mesh.ys[v] - py;
        }
        directions.push_back({x, y, t});
    }
    // A flat triangle whose other corners face each other has no direction:
    // it goes first.
    auto none = [](const Direction& d) { return d.x == 0.0 && d.y == 0.0; };
    // The half from the positive x axis up to, but not including, the negative one comes first.
    // Within one half, two directions are less than 180 degrees apart, so the sign of their cross
    // product orders them; over the whole circle that sign would give no consistent order, which
    // std::sort requires.
    auto upper = [](const Direction& d) { return d.y > 0.0 || (d.y == 0.0 && d.x > 0.0); };
    std::sort(directions.begin(), directions.end(), [&](const Direction& a, const Direction& b) {
        if (none(a) != none(b)) return none(a);
        if (upper(a) != upper(b)) return upper(a);
        // Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1 * 1 - 0 * 0 = 1,
        // so a goes first. Equal directions, and triangles without one, fall back to the
        // triangle's index.
        const double turn = a.x * b.y - a.y * b.x;
        if (turn != 0.0) return turn > 0.0;
        return a.triangle < b.triangle;
    });
    for (size_t n = 0; n < directions.size(); ++n) around[n] = directions[n].triangle;
}

}  // namespace

// The point must be a valid index into the mesh. The scene's index is asked with a box of no size
// at the point's place; a triangle can meet that box without having this point as a corner, so
// HasVertex decides in both branches. A point that no triangle uses gives an empty list.
std::vector<int32_t> TrianglesAroundPoint(const Scene& scene, int32_t point)
{
    const CompactMesh& mesh = scene.mesh;
    std::vector<int32_t> around;
    if (scene.index.grid.columns > 0) {
        const double x = mesh.xs[point], y = mesh.ys[point];
        for (int32_t t : TrianglesIn(scene.index, mesh, {x, y, x, y}))
            if (HasVertex(mesh.triangles[t], point)) around.push_back(t);
    } else {
        for (int32_t t = 0; t < mesh.TriangleCount(); ++t)
            if (HasVertex(mesh.triangles[t], point)) around.push_back(t);
    }
    SortRoundPoint(mesh, point, around);
    return around;
}

// The overlay paints by calling back into this object. The dock starts hidden, and the first pick
// shows it.
SelectionPanel::SelectionPanel(const Scene& scene, SceneNavigator& navigator, QtViewWidget& view, QMainWindow& frame)
    : scene(scene),
      navigator(navigator),
      view(view),
      frame(frame),
      dock(new QDockWidget("Selection", &frame)),
      text(new QLabel),
      overlay(new PaintLayer(view, [this](QPainter& painter) { Paint(painter); }))
{
    // QMainWindow's saveState and restoreState tell docks apart by this name.
    dock->setObjectName("Selection");
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    text->setMargin(6);
    text->setText("Click a triangle or a point of the mesh.");
    auto* scroll = new QScrollArea;
    // The label follows the width of the scroll area, so long lines wrap instead of running off
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    scroll->setMinimumWidth(260);
    dock->setWidget(scroll);
    frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
}

// The overlay's callback holds this object, so the overlay must not outlive it. If the view has
// already destroyed it, the pointer is null and the delete does nothing.
SelectionPanel::~SelectionPanel() { delete overlay.data(); }

SelectionPanel::Kind SelectionPanel::Picked() const
{
    return generation == scene.generation && scene.content == Scene::Content::Mesh ? kind : Kind::None;
}

int32_t SelectionPanel::PointNear(WorldPoint at) const
{
    // World units per pixel, for each axis on its own: a box 100 wide in a view of 500 pixels
    // gives 0.2, so a reach of 6 pixels is 1.2 units. The max keeps a view of no size from
    // dividing by zero.
    const WorldBox box = navigator.ShownBox();
    const double perPixelX = (box.maxX - box.minX) / std::max(1, view.width());
    const double perPixelY = (box.maxY - box.minY) / std::max(1, view.height());
    const WorldBox reach{at.x - POINT_REACH * perPixelX, at.y - POINT_REACH * perPixelY, at.x + POINT_REACH * perPixelX,
                         at.y + POINT_REACH * perPixelY};
    const CompactMesh& mesh = scene.mesh;
    std::vector<int32_t> candidates;
    if (scene.index.grid.columns > 0) {
        candidates = PointsIn(scene.index, mesh, reach);
    } else {
        for (int32_t v = 0; v < mesh.PointCount(); ++v)
            if (mesh.xs[v] >= reach.minX && mesh.xs[v] <= reach.maxX && mesh.ys[v] >= reach.minY &&
                mesh.ys[v] <= reach.maxY)
                candidates.push_back(v);
    }
    int32_t nearest = -1;
    // Squared pixels. The box searched above is a square, so its corners lie beyond the reach: a
    // point 5 pixels off both ways is at 50, more than 36, and is refused.
    double best = POINT_REACH * POINT_REACH;
    for (int32_t v : candidates) {
        // A point the run gave up is in no triangle: nothing to inspect.
        if (!mesh.placed.empty() && !mesh.placed[v]) continue;
        const double dx = (mesh.xs[v] - at.x) / perPixelX, dy = (mesh.ys[v] - at.y) / perPixelY;
        const double d = dx * dx + dy * dy;
        // A point exactly at the reach still counts, and of two equally near the later candidate
        // wins.
        if (d <= best) best = d, nearest = v;
    }
    return nearest;
}

// Tests a box of no size at the place. Where several triangles meet there, as on a shared edge,
// the first one found is taken; in the scan that is the one with the lowest index. Gives -1 when
// none does.
int32_t SelectionPanel::TriangleAt(WorldPoint at) const
{
    const CompactMesh& mesh = scene.mesh;
    if (scene.index.grid.columns > 0) {
        const std::vector<int32_t> holding = TrianglesIn(scene.index, mesh, {at.x, at.y, at.x, at.y});
        return holding.empty() ? -1 : holding.front();
    }
    for (int32_t t = 0; t < mesh.TriangleCount(); ++t) {
        const TriangleRecord& r = mesh.triangles[t];
        if (TriangleMeetsBox(mesh.xs[r.i], mesh.ys[r.i], mesh.xs[r.j], mesh.ys[r.j], mesh.xs[r.k], mesh.ys[r.k],
                             {at.x, at.y, at.x, at.y}))
            return t;
    }
    return -1;
}

// The point goes first because a click near a point usually lies in a triangle as well, which
// would otherwise take the pick.
void SelectionPanel::Click(WorldPoint at)
{
    if (scene.content != Scene::Content::Mesh) return Clear();
    const int32_t point = PointNear(at);
    if (point >= 0) return Select(Kind::Point, point);
    const int32_t triangle = TriangleAt(at);
    if (triangle >= 0) return Select(Kind::Triangle, triangle);
    Clear();
}

// The kind and the index must be set before Describe, which reads both, and the generation before
// the repaint, since Picked would otherwise answer None.
void SelectionPanel::Select(Kind picked, int32_t which)
{
    kind = picked;
    index = which;
    generation = scene.generation;
    text->setText(Describe());
    if (!dock->isVisible()) {
        dock->show();
        // The long lines of a fan of triangles would otherwise claim half
        // the window; they wrap.
        if (!sized) frame.resizeDocks({dock}, {PANEL_WIDTH}, Qt::Horizontal);
        sized = true;
    }
    if (overlay) overlay->update();
}

// Leaves the dock open with its hint; the overlay repaints only if there was a pick to wipe off.
void SelectionPanel::Clear()
{
    const bool had = kind != Kind::None;
    kind = Kind::None;
    index = -1;
    text->setText("Click a triangle or a point of the mesh.");
    if (had && overlay) overlay->update();
}

// Picked already answers None for an old generation; this also takes the old description out of
// the panel.
void SelectionPanel::FollowScene()
{
    if (kind != Kind::None && generation != scene.generation) Clear();
}

QString SelectionPanel::Describe() const
{
    const CompactMesh& mesh = scene.mesh;
    QStringList lines;
    if (kind == Kind::Point) {
        const std::vector<int32_t> around = TrianglesAroundPoint(scene, index);
        // Triangles next to each other share a corner, so a set counts each neighbour once: six
        // triangles round an inner point name twelve corners but six neighbours.
        std::set<int32_t> others;
        for (int32_t t : around)
            for (int n = 0; n < 3; ++n)
                if (Corner(mesh.triangles[t], n) != index) others.insert(Corner(mesh.triangles[t], n));
        lines << "<b>Point</b> " + PointText(mesh, index).toHtmlEscaped();
        lines << QString("Degree: %1").arg(others.size());
        lines << QString("<b>Triangles around it</b> (%1):").arg(around.size());
        for (size_t n = 0; n < around.size() && n < LISTED_TRIANGLES; ++n)
            lines << "&nbsp;&nbsp;" + CornersText(mesh, around[n]).toHtmlEscaped();
        // With 45 triangles, 40 are listed and this line says 5 more.
        if (around.size() > LISTED_TRIANGLES)
            lines << QString("&nbsp;&nbsp;... and %1 more").arg(around.size() - LISTED_TRIANGLES);
        return lines.join("<br>");
    }
    // Whatever is not a point is taken for a triangle, so this must not run without a pick.
    const TriangleRecord& r = mesh.triangles[index];
    const TriangleMeasures m =
        MeasureTriangle(mesh.xs[r.i], mesh.ys[r.i], mesh.xs[r.j], mesh.ys[r.j], mesh.xs[r.k], mesh.ys[r.k]);
    const char* names[3] = {"A", "B", "C"};
    lines << QString("<b>Triangle</b> %1").arg(index);
    lines << "<b>Corners</b> (input index, place):";
    for (int n = 0; n < 3; ++n)
        lines << QString("&nbsp;&nbsp;%1 ").arg(names[n]) + PointText(mesh, Corner(r, n)).toHtmlEscaped();
    lines << QString("<b>Angles</b>: A\u00a0%1°, B\u00a0%2°, C\u00a0%3°")
                 .arg(m.angles[0], 0, 'f', 3)
                 .arg(m.angles[1], 0, 'f', 3)
                 .arg(m.angles[2], 0, 'f', 3);
    lines << "Area: " + Number(m.area);
    lines << "Circumradius: " + Number(m.circumradius);
    lines << "Radius-edge ratio: " + QString::number(m.radiusEdgeRatio, 'g', 6);
    lines << "<b>Neighbours</b>:";
    const char* edges[3] = {"AB", "BC", "CA"};
    // A negative index across an edge means that no triangle lies there.
    for (int e = 0; e < 3; ++e) {
        const int32_t t = Across(r, e);
        lines << QString("&nbsp;&nbsp;across %1: ").arg(edges[e]) +
                     (t < 0 ? QString("hull") : QString("triangle %1: ").arg(t) + CornersText(mesh, t).toHtmlEscaped());
    }
    return lines.join("<br>");
}

// Goes by Picked rather than by kind, since a repaint can come after the scene has changed and
// before FollowScene has run.
void SelectionPanel::Paint(QPainter& painter) const
{
    const Kind picked = Picked();
    if (picked == Kind::None || !overlay) return;
    const int width = overlay->width(), height = overlay->height();
    const WorldBox box = navigator.ShownBox();
    const double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    const CompactMesh& mesh = scene.mesh;
    // World y grows upward and widget y downward, hence the subtraction from the height.
    auto pixelOf = [&](int32_t v) {
        return QPoint(ScreenCoord(mesh.xs[v], box.minX, rangeX, width),
                      height - ScreenCoord(mesh.ys[v], box.minY, rangeY, height));
    };
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A copy with a lower alpha, so that the mesh shows through the fill while the outline stays
    // opaque.
    QColor fill = PICKED;
    fill.setAlpha(70);
    painter.setPen(QPen(PICKED, 2));
    painter.setBrush(fill);
    if (picked == Kind::Point) {
        // The radius is in pixels, so the mark keeps its size at any zoom.
        painter.drawEllipse(pixelOf(index), 6, 6);
        return;
    }
    const TriangleRecord& r = mesh.triangles[index];
    const QPoint corners[3] = {pixelOf(r.i), pixelOf(r.j), pixelOf(r.k)};
    painter.drawPolygon(corners, 3);
}

}  // namespace delmesh
