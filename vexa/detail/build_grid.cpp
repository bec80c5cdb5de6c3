#include <algorithm>
#include <cmath>
#include <cstddef>

#include <delmesh/vexa/detail/grid_index.h>
#include <delmesh/vexa/detail/grid_sizing.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

namespace {

// Cells along one axis: values above the cap become the cap, values below 2
// (zero, negative, NaN) become 1.
int32_t LimitCellCount(double wanted)
{
    if (wanted >= MAX_CELLS_PER_AXIS) return MAX_CELLS_PER_AXIS;
    if (wanted >= 2.0) return static_cast<int32_t>(wanted);
    return 1;
}

// An axis without extent (one point, or all points on one line) would give
// cells of size zero; it gets a hundredth of the other axis' extent, or 1
// when neither has any, centred on the points.
void GiveExtent(double& lo, double& hi, double other)
{
    if (hi - lo > 0.0) return;
    double extent = other > 0.0 ? 0.01 * other : 1.0;
    double centre = lo;
    lo = centre - 0.5 * extent;
    hi = centre + 0.5 * extent;
}

}  // namespace

GridSizing SizeGrid(double width, double height, int32_t n)
{
    double s = 0.5 * std::sqrt(static_cast<double>(n));
    double a = width / height;
    GridSizing sizing;
    sizing.cellsX = LimitCellCount(s * a);
    sizing.cellsY = LimitCellCount(s / a);
    int64_t cellCount = static_cast<int64_t>(sizing.cellsX) * sizing.cellsY;
    sizing.cellCapacity = static_cast<int32_t>(6 * static_cast<int64_t>(n) / cellCount);
    return sizing;
}

int VexaTriangulation::BuildGrid(double minX, double minY, double maxX, double maxY, int32_t n)
{
    if (n <= 0) return 0;
    double mx = 0.02 * (maxX - minX);
    double my = 0.02 * (maxY - minY);
    gridMinX = minX - mx;
    gridMaxX = maxX + mx;
    gridMinY = minY - my;
    gridMaxY = maxY + my;
    double w0 = gridMaxX - gridMinX;
    double h0 = gridMaxY - gridMinY;
    GiveExtent(gridMinX, gridMaxX, h0);
    GiveExtent(gridMinY, gridMaxY, w0);

    double w = gridMaxX - gridMinX;
    double h = gridMaxY - gridMinY;
    GridSizing sizing = SizeGrid(w, h, n);
    cellsX = sizing.cellsX;
    cellsY = sizing.cellsY;
    cellCapacity = sizing.cellCapacity;

    size_t cellCount = static_cast<size_t>(cellsX) * cellsY;
    cellQueue.clear();
    cellQueue.reserve(2 * cellCount);
    subQueue.clear();
    subQueue.reserve(2 * SUB_CELLS);
    deeperQueues.assign(MAX_GRID_DEPTH, {});
    visitedBelow.clear();
    visitedCells.clear();
    visitedCells.reserve(cellCount);

    cellWidth = w / cellsX;
    cellHeight = h / cellsY;
    subWidth = 0.25 * cellWidth;
    subHeight = 0.25 * cellHeight;

    cells.assign(cellCount, GridCell{});
    subCells.clear();
    for (int32_t cx = 0; cx < cellsX; ++cx) {
        for (int32_t cy = 0; cy < cellsY; ++cy) {
            GridCell& cell = Cell(cx, cy);
            cell.x0 = gridMinX + cx * cellWidth;
            cell.y0 = gridMinY + cy * cellHeight;
            cell.x1 = cell.x0 + cellWidth;
            cell.y1 = cell.y0 + cellHeight;
            cell.used = 0;
            cell.room = 0;
            cell.sub = -1;
            cell.spill = -1;
            cell.visited = 0;
        }
    }
    // Room for every point in its first-level cell up to the capacity; a
    // cell that more points fall in gets its second level ready, with room
    // in each of its cells for every point of the cell that falls there.
    for (int32_t p = 0; p < n; ++p) {
        const GridPoint& point = pointRecords[p];
        GridCell& cell = CellAt(point.x, point.y);
        if (cell.room < cellCapacity) {
            ++cell.room;
            continue;
        }
        if (cell.spill < 0) cell.spill = MakeSubCells(cell);
        ++subCells[cell.spill + SubCellAt(cell, point.x, point.y)].room;
    }
    int32_t start = 0;
    for (GridCell& cell : cells) {
        cell.points = start;
        start += cell.room;
    }
    for (GridCell& sub : subCells) {
        sub.points = start;
        start += sub.room;
    }
    cellPoints.assign(static_cast<size_t>(start), -1);
    cellPlaces.assign(static_cast<size_t>(start), GridPoint{0.0, 0.0});

    candidates.assign(1, Candidate{0.0, -1, 0});
    candidateCursor = 0;
    bestCandidate = -1;
    return 1;
}

GridCell& VexaTriangulation::CellAt(double x, double y)
{
    int32_t cx = ClampedCellIndex(x - gridMinX, cellWidth, cellsX);
    int32_t cy = ClampedCellIndex(y - gridMinY, cellHeight, cellsY);
    return Cell(cx, cy);
}

