/*
 * Paints one frame of a recorded run as layers, each covering the ones before it: helper
 * triangles, the mesh, crosses for waiting and inserted points, the grid, then the marks of what
 * the event did. Frames name points by index into a WatchPoints, so PointsOf has to run first;
 * WatchBox then gives a view of the input alone. DrawWatchFrame draws the meshes and crosses
 * through the shared painters, and maps its own marks to pixels through one Mapping, so that both
 * line up. Each helper that selects a pen or brush puts the previous one back, because
 * DrawWatchMesh draws its crosses in whatever pen the caller left.
 */
#include <delmesh/view/watch_drawing.h>

#include <algorithm>

#include <delmesh/view/screen_coord.h>
#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

namespace {

// These sizes are in pixels, so lines and marks keep their size however far the view is zoomed.
constexpr int THICK = 3;
// Measured from the centre outwards: a mark at x = 100 reaches from 94 to 106.
constexpr int MARK = 6;
// Smaller than MARK, so that the ring round the nearest point stays clear of the square drawn for
// a tested one.
constexpr int TESTED_MARK = 2;

class Mapping {
public:
    Mapping(const WorldBox& box, int width, int height)
        : box(box), rangeX(box.maxX - box.minX), rangeY(box.maxY - box.minY), width(width), height(height)
    {
    }
    PixelPoint operator()(double x, double y) const
    {
        // Subtracting from height turns y over, since world y grows upwards and pixel rows grow
        // downwards. The Voronoi and work layers use the same formula, and a change here alone
        // would shift the marks against the mesh.
        return {ScreenCoord(x, box.minX, rangeX, width), height - ScreenCoord(y, box.minY, rangeY, height)};
    }

private:
    WorldBox box;
    double rangeX, rangeY;
    int width, height;
};

// Helper corners follow the input in the arrays: with 100 input points, index 99 is input and 100
// is a helper.
bool IsHelper(const WatchPoints& points, int32_t p) { return p >= points.inputCount; }

// One helper corner is enough to keep a triangle out of the result's mesh.
bool TouchesHelper(const WatchPoints& points, const std::array<int32_t, 3>& t)
{
    return IsHelper(points, t[0]) || IsHelper(points, t[1]) || IsHelper(points, t[2]);
}

// An index of -1, which stands for no point, fails here, so callers can pass a frame's fields
// without testing them first.
bool Valid(const WatchPoints& points, int32_t p) { return p >= 0 && static_cast<size_t>(p) < points.xs.size(); }

// A mesh of the frame's triangles over the recording's points, so that the
// result's own painter draws it; helper triangles go to the other list.
CompactMesh MeshOf(const WatchPoints& points, const WatchFrame& frame, bool helpers, std::vector<uint8_t>* used)
{
    CompactMesh mesh;
    // All points are copied, helpers too, so that the triangles' indices hold without renumbering.
    mesh.xs = points.xs;
    mesh.ys = points.ys;
    // One flag for each point, cleared first and then set for the corners of the kept triangles
    // only.
    if (used) used->assign(points.xs.size(), 0);
    for (const std::array<int32_t, 3>& t : frame.triangles) {
        // With helpers false this keeps triangles whose corners are all input points; with true it
        // keeps exactly the others, so the two calls split the frame's triangles between them.
        if (TouchesHelper(points, t) != helpers) continue;
        mesh.triangles.push_back({t[0], t[1], t[2], -1, -1, -1, true});
        if (used)
            for (int32_t p : t) (*used)[static_cast<size_t>(p)] = 1;
    }
    return mesh;
}

// Joins the chain's valid points in order. An invalid index is passed over and its neighbours are
// joined directly: 4, -1, 9 draws one line from 4 to 9.
void Polyline(DeviceContext& dc, const WatchPoints& points, const std::vector<int32_t>& chain, const Mapping& map,
              const Pen& pen)
{
    if (chain.size() < 2) return;
    const Pen previous = dc.SelectPen(pen);
    // A flag rather than a test for the first element, because the first valid point may come
    // later in the chain and must be a MoveTo.
    bool started = false;
    for (int32_t p : chain) {
        if (!Valid(points, p)) continue;
        const PixelPoint at = map(points.xs[p], points.ys[p]);
        if (started)
            dc.LineTo(at.x, at.y);
        else
            dc.MoveTo(at.x, at.y);
        started = true;
    }
    dc.SelectPen(previous);
}

void Edge(DeviceContext& dc, const WatchPoints& points, const std::array<int32_t, 2>& edge, const Mapping& map,
          Colour colour)
{
    if (!Valid(points, edge[0]) || !Valid(points, edge[1])) return;
    Polyline(dc, points, {edge[0], edge[1]}, map, Pen{PenStyle::Solid, THICK, colour});
}

// A filled square with sides of 2 * half: half 2 round (10, 10) runs from (8, 8) to (12, 12).
void Square(DeviceContext& dc, PixelPoint c, int half, const Pen& pen, const Brush& brush)
{
    const Pen previousPen = dc.SelectPen(pen);
    const Brush previousBrush = dc.SelectBrush(brush);
    const PixelPoint corners[4] = {
        {c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
    dc.Polygon(corners, 4);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

// The same extent as Square but with its corners at the middle of the sides, which tells the two
// marks apart by shape as well as colour.
void Diamond(DeviceContext& dc, PixelPoint c, int half, const Pen& pen, const Brush& brush)
{
    const Pen previousPen = dc.SelectPen(pen);
    const Brush previousBrush = dc.SelectBrush(brush);
    const PixelPoint corners[4] = {{c.x, c.y - half}, {c.x + half, c.y}, {c.x, c.y + half}, {c.x - half, c.y}};
    dc.Polygon(corners, 4);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

// A hollow square made of lines, not a Polygon, so no brush fills it and the point inside stays
// visible.
void Ring(DeviceContext& dc, PixelPoint c, int half, const Pen& pen)
{
    const Pen previous = dc.SelectPen(pen);
    dc.MoveTo(c.x - half, c.y - half);
    dc.LineTo(c.x + half, c.y - half);
    dc.LineTo(c.x + half, c.y + half);
    dc.LineTo(c.x - half, c.y + half);
    dc.LineTo(c.x - half, c.y - half);
    dc.SelectPen(previous);
}

// A searched cell outlined: a fill would hide the mesh it lies over.
void Cell(DeviceContext& dc, const WatchGrid& grid, int32_t cell, const Mapping& map)
{
    // The test on cellsY also guards the division and remainder below against zero.
    if (cell < 0 || grid.cellsY <= 0) return;
    // Cells are numbered column by column: with cellsY 4, cell 9 is column 2, row 1. GridLines
    // decodes splitCells the same way, and the two must agree.
    const int32_t cx = cell / grid.cellsY, cy = cell % grid.cellsY;
    const double x0 = grid.minX + cx * grid.cellWidth, y0 = grid.minY + cy * grid.cellHeight;
    const PixelPoint a = map(x0, y0), b = map(x0 + grid.cellWidth, y0 + grid.cellHeight);
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 2, WATCH_SEARCHED_CELL});
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, a.y);
    dc.LineTo(b.x, b.y);
    dc.LineTo(a.x, b.y);
    dc.LineTo(a.x, a.y);
    dc.SelectPen(previous);
}

// Draws the fine lines inside split cells first and the main grid after, so that the main lines
// stay whole where they meet.
void GridLines(DeviceContext& dc, const WatchGrid& grid, const Mapping& map)
{
    if (!grid.present || grid.cellsX <= 0 || grid.cellsY <= 0) return;
    const double maxX = grid.minX + grid.cellsX * grid.cellWidth, maxY = grid.minY + grid.cellsY * grid.cellHeight;
    auto line = [&](double ax, double ay, double bx, double by) {
        const PixelPoint a = map(ax, ay), b = map(bx, by);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
    };
    // This is the caller's pen, the one to restore. The later SelectPen's return value is dropped
    // because it is only the sub-grid pen.
    Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, WATCH_SUB_GRID});
    const int32_t sub = grid.subCellsPerAxis;
    if (sub > 1) {
        for (int32_t cell : grid.splitCells) {
            const int32_t cx = cell / grid.cellsY, cy = cell % grid.cellsY;
            const double x0 = grid.minX + cx * grid.cellWidth, y0 = grid.minY + cy * grid.cellHeight;
            // Inner lines only, since the main grid draws the cell's borders: sub 4 gives three
            // lines each way, at 1/4, 1/2 and 3/4 of the cell.
            for (int32_t s = 1; s < sub; ++s) {
                const double x = x0 + grid.cellWidth * s / sub, y = y0 + grid.cellHeight * s / sub;
                line(x, y0, x, y0 + grid.cellHeight);
                line(x0, y, x0 + grid.cellWidth, y);
            }
        }
    }
    dc.SelectPen(Pen{PenStyle::Solid, 1, WATCH_GRID});
    // Up to and including cellsX, as n columns have n + 1 borders.
    for (int32_t cx = 0; cx <= grid.cellsX; ++cx) {
        const double x = grid.minX + cx * grid.cellWidth;
        line(x, grid.minY, x, maxY);
    }
    for (int32_t cy = 0; cy <= grid.cellsY; ++cy) {
        const double y = grid.minY + cy * grid.cellHeight;
        line(grid.minX, y, maxX, y);
    }
    dc.SelectPen(previous);
}

