/*
 * Draws point sets and meshes into a device context by mapping world coordinates through a box to
 * pixels. Corners go through CornerMapping and crosses through DrawCrossAt, and both subtract the
 * y result from the height because rows count downwards. DrawMesh takes its pen, optional fill and
 * optional cluster limit from the style and puts the previous pen and brush back at the end; the
 * cross functions use whatever pen is current.
 */
#include "app/drawing.h"

#include "geometry/screen_coord.h"
#include "results/clustering.h"

namespace {

// The pixel mapping of the triangle corners, ranges formed at each call.
struct CornerMapping {
    double minX, minY, rangeX, rangeY;
    int width, height;

    CornerMapping(double minX, double minY, double maxX, double maxY, int width, int height)
        : minX(minX), minY(minY), rangeX(maxX - minX), rangeY(maxY - minY), width(width), height(height)
    {
    }
    PixelPoint operator()(double x, double y) const
    {
        // With a box from 0 to 10 both ways and 200 by 100 pixels, the corner (10, 10) lands at
        // column 200, row 0.
        return {ScreenCoord(x, minX, rangeX, width), height - ScreenCoord(y, minY, rangeY, height)};
    }
};

// The third line returns to a, which closes the triangle without touching its interior.
void DrawOutline(DeviceContext& dc, PixelPoint a, PixelPoint b, PixelPoint c)
{
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    dc.LineTo(c.x, c.y);
    dc.LineTo(a.x, a.y);
}

void DrawCrossAt(DeviceContext& dc, double x, double y, double minX, double minY, double rangeX, double rangeY,
                 int width, int height)
{
    DrawCross(dc, ScreenCoordSingle(x, minX, rangeX, width), height - ScreenCoordSingle(y, minY, rangeY, height));
}

}  // namespace

void DrawCross(DeviceContext& dc, int px, int py)
{
    // For a centre of (10, 20) and an arm of 3, the strokes run from (7, 20) to (13, 20) and from
    // (10, 17) to (10, 23).
    dc.MoveTo(px - CROSS_ARM, py);
    dc.LineTo(px + CROSS_ARM, py);
    dc.MoveTo(px, py - CROSS_ARM);
    dc.LineTo(px, py + CROSS_ARM);
}

void DrawPointCrosses(DeviceContext& dc, const PointSet& points, int width, int height)
{
    // Written as a negated test so that a NaN bound, for which each comparison is false, also ends
    // here.
    if (!(points.minX <= points.maxX && points.minY <= points.maxY)) return;
    double rangeX = points.maxX - points.minX;
    double rangeY = points.maxY - points.minY;
    for (int32_t i = 0; i < points.count; ++i)
        DrawCrossAt(dc, points.xs[i], points.ys[i], points.minX, points.minY, rangeX, rangeY, width, height);
}

MeshStyle ClusterStyle(double threshold) { return {CLUSTER_PEN, std::nullopt, threshold}; }

void DrawMesh(DeviceContext& dc, const MeshView& mesh, const MeshStyle& style, const WorldBox& box, int width,
              int height)
{
    Brush previousBrush = style.fill ? dc.SelectBrush(*style.fill) : Brush{};
    Pen previousPen = dc.SelectPen(style.pen);
    CornerMapping map(box.minX, box.minY, box.maxX, box.maxY, width, height);
    // Squared once for the whole mesh, as IsShortTriangle takes the square: a threshold of 5 is
    // passed as 25.
    double squaredThreshold = style.clusterThreshold ? *style.clusterThreshold * *style.clusterThreshold : 0.0;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        double ax = mesh.x[r.i], ay = mesh.y[r.i];
        double bx = mesh.x[r.j], by = mesh.y[r.j];
        double cx = mesh.x[r.k], cy = mesh.y[r.k];
        // Leaves only the lambda, so the walk goes on with the next triangle. The test uses world
        // coordinates and so does not depend on the window size.
        if (style.clusterThreshold && !IsShortTriangle(ax, ay, bx, by, cx, cy, squaredThreshold)) return;
        PixelPoint corners[3] = {map(ax, ay), map(bx, by), map(cx, cy)};
        if (style.fill)
            dc.Polygon(corners, 3);
        else
            DrawOutline(dc, corners[0], corners[1], corners[2]);
    });
    dc.SelectPen(previousPen);
    if (style.fill) dc.SelectBrush(previousBrush);
}

void DrawPlacedPoints(DeviceContext& dc, const MeshView& mesh, const WorldBox& box, int width, int height)
{
    double rangeX = box.maxX - box.minX;
    double rangeY = box.maxY - box.minY;
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        if (!mesh.IsPlaced(p)) continue;
        DrawCrossAt(dc, mesh.x[p], mesh.y[p], box.minX, box.minY, rangeX, rangeY, width, height);
    }
}