int32_t VexaTriangulation::SubCellAt(const GridCell& cell, double x, double y) const
{
    int32_t a = ClampedCellIndex(x - cell.x0, subWidth, SUB_CELLS_PER_AXIS);
    int32_t b = ClampedCellIndex(y - cell.y0, subHeight, SUB_CELLS_PER_AXIS);
    return a * SUB_CELLS_PER_AXIS + b;
}

int32_t VexaTriangulation::MakeSubCells(const GridCell& cell)
{
    const int32_t first = static_cast<int32_t>(subCells.size());
    double x0 = cell.x0;
    for (int32_t a = 0; a < SUB_CELLS_PER_AXIS; ++a) {
        double y0 = cell.y0;
        for (int32_t b = 0; b < SUB_CELLS_PER_AXIS; ++b) {
            GridCell sub{};
            sub.x0 = x0;
            sub.x1 = x0 + subWidth;
            sub.y0 = y0;
            sub.y1 = y0 + subHeight;
            sub.points = static_cast<int32_t>(cellPoints.size());
            sub.sub = -1;
            sub.spill = -1;
            subCells.push_back(sub);
            y0 += subHeight;
        }
        x0 += subWidth;
    }
    return first;
}

// Only a point the count at build time did not foresee gets here (one
// registered twice, or moved since): the slice moves to the end of
// cellPoints with the room given.
void VexaTriangulation::MoveSlice(GridCell& cell, int32_t room)
{
    // The old slice stays as it was: a candidate of the running query may
    // still be filed there.
    const size_t start = cellPoints.size();
    cellPoints.resize(start + static_cast<size_t>(room), -1);
    cellPlaces.resize(start + static_cast<size_t>(room), GridPoint{0.0, 0.0});
    std::copy_n(cellPoints.begin() + cell.points, cell.used, cellPoints.begin() + static_cast<std::ptrdiff_t>(start));
    std::copy_n(cellPlaces.begin() + cell.points, cell.used, cellPlaces.begin() + static_cast<std::ptrdiff_t>(start));
    cell.points = static_cast<int32_t>(start);
    cell.room = room;
}

void VexaTriangulation::InsertIntoGrid(int32_t p)
{
    if (cells.empty()) return;
    const GridPoint& point = pointRecords[p];
    GridCell& cell = CellAt(point.x, point.y);
    if (cell.used < cellCapacity) {
        if (cell.used == cell.room) MoveSlice(cell, cellCapacity);
        cellPoints[cell.points + cell.used] = p;
        cellPlaces[cell.points + cell.used] = point;
        ++cell.used;
        return;
    }
    if (cell.sub < 0) {
        if (cell.spill < 0) cell.spill = MakeSubCells(cell);
        cell.sub = cell.spill;
    }
    FileBelow(cell.sub + SubCellAt(cell, point.x, point.y), p, 0);
}

void VexaTriangulation::FileBelow(int32_t at, int32_t p, int32_t depth)
{
    const GridPoint& point = pointRecords[p];
    const int32_t holds = std::min(DEEPER_SPILL * cellCapacity, DEEPER_CAPACITY);
    for (;; ++depth) {
        // A point arriving makes the cell one the query has not scanned.
        subCells[at].visited = 0;
        if (subCells[at].sub < 0 && (subCells[at].used < holds || depth + 1 >= MAX_GRID_DEPTH)) break;
        if (subCells[at].sub < 0) {
            // Appending may move subCells: the cell is named by index.
            const int32_t first = MakeChildCells(at);
            subCells[at].sub = first;
        }
        at = subCells[at].sub + ChildCellAt(subCells[at], point.x, point.y);
    }
    GridCell& sub = subCells[at];
    if (sub.used == sub.room) MoveSlice(sub, sub.room > 0 ? 2 * sub.room : 4);
    cellPoints[sub.points + sub.used] = p;
    cellPlaces[sub.points + sub.used] = point;
    ++sub.used;
}

int32_t VexaTriangulation::ChildCellAt(const GridCell& cell, double x, double y) const
{
    int32_t a = ClampedCellIndex(x - cell.x0, 0.25 * (cell.x1 - cell.x0), SUB_CELLS_PER_AXIS);
    int32_t b = ClampedCellIndex(y - cell.y0, 0.25 * (cell.y1 - cell.y0), SUB_CELLS_PER_AXIS);
    return a * SUB_CELLS_PER_AXIS + b;
}

int32_t VexaTriangulation::MakeChildCells(int32_t at)
{
    const GridCell parent = subCells[at];
    const double width = 0.25 * (parent.x1 - parent.x0), height = 0.25 * (parent.y1 - parent.y0);
    const int32_t first = static_cast<int32_t>(subCells.size());
    for (int32_t a = 0; a < SUB_CELLS_PER_AXIS; ++a) {
        for (int32_t b = 0; b < SUB_CELLS_PER_AXIS; ++b) {
            GridCell child{};
            child.x0 = parent.x0 + a * width;
            child.x1 = a + 1 == SUB_CELLS_PER_AXIS ? parent.x1 : child.x0 + width;
            child.y0 = parent.y0 + b * height;
            child.y1 = b + 1 == SUB_CELLS_PER_AXIS ? parent.y1 : child.y0 + height;
            child.points = static_cast<int32_t>(cellPoints.size());
            child.sub = -1;
            child.spill = -1;
            subCells.push_back(child);
        }
    }
    return first;
}

}  // namespace delmesh
