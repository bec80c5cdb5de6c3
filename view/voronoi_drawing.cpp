#include <delmesh/view/voronoi_drawing.h>

#include <algorithm>
#include <cmath>

#include <delmesh/view/drawn_marks.h>
#include <delmesh/view/screen_coord.h>

namespace delmesh {

namespace {

// The part t0 <= t <= t1 of the line (x, y) + t (dx, dy) inside the box, by
// narrowing [t0, t1] against each side in turn; false when none is.
bool ClipToBox(double x, double y, double dx, double dy, const WorldBox& box, double& t0, double& t1)
{
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x - box.minX, box.maxX - x, y - box.minY, box.maxY - y};
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0.0) {
            if (q[side] < 0.0) return false;
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return std::isfinite(t0) && std::isfinite(t1);
}

class SegmentPainter {
public:
    SegmentPainter(DeviceContext& dc, const WorldBox& visible, int width, int height)
        : dc(dc),
          visible(visible),
          rangeX(visible.maxX - visible.minX),
          rangeY(visible.maxY - visible.minY),
          width(width),
          height(height),
          marks(width, height)
    {
        // A pixel of slack around the view, so that a line leaving it is
        // drawn to the edge rather than stopping a pixel short.
        const double slackX = rangeX / std::max(width, 1), slackY = rangeY / std::max(height, 1);
        clip = {visible.minX - slackX, visible.minY - slackY, visible.maxX + slackX, visible.maxY + slackY};
        previousPen = dc.SelectPen(VORONOI_PEN);
    }
    ~SegmentPainter() { dc.SelectPen(previousPen); }
    SegmentPainter(const SegmentPainter&) = delete;
    SegmentPainter& operator=(const SegmentPainter&) = delete;

    // The piece of (x, y) + t (dx, dy), t0 <= t <= t1, that is in view.
    void Draw(double x, double y, double dx, double dy, double t0, double t1)
    {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (!ClipToBox(x, y, dx, dy, clip, t0, t1)) return;
        const PixelPoint a = Map(x + t0 * dx, y + t0 * dy), b = Map(x + t1 * dx, y + t1 * dy);
        if (!marks.NewSegment(a, b)) return;
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
    }

private:
    PixelPoint Map(double x, double y) const
    {
        return {ScreenCoord(x, visible.minX, rangeX, width), height - ScreenCoord(y, visible.minY, rangeY, height)};
    }

    DeviceContext& dc;
    WorldBox visible, clip{};
    double rangeX, rangeY;
    int width, height;
    DrawnMarks marks;
    Pen previousPen;
};

}  // namespace

void DrawVoronoi(DeviceContext& dc, const VoronoiDiagram& diagram, const WorldBox& visible, int width, int height)
{
    SegmentPainter painter(dc, visible, width, height);
    for (int32_t e = 0; e < diagram.EdgeCount(); ++e) {
        const int32_t a = diagram.edges[2 * static_cast<size_t>(e)], b = diagram.edges[2 * static_cast<size_t>(e) + 1];
        painter.Draw(diagram.xs[a], diagram.ys[a], diagram.xs[b] - diagram.xs[a], diagram.ys[b] - diagram.ys[a], 0.0,
                     1.0);
    }
    for (int32_t r = 0; r < diagram.RayCount(); ++r) {
        const int32_t t = diagram.rayTriangles[r];
        painter.Draw(diagram.xs[t], diagram.ys[t], diagram.rayDx[r], diagram.rayDy[r], 0.0, INFINITY);
    }
}

}  // namespace delmesh