void TriangleOutline(DeviceContext& dc, const WatchPoints& points, const std::array<int32_t, 3>& t, const Mapping& map,
                     const Pen& pen)
{
    // All three corners are needed: Polyline would pass over a bad one and show a single edge as
    // if it were the triangle.
    if (!Valid(points, t[0]) || !Valid(points, t[1]) || !Valid(points, t[2])) return;
    Polyline(dc, points, {t[0], t[1], t[2], t[0]}, map, pen);
}

}  // namespace

WatchPoints PointsOf(const WatchRecording& run)
{
    WatchPoints points;
    const int32_t count = run.PointCount();
    points.xs.resize(static_cast<size_t>(count));
    points.ys.resize(static_cast<size_t>(count));
    for (int32_t p = 0; p < count; ++p) {
        points.xs[static_cast<size_t>(p)] = run.X(p);
        points.ys[static_cast<size_t>(p)] = run.Y(p);
    }
    points.inputCount = run.InputPointCount();
    return points;
}

WorldBox WatchBox(const WatchPoints& points)
{
    // Without input there is no first point to start the box from, so it collapses to the origin.
    if (points.inputCount <= 0) return {0.0, 0.0, 0.0, 0.0};
    WorldBox box{points.xs[0], points.ys[0], points.xs[0], points.ys[0]};
    for (int32_t p = 1; p < points.inputCount; ++p) {
        box.minX = std::min(box.minX, points.xs[p]);
        box.maxX = std::max(box.maxX, points.xs[p]);
        box.minY = std::min(box.minY, points.ys[p]);
        box.maxY = std::max(box.maxY, points.ys[p]);
    }
    return box;
}

