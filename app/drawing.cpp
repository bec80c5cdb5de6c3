#include "app/drawing.h"

#include "geometry/screen_coord.h"
#include "grid/vexa_triangulation.h"
#include "results/clustering.h"
#include "sweep/sweep_triangulation.h"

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
        return {ScreenCoord(x, minX, rangeX, width), height - ScreenCoord(y, minY, rangeY, height)};
    }
};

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
    dc.MoveTo(px - CROSS_ARM, py);
    dc.LineTo(px + CROSS_ARM, py);
    dc.MoveTo(px, py - CROSS_ARM);
    dc.LineTo(px, py + CROSS_ARM);
}

void DrawPointCrosses(DeviceContext& dc, const PointSet& points, int width, int height)
{
    if (!(points.minX <= points.maxX && points.minY <= points.maxY)) return;
    double rangeX = points.maxX - points.minX;
    double rangeY = points.maxY - points.minY;
    for (int32_t i = 0; i < points.count; ++i)
        DrawCrossAt(dc, points.xs[i], points.ys[i], points.minX, points.minY, rangeX, rangeY, width, height);
}

void DrawSweepTriangles(DeviceContext& dc, const SweepTriangulation& sweep, double minX, double minY, double maxX,
                        double maxY, int width, int height)
{
    Pen previous = dc.SelectPen(TRIANGLE_PEN);
    CornerMapping map(minX, minY, maxX, maxY, width, height);
    const SweepPoint* p = sweep.sweepPoints.get();
    for (int32_t t = 0; t < sweep.triangleCount; ++t) {
        const SweepTriangle& r = sweep.sweepTriangles[t];
        DrawOutline(dc, map(p[r.i].x, p[r.i].y), map(p[r.j].x, p[r.j].y), map(p[r.k].x, p[r.k].y));
    }
    dc.SelectPen(previous);
}

void DrawGridTriangles(DeviceContext& dc, const VexaTriangulation& vexa, double minX, double minY, double maxX,
                       double maxY, int width, int height)
{
    Brush previousBrush = dc.SelectBrush(TRIANGLE_BRUSH);
    Pen previousPen = dc.SelectPen(TRIANGLE_PEN);
    CornerMapping map(minX, minY, maxX, maxY, width, height);
    const std::vector<GridPoint>& p = vexa.pointRecords;
    for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t) {
        const GridTriangle& r = vexa.triangles[t];
        if (r.i >= vexa.pointCount || r.j >= vexa.pointCount || r.k >= vexa.pointCount) continue;
        PixelPoint corners[3] = {map(p[r.i].x, p[r.i].y), map(p[r.j].x, p[r.j].y), map(p[r.k].x, p[r.k].y)};
        dc.Polygon(corners, 3);
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

void DrawGridPoints(DeviceContext& dc, const VexaTriangulation& vexa, double minX, double minY, double maxX,
                    double maxY, int width, int height, int32_t count)
{
    double rangeX = maxX - minX;
    double rangeY = maxY - minY;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(vexa.pointRecords.size()); ++i) {
        const GridPoint& p = vexa.pointRecords[i];
        if (p.inserted == 0) continue;
        DrawCrossAt(dc, p.x, p.y, minX, minY, rangeX, rangeY, width, height);
    }
}

void DrawClusters(DeviceContext& dc, const SweepTriangulation& sweep, double threshold, double minX, double minY,
                  double maxX, double maxY, int width, int height)
{
    Pen previous = dc.SelectPen(CLUSTER_PEN);
    double squaredThreshold = threshold * threshold;
    CornerMapping map(minX, minY, maxX, maxY, width, height);
    const SweepPoint* p = sweep.sweepPoints.get();
    for (int32_t t = 0; t < sweep.triangleCount; ++t) {
        const SweepTriangle& r = sweep.sweepTriangles[t];
        const SweepPoint& a = p[r.i];
        const SweepPoint& b = p[r.j];
        const SweepPoint& c = p[r.k];
        if (!IsShortTriangle(a.x, a.y, b.x, b.y, c.x, c.y, squaredThreshold)) continue;
        DrawOutline(dc, map(a.x, a.y), map(b.x, b.y), map(c.x, c.y));
    }
    dc.SelectPen(previous);
}
