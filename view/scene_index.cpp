#include "view/scene_index.h"

#include <algorithm>
#include <cmath>

#include "geometry/exact_orientation.h"

namespace {

// Enough items per cell that a triangle seldom spans more than one, few
// enough that a zoomed-in view reads little beyond what it shows.
constexpr double ITEMS_PER_CELL = 8.0;
constexpr int32_t MAX_CELLS_PER_SIDE = 8192;
constexpr double PLACE_STEPS = 65536.0;
constexpr int32_t PREFETCH_AHEAD = 16;

IndexGrid GridFor(const double* xs, const double* ys, int32_t count, int64_t items)
{
    IndexGrid grid;
    if (count <= 0) return grid;
    double minX = xs[0], maxX = minX, minY = ys[0], maxY = minY;
    for (int32_t i = 1; i < count; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    double width = maxX - minX, height = maxY - minY;
    // A flat or single-point set still gets cells of some size.
    const double extent = std::max(width, height);
    if (!(extent > 0.0) || !std::isfinite(extent)) {
        width = height = 1.0;
    } else {
        width = std::max(width, extent * 1e-6);
        height = std::max(height, extent * 1e-6);
    }
    const double cells = std::max(1.0, static_cast<double>(items) / ITEMS_PER_CELL);
    const double side = std::sqrt(cells * width / height);
    grid.columns = static_cast<int32_t>(std::clamp(std::ceil(side), 1.0, double(MAX_CELLS_PER_SIDE)));
    grid.rows = static_cast<int32_t>(std::clamp(std::ceil(cells / grid.columns), 1.0, double(MAX_CELLS_PER_SIDE)));
    // A sliver more than the extent, so that the maximum falls inside the
    // last cell rather than on its far side.
    grid.cellWidth = width * (1.0 + 1e-9) / grid.columns;
    grid.cellHeight = height * (1.0 + 1e-9) / grid.rows;
    grid.minX = minX;
    grid.minY = minY;
    return grid;
}

int32_t Clamp(double v, int32_t count)
{
    if (!(v >= 0.0)) return 0;
    if (v >= count - 1) return count - 1;
    return static_cast<int32_t>(v);
}

struct Filed {
    int32_t cell;
    uint32_t place;
};

Filed FileAt(const IndexGrid& grid, double x, double y)
{
    const double u = (x - grid.minX) / grid.cellWidth, v = (y - grid.minY) / grid.cellHeight;
    const int32_t column = Clamp(u, grid.columns), row = Clamp(v, grid.rows);
    const auto step = [](double f) {
        return static_cast<uint32_t>(std::clamp(f * PLACE_STEPS, 0.0, PLACE_STEPS - 1.0));
    };
    return {row * grid.columns + column, step(u - column) | (step(v - row) << 16)};
}

// Counting sort of the items by cell: two passes, no comparison.
void Fill(CellItems& cells, const IndexGrid& grid, const std::vector<Filed>& filed, const std::vector<int32_t>& itemOf)
{
    const size_t cellCount = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
    cells.start.assign(cellCount + 1, 0);
    for (const Filed& f : filed) ++cells.start[static_cast<size_t>(f.cell) + 1];
    for (size_t c = 0; c < cellCount; ++c) cells.start[c + 1] += cells.start[c];
    std::vector<int32_t> next(cells.start.begin(), cells.start.end() - 1);
    cells.items.resize(filed.size());
    cells.places.resize(filed.size());
    for (size_t n = 0; n < filed.size(); ++n) {
        const int32_t at = next[static_cast<size_t>(filed[n].cell)]++;
        cells.items[static_cast<size_t>(at)] = itemOf.empty() ? static_cast<int32_t>(n) : itemOf[n];
        cells.places[static_cast<size_t>(at)] = filed[n].place;
    }
}

}  // namespace

namespace {

SceneIndex IndexPoints(const double* xs, const double* ys, int32_t count, int64_t items)
{
    SceneIndex index;
    index.grid = GridFor(xs, ys, count, items);
    if (index.grid.columns == 0) return index;
    std::vector<Filed> filed(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) filed[static_cast<size_t>(i)] = FileAt(index.grid, xs[i], ys[i]);
    Fill(index.points, index.grid, filed, {});
    return index;
}

}  // namespace

SceneIndex BuildPointIndex(const double* xs, const double* ys, int32_t count)
{
    return IndexPoints(xs, ys, count, count);
}

SceneIndex BuildSceneIndex(const CompactMesh& mesh)
{
    SceneIndex index = IndexPoints(mesh.xs.data(), mesh.ys.data(), mesh.PointCount(),
                                   std::max<int64_t>(mesh.TriangleCount(), mesh.PointCount()));
    const IndexGrid& grid = index.grid;
    if (grid.columns == 0) return index;

    std::vector<Filed> filed;

    std::vector<int32_t> itemOf;
    filed.reserve(mesh.triangles.size());
    itemOf.reserve(mesh.triangles.size());
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    const int32_t triangleCount = mesh.TriangleCount();
    for (int32_t t = 0; t < triangleCount; ++t) {
        // The corners of a shuffled result lie anywhere in memory: asking for
        // those of a triangle further on while this one is filed keeps many
        // reads in flight instead of waiting for each in turn.
        if (t + PREFETCH_AHEAD < triangleCount) {
            const TriangleRecord& ahead = mesh.triangles[static_cast<size_t>(t + PREFETCH_AHEAD)];
            for (const int32_t v : {ahead.i, ahead.j, ahead.k}) {
                __builtin_prefetch(xs + v);
                __builtin_prefetch(ys + v);
            }
        }
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        const double minX = std::min({xs[r.i], xs[r.j], xs[r.k]}), maxX = std::max({xs[r.i], xs[r.j], xs[r.k]});
        const double minY = std::min({ys[r.i], ys[r.j], ys[r.k]}), maxY = std::max({ys[r.i], ys[r.j], ys[r.k]});
        if (!(maxX - minX <= TRIANGLE_REACH * grid.cellWidth && maxY - minY <= TRIANGLE_REACH * grid.cellHeight)) {
            index.largeTriangles.push_back(t);
            continue;
        }
        filed.push_back(FileAt(grid, (xs[r.i] + xs[r.j] + xs[r.k]) / 3.0, (ys[r.i] + ys[r.j] + ys[r.k]) / 3.0));
        itemOf.push_back(t);
    }
    Fill(index.triangles, grid, filed, itemOf);
    return index;
}

CellRange CellsAround(const IndexGrid& grid, const WorldBox& rect, int32_t margin)
{
    CellRange range;
    if (grid.columns == 0) return range;
    const double u0 = std::floor((rect.minX - grid.minX) / grid.cellWidth) - margin;
    const double u1 = std::floor((rect.maxX - grid.minX) / grid.cellWidth) + margin;
    const double v0 = std::floor((rect.minY - grid.minY) / grid.cellHeight) - margin;
    const double v1 = std::floor((rect.maxY - grid.minY) / grid.cellHeight) + margin;
    // A rectangle wholly beside the grid touches no cell.
    if (!(u1 >= 0.0 && v1 >= 0.0 && u0 < grid.columns && v0 < grid.rows)) return range;
    range.column0 = Clamp(u0, grid.columns);
    range.column1 = Clamp(u1, grid.columns);
    range.row0 = Clamp(v0, grid.rows);
    range.row1 = Clamp(v1, grid.rows);
    return range;
}

int64_t ItemsIn(const CellItems& cells, const IndexGrid& grid, const CellRange& range)
{
    if (cells.start.empty()) return 0;
    int64_t n = 0;
    for (int32_t row = range.row0; row <= range.row1; ++row) {
        const size_t first = static_cast<size_t>(row) * static_cast<size_t>(grid.columns);
        n += cells.start[first + static_cast<size_t>(range.column1) + 1] -
             cells.start[first + static_cast<size_t>(range.column0)];
    }
    return n;
}

bool VisitCells(const CellItems& cells, const IndexGrid& grid, const CellRange& range, const CellVisitor& visit,
                const std::function<bool()>& stop)
{
    if (cells.start.empty()) return true;
    for (int32_t row = range.row0; row <= range.row1; ++row) {
        if (stop && stop()) return false;
        const double cellY = grid.minY + row * grid.cellHeight;
        for (int32_t column = range.column0; column <= range.column1; ++column) {
            const size_t c = static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column);
            const int32_t first = cells.start[c], last = cells.start[c + 1];
            if (first == last) continue;
            visit(grid.minX + column * grid.cellWidth, cellY, cells.items.data() + first, cells.places.data() + first,
                  last - first);
        }
    }
    return true;
}