MeshStyle WatchMeshStyle(WatchedAlgorithm algorithm)
{
    return algorithm == WatchedAlgorithm::Vexa ? FILLED_MESH : OUTLINED_MESH;
}

void DrawWatchMesh(DeviceContext& dc, const WatchPoints& points, WatchedAlgorithm algorithm, const WatchFrame& frame,
                   const WorldBox& visible, int width, int height)
{
    const MeshStyle style = WatchMeshStyle(algorithm);
    std::vector<uint8_t> used;
    // The flags are gathered only when the style draws crosses; otherwise used stays empty and is
    // not read.
    const CompactMesh mesh = MeshOf(points, frame, false, style.placedCrosses ? &used : nullptr);
    DrawTriangles(dc, mesh, style, visible, width, height);
    // In the pen the drawing started with, as the result's crosses are.
    if (style.placedCrosses)
        DrawCrosses(dc, mesh.xs.data(), mesh.ys.data(), used.data(), points.inputCount, visible, width, height);
}

void DrawWatchFrame(DeviceContext& dc, const WatchPoints& points, WatchedAlgorithm algorithm, const WatchFrame& frame,
                    const WorldBox& visible, int width, int height)
{
    const Mapping map(visible, width, height);
    // Once the run is over, what leans on the helper corners is not part of
    // the result, which the last picture shows.
    if (frame.event + 1 < frame.eventCount) {
        // With 10 events, events 0 to 8 draw these and event 9 does not. They go down before the
        // mesh so that its lines cover theirs along shared edges.
        const CompactMesh helpers = MeshOf(points, frame, true, nullptr);
        DrawTriangles(dc, helpers,
                      MeshStyle{Pen{PenStyle::Solid, 1, WATCH_SUB_GRID}, std::nullopt, std::nullopt, false}, visible,
                      width, height);
    }
    DrawWatchMesh(dc, points, algorithm, frame, visible, width, height);
    // The points still waiting, over the mesh: the Vexa result's fill would
    // hide those inside it.
    {
        // Every point starts as waiting and is cleared once a triangle uses it, one with helper
        // corners included. Passing inputCount to DrawCrosses keeps the helper corners themselves
        // unmarked.
        std::vector<uint8_t> waiting(points.xs.size(), 1);
        for (const std::array<int32_t, 3>& t : frame.triangles)
            for (int32_t p : t)
                if (Valid(points, p)) waiting[static_cast<size_t>(p)] = 0;
        const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, WATCH_WAITING_POINT});
        DrawCrosses(dc, points.xs.data(), points.ys.data(), waiting.data(), points.inputCount, visible, width, height);
        dc.SelectPen(previous);
    }
    {
        // Inserted points in black, whether or not the result's style marks them.
        std::vector<uint8_t> inserted(points.xs.size(), 0);
        for (const std::array<int32_t, 3>& t : frame.triangles)
            for (int32_t p : t)
                if (Valid(points, p)) inserted[static_cast<size_t>(p)] = 1;
        const Pen previous = dc.SelectPen(DEFAULT_PEN);
        DrawCrosses(dc, points.xs.data(), points.ys.data(), inserted.data(), points.inputCount, visible, width, height);
        dc.SelectPen(previous);
    }

    // Over the mesh: the Vexa result's fill would hide them. At the last
    // step the search is over, and the finished mesh shows without them.
    if (frame.event + 1 < frame.eventCount) {
        GridLines(dc, frame.grid, map);
        for (int32_t cell : frame.searchedCells) Cell(dc, frame.grid, cell, map);
    }

    const MeshStyle style = WatchMeshStyle(algorithm);
    for (int32_t n : frame.newTriangles) {
        // newTriangles holds positions in frame.triangles, not points, so it is checked against
        // that list's size.
        if (n < 0 || static_cast<size_t>(n) >= frame.triangles.size()) continue;
        const std::array<int32_t, 3>& t = frame.triangles[static_cast<size_t>(n)];
        if (!Valid(points, t[0]) || !Valid(points, t[1]) || !Valid(points, t[2])) continue;
        const PixelPoint corners[3] = {map(points.xs[t[0]], points.ys[t[0]]), map(points.xs[t[1]], points.ys[t[1]]),
                                       map(points.xs[t[2]], points.ys[t[2]])};
        // The mesh's own pen, so that a new triangle differs from its neighbours only in its fill.
        const Pen previousPen = dc.SelectPen(style.pen);
        const Brush previousBrush = dc.SelectBrush(Brush{WATCH_NEW_TRIANGLE});
        dc.Polygon(corners, 3);
        dc.SelectBrush(previousBrush);
        dc.SelectPen(previousPen);
    }
    // After the new triangles, whose fill would cover this outline.
    if (frame.locatedTriangle >= 0 && static_cast<size_t>(frame.locatedTriangle) < frame.triangles.size())
        TriangleOutline(dc, points, frame.triangles[static_cast<size_t>(frame.locatedTriangle)], map,
                        Pen{PenStyle::Solid, THICK, WATCH_LOCATED_TRIANGLE});

    // The thinner chain goes first, so the front stays on top where both follow the same edges.
    Polyline(dc, points, frame.lowerChain, map, Pen{PenStyle::Solid, 2, WATCH_LOWER_CHAIN});
    Polyline(dc, points, frame.front, map, Pen{PenStyle::Solid, THICK, WATCH_FRONT});
    // The old edge goes first, so that the new one is unbroken where they cross.
    Edge(dc, points, frame.flippedAway, map, WATCH_FLIPPED_AWAY);
    Edge(dc, points, frame.flippedIn, map, WATCH_FLIPPED_IN);

    for (int32_t p : frame.testedPoints)
        if (Valid(points, p))
            Square(dc, map(points.xs[p], points.ys[p]), TESTED_MARK, Pen{PenStyle::Solid, 1, WATCH_TESTED_POINT},
                   Brush{WATCH_TESTED_POINT});
    if (Valid(points, frame.nearestPoint))
        Ring(dc, map(points.xs[frame.nearestPoint], points.ys[frame.nearestPoint]), MARK,
             Pen{PenStyle::Solid, 2, WATCH_NEAREST_POINT});
    // Drawn last, so no other mark can hide the point the event is about.
    if (Valid(points, frame.currentPoint))
        Diamond(dc, map(points.xs[frame.currentPoint], points.ys[frame.currentPoint]), MARK, DEFAULT_PEN,
                Brush{WATCH_CURRENT_POINT});
}

}  // namespace delmesh
