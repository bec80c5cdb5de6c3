/*
 * Draws points and triangles through two painters that map world coordinates to pixels and drop
 * what falls off the drawing. The whole-mesh functions and the list functions feed the same
 * painters, so an item is treated alike either way. Each call makes its own painter and with it an
 * empty DrawnMarks, so repeats are recognised within one call only, during which the pen must stay
 * the same.
 */
#include <delmesh/view/drawing.h>

#include <delmesh/view/drawn_marks.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/mesh/clustering.h>

namespace delmesh {

namespace {

// The pixel mapping of the triangle corners, ranges formed at each call.
struct CornerMapping {
    double minX, minY, rangeX, rangeY;
    int width, height;

    CornerMapping(const WorldBox& box, int width, int height)
        : minX(box.minX),
          minY(box.minY),
          rangeX(box.maxX - box.minX),
          rangeY(box.maxY - box.minY),
          width(width),
          height(height)
    {
    }
    PixelPoint operator()(double x, double y) const
    {
        // ScreenCoord grows upwards from minY, so subtracting from height turns the picture the
        // right way up.
        return {ScreenCoord(x, minX, rangeX, width), height - ScreenCoord(y, minY, rangeY, height)};
    }
};

// Draws triangles one by one in a style, skipping what cannot change a pixel:
// triangles wholly off the drawing, and outline segments already drawn.
class TrianglePainter {
public:
    TrianglePainter(DeviceContext& dc, const MeshStyle& style, const WorldBox& box, int width, int height)
        : dc(dc),
          style(style),
          map(box, width, height),
          marks(width, height),
          width(width),
          height(height),
          squaredThreshold(style.clusterThreshold ? *style.clusterThreshold * *style.clusterThreshold : 0.0)
    {
        // The pen and brush in use before are kept for the destructor to put back; the brush is
        // touched only when the style fills.
        previousBrush = style.fill ? dc.SelectBrush(*style.fill) : Brush{};
        previousPen = dc.SelectPen(style.pen);
    }
    ~TrianglePainter()
    {
        dc.SelectPen(previousPen);
        if (style.fill) dc.SelectBrush(previousBrush);
    }
    // A copy would put the old pen and brush back a second time, perhaps in the middle of drawing.
    TrianglePainter(const TrianglePainter&) = delete;
    TrianglePainter& operator=(const TrianglePainter&) = delete;

    void Draw(double ax, double ay, double bx, double by, double cx, double cy)
    {
        // Tested on world coordinates before mapping, so which triangles belong to a cluster does
        // not change with the zoom.
        if (style.clusterThreshold && !IsShortTriangle(ax, ay, bx, by, cx, cy, squaredThreshold)) return;
        PixelPoint corners[3] = {map(ax, ay), map(bx, by), map(cx, cy)};
        if (OffDrawing(corners)) return;
        // Filled triangles bypass the marks: a fill can cover edges drawn earlier, so drawing such
        // an edge again may well change pixels.
        if (style.fill)
            dc.Polygon(corners, 3);
        else
            DrawOutline(corners);
    }

private:
    // True only when all three corners lie beyond the same side. Corners (-5, 2), (2, -5) and (-5,
    // -5) miss the drawing but pass as on it, which costs a needless draw and no wrong pixel.
    bool OffDrawing(const PixelPoint* c) const
    {
        return (c[0].x < 0 && c[1].x < 0 && c[2].x < 0) || (c[0].y < 0 && c[1].y < 0 && c[2].y < 0) ||
               (c[0].x >= width && c[1].x >= width && c[2].x >= width) ||
               (c[0].y >= height && c[1].y >= height && c[2].y >= height);
    }