bool TriangleMeetsBox(double ax, double ay, double bx, double by, double cx, double cy, const WorldBox& rect)
{
    if (std::max({ax, bx, cx}) < rect.minX || std::min({ax, bx, cx}) > rect.maxX) return false;
    if (std::max({ay, by, cy}) < rect.minY || std::min({ay, by, cy}) > rect.maxY) return false;
    // Beyond the boxes, only a side of the triangle can separate the two:
    // the rectangle's four corners all strictly outside it.
    const int turn = ExactOrientationSign(ax, ay, bx, by, cx, cy);
    const double x[3] = {ax, bx, cx}, y[3] = {ay, by, cy};
    const double cornersX[4] = {rect.minX, rect.maxX, rect.maxX, rect.minX};
    const double cornersY[4] = {rect.minY, rect.minY, rect.maxY, rect.maxY};
    if (turn == 0) {
        // A flat triangle is a segment: apart only when its line leaves the
        // four corners strictly on one side.
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            if (x[e] == x[f] && y[e] == y[f]) continue;
            const int side = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[0], cornersY[0]);
            bool oneSide = side != 0;
            for (int c = 1; c < 4 && oneSide; ++c)
                oneSide = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[c], cornersY[c]) == side;
            return !oneSide;
        }
        return true;  // a single point, inside the box
    }
    for (int e = 0; e < 3; ++e) {
        const int f = (e + 1) % 3;
        bool allOutside = true;
        for (int c = 0; c < 4 && allOutside; ++c)
            allOutside = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[c], cornersY[c]) == -turn;
        if (allOutside) return false;
    }
    return true;
}

std::vector<int32_t> TrianglesIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect)
{
    std::vector<int32_t> found;
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    auto offer = [&](int32_t t) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        if (TriangleMeetsBox(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k], rect)) found.push_back(t);
    };
    VisitCells(index.triangles, index.grid, CellsAround(index.grid, rect, TRIANGLE_REACH),
               [&](double, double, const int32_t* items, const uint32_t*, int32_t count) {
                   for (int32_t n = 0; n < count; ++n) offer(items[n]);
               });
    for (int32_t t : index.largeTriangles) offer(t);
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int32_t> PointsIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect)
{
    std::vector<int32_t> found;
    VisitCells(index.points, index.grid, CellsAround(index.grid, rect, 0),
               [&](double, double, const int32_t* items, const uint32_t*, int32_t count) {
                   for (int32_t n = 0; n < count; ++n) {
                       const double x = mesh.xs[static_cast<size_t>(items[n])],
                                    y = mesh.ys[static_cast<size_t>(items[n])];
                       if (x >= rect.minX && x <= rect.maxX && y >= rect.minY && y <= rect.maxY)
                           found.push_back(items[n]);
                   }
               });
    std::sort(found.begin(), found.end());
    return found;
}