    void DrawOutline(const PixelPoint* c)
    {
        bool fresh[3];
        // Asking also records the segment, so each edge is asked about exactly once, before any
        // drawing.
        for (int e = 0; e < 3; ++e) fresh[e] = marks.NewSegment(c[e], c[(e + 1) % 3]);
        // All edges new: one closed path takes four calls where separate edges would take six.
        if (fresh[0] && fresh[1] && fresh[2]) {
            dc.MoveTo(c[0].x, c[0].y);
            dc.LineTo(c[1].x, c[1].y);
            dc.LineTo(c[2].x, c[2].y);
            dc.LineTo(c[0].x, c[0].y);
            return;
        }
        // A skipped edge breaks the path, so each remaining one starts with its own MoveTo.
        for (int e = 0; e < 3; ++e) {
            if (!fresh[e]) continue;
            dc.MoveTo(c[e].x, c[e].y);
            dc.LineTo(c[(e + 1) % 3].x, c[(e + 1) % 3].y);
        }
    }

    DeviceContext& dc;
    // Held by reference: the style must outlive the painter, whose destructor still reads it.
    const MeshStyle& style;
    CornerMapping map;
    DrawnMarks marks;
    int width, height;
    double squaredThreshold;
    Brush previousBrush;
    Pen previousPen;
};

}  // namespace

void DrawCross(DeviceContext& dc, int px, int py)
{
    dc.MoveTo(px - CROSS_ARM, py);
    dc.LineTo(px + CROSS_ARM, py);
    dc.MoveTo(px, py - CROSS_ARM);
    dc.LineTo(px, py + CROSS_ARM);
}

namespace {

class CrossPainter {
public:
    CrossPainter(DeviceContext& dc, const WorldBox& box, int width, int height)
        : dc(dc),
          box(box),
          rangeX(box.maxX - box.minX),
          rangeY(box.maxY - box.minY),
          width(width),
          height(height),
          marks(width, height)
    {
    }
    void Draw(double x, double y)
    {
        PixelPoint p{ScreenCoordSingle(x, box.minX, rangeX, width),
                     height - ScreenCoordSingle(y, box.minY, rangeY, height)};
        // A centre off the drawing can still reach in with an arm: at x = -3 the right arm ends on
        // column 0, at -4 nothing shows.
        if (p.x < -CROSS_ARM || p.y < -CROSS_ARM || p.x >= width + CROSS_ARM || p.y >= height + CROSS_ARM) return;
        if (marks.NewCross(p)) DrawCross(dc, p.x, p.y);
    }

private:
    DeviceContext& dc;
    WorldBox box;
    double rangeX, rangeY;
    int width, height;
    DrawnMarks marks;
};

}  // namespace

void DrawCrosses(DeviceContext& dc, const double* xs, const double* ys, const uint8_t* placed, int32_t count,
                 const WorldBox& box, int width, int height)
{
    CrossPainter painter(dc, box, width, height);
    for (int32_t i = 0; i < count; ++i) {
        // Null flags mean that all points are drawn.
        if (placed && placed[i] == 0) continue;
        painter.Draw(xs[i], ys[i]);
    }
}

void DrawCrossList(DeviceContext& dc, const CompactMesh& mesh, const int32_t* points, size_t count, const WorldBox& box,
                   int width, int height)
{
    CrossPainter painter(dc, box, width, height);
    // An empty placed array stands for no flags, and must not be indexed.
    const bool flags = !mesh.placed.empty();
    for (size_t n = 0; n < count; ++n) {
        const auto i = static_cast<size_t>(points[n]);
        if (flags && mesh.placed[i] == 0) continue;
        painter.Draw(mesh.xs[i], mesh.ys[i]);
    }
}

MeshStyle ClusterStyle(double threshold) { return {CLUSTER_PEN, std::nullopt, threshold, false}; }

void DrawTriangles(DeviceContext& dc, const CompactMesh& mesh, const MeshStyle& style, const WorldBox& box, int width,
                   int height)
{
    TrianglePainter painter(dc, style, box, width, height);
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    for (const TriangleRecord& r : mesh.triangles) painter.Draw(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k]);
}

void DrawTriangleList(DeviceContext& dc, const CompactMesh& mesh, const int32_t* triangles, size_t count,
                      const MeshStyle& style, const WorldBox& box, int width, int height)
{
    // Triangles are drawn in list order, which matters when filling, since later ones cover
    // earlier ones.
    TrianglePainter painter(dc, style, box, width, height);
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    for (size_t n = 0; n < count; ++n) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(triangles[n])];
        painter.Draw(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k]);
    }
}

}  // namespace delmesh
